/*
 * Checks particle systems setting by setting and passes their bytes on unchanged. The checks run
 * in the later queue because they ask whether a system's picture has been baked, which is known
 * only once the first queue is done.
 */
#include "baker/art/Particles.h"

#include <map>
#include <pugixml.hpp>
#include <set>

#include "baker/core/Files.h"
#include "baker/core/SourceError.h"
#include "baker/core/Words.h"

namespace floe {
namespace {

namespace fs = std::filesystem;

// A key that is neither here nor handled by name in the check below is refused, so a new numeric
// setting must be added here first.
const std::set<std::string> kNumberKeys = {
    "capacity", "rate",       "duration",    "life",    "lifeSpread",  "spreadX",
    "spreadY",  "angle",      "angleSpread", "speed",   "speedSpread", "gravityX",
    "gravityY", "drag",       "startSize",   "endSize", "sizeSpread",  "startSpin",
    "endSpin",  "spinSpread", "designWidth"};

// Takes a hash and exactly eight hex digits, such as "#ff8000ff"; the short form with six is
// refused.
bool isColour(const std::string& text) {
    return text.size() == 9 && text[0] == '#' &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
}

// A plist writes a boolean as an element name without text, so the type decides there, while
// numbers and colours are judged by their text.
bool isValid(const std::string& key, pugi::xml_node value) {
    const std::string type = value.name(), text = value.text().get();
    if (key == "image") return type == "string";
    if (key == "additive") return type == "true" || type == "false";
    if (key == "startColour" || key == "endColour") return isColour(text);
    return kNumberKeys.contains(key) && toNumber(text);
}

std::map<std::string, std::string> readSettings(const fs::path& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(file.c_str());
    if (!parsed) throw SourceError(file, parsed.description());
    std::map<std::string, std::string> settings;
    for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
        const std::string name = key.text().get();
        if (!isValid(name, key.next_sibling())) {
            throw SourceError(file, name + " is unknown or has a wrong value");
        }
        // A key that occurs twice keeps its last value.
        settings[name] = key.next_sibling().text().get();
    }
    return settings;
}

void bakeSystem(Bake& bake, const fs::path& file) {
    auto settings = readSettings(file);
    for (const std::string key : {"capacity", "rate", "life", "designWidth"}) {
        // Indexing gives a missing setting an empty text instead of failing at the lookup.
        if (toNumber(settings[key]) <= 0) throw SourceError(file, key + " must be above zero");
    }
    if (!bake.files.contains("particles/" + settings["image"])) {
        throw SourceError(file, "no picture is baked to particles/" + settings["image"]);
    }
    bake.files.add("particles/" + file.filename().string(), readBytes(file), file);
}

}  // namespace

void bakeParticles(Bake& bake) {
    for (const fs::path& file : filesUnder(bake.options.assets / "particles", ".plist")) {
        // The path is copied because the loop variable is gone by the time the job runs.
        bake.laterJobs.add([&bake, file] { bakeSystem(bake, file); });
    }
}

}  // namespace floe
