/*
 * Reads the settings of a recipe line into the lists that the caller's table points at, checking
 * names, ranges and counts. A setting that the line leaves out keeps what its list held, so
 * callers put their defaults there first.
 */
#include "baker/sound/RecipeSettings.h"

#include <algorithm>

#include "baker/core/Words.h"

namespace floe {
namespace {

Numbers readNumbers(const SourceLine& line, const RecipeSetting& setting, std::string list) {
    const std::string name(setting.name);
    std::ranges::replace(list, ',', ' ');
    Numbers numbers;
    for (const std::string& word : splitWords(list)) {
        const double number = line.numberIn(word);
        if (number < setting.least || number > setting.most) line.fail(name + " is out of range");
        numbers.push_back(number);
    }
    if (numbers.empty() || (setting.count != 0 && numbers.size() != setting.count)) {
        line.fail(name + " has too many or too few numbers");
    }
    return numbers;
}

}  // namespace

void readRecipeSettings(const SourceLine& line, std::span<const RecipeSetting> settings) {
    for (const std::string& word : std::span(line.words).subspan(1)) {
        const size_t equals = word.find('=');
        const auto setting =
            std::ranges::find(settings, word.substr(0, equals), &RecipeSetting::name);
        // Without an equals sign the whole word is looked up and may match a name, hence the
        // separate test.
        if (equals == word.npos || setting == settings.end()) line.fail("unknown setting " + word);
        *setting->value = readNumbers(line, *setting, word.substr(equals + 1));
    }
}

}  // namespace floe
