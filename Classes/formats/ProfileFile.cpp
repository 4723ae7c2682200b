#include "formats/ProfileFile.h"

#include <sstream>

#include "formats/ByteReader.h"
#include "formats/ByteWriter.h"

namespace floe {
namespace {

constexpr int kVersion = 1;
/// Far above any real score, and low enough for the sum over all levels.
constexpr int kLargestValue = 1'000'000;

bool isPlausible(int value) {
    return value >= 0 && value <= kLargestValue;
}

/// Whether a line, as it is written again, is one that can be read: fields that were run together
/// are parted by a space then, and the line may grow past the longest text.
bool fitsWhenWritten(const std::string& line) {
    return line.size() <= static_cast<std::size_t>(ByteReader::kMaxTextLength);
}

std::string achievementLine(const ProfileFile::Achievement& achievement) {
    return std::to_string(achievement.points) + " " + achievement.id;
}

std::optional<ProfileFile::Achievement> parseAchievementLine(const std::string& line) {
    ProfileFile::Achievement achievement;
    std::istringstream fields(line);
    fields >> achievement.points >> achievement.id;
    if (!fields || !isPlausible(achievement.points) ||
        !fitsWhenWritten(achievementLine(achievement)))
        return std::nullopt;
    return achievement;
}

/// A line that makes no sense is skipped, since its length still leads to the next one.
template <class Entry, class Parser>
void readLines(ByteReader& reader, int addend, Parser parse, std::vector<Entry>& entries,
               std::string& damage) {
    const int count = reader.int32(0, kMostProfileLines, "line count");
    for (int position = 0; position < count; ++position) {
        const std::string line = reader.scrambledText(position + addend);
        if (!reader.ok()) return;
        if (const auto entry = parse(line)) {
            entries.push_back(*entry);
        } else {
            damage = "unreadable line";
        }
    }
}

template <class Entry, class Formatter>
void writeLines(ByteWriter& writer, int addend, Formatter format,
                const std::vector<Entry>& entries) {
    writer.int32(static_cast<int>(entries.size()));
    for (const Entry& entry : entries) writer.scrambledText(format(entry), addend++);
}

std::string levelLine(const ProfileFile::Level& level) {
    using std::to_string;
    return to_string(level.score) + " " + to_string(level.fish) + " " + level.name +
           (level.open ? " 1 " : " 0 ") + to_string(level.index);
}

std::optional<ProfileFile::Level> parseLevelLine(const std::string& line) {
    ProfileFile::Level level;
    int open = 0;
    std::istringstream fields(line);
    fields >> level.score >> level.fish >> level.name >> open >> level.index;
    level.open = open != 0;
    const bool sound = fields && isPlausible(level.score) && isPlausible(level.fish) &&
                       level.index >= 0 && level.index < kLevelRecordCount &&
                       fitsWhenWritten(levelLine(level));
    return sound ? std::optional(level) : std::nullopt;
}

}  // namespace

SalvagedProfile readProfileFile(std::string_view bytes) {
    SalvagedProfile result;
    ProfileFile& profile = result.content;
    ByteReader reader(bytes);
    reader.int32();  // The version; there has only ever been one.
    readLines(reader, profileLevelAddend, parseLevelLine, profile.levels, result.damage);
    readLines(reader, profileAchievementAddend, parseAchievementLine, profile.achievements,
              result.damage);
    const std::string_view name =
        reader.bytes(reader.int32(1, kLongestProfileName + 1, "name length"));
    profile.name = name.substr(0, std::min<std::size_t>(name.find('\0'), kLongestProfileName));
    profile.mapScreen = reader.int32(0, static_cast<int>(kSeasons.size()) - 1, "map page");
    if (!reader.ok()) {
        result.damage = reader.finish(0).error;
    } else if (!reader.atEnd()) {
        // Nothing follows the map page in a file that the game wrote.
        result.damage = "stray bytes after its end";
    }
    return result;
}

std::string writeProfileFile(const ProfileFile& profile) {
    ByteWriter writer;
    writer.int32(kVersion);
    writeLines(writer, profileLevelAddend, levelLine, profile.levels);
    writeLines(writer, profileAchievementAddend, achievementLine, profile.achievements);
    writer.int32(static_cast<int>(profile.name.size()) + 1);
    writer.bytes(profile.name + '\0');
    writer.int32(static_cast<int>(profile.mapScreen));
    return writer.written();
}

}  // namespace floe
