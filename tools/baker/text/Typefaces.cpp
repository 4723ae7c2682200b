/*
 * Maps the names of the shipped fonts to files installed on the system, and copies those files and
 * their licences into the bake.
 */
#include "baker/text/Typefaces.h"

#include <map>

#include "baker/core/Files.h"

namespace floe {
namespace {

// The key is both the name that tables use and the name of the shipped file.
const std::map<std::string, std::filesystem::path> kTypefaces = {
    {"Andika-Bold", "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"},
    {"Andika-Regular", "/usr/share/fonts/truetype/andika/Andika-Regular.ttf"},
    {"Comfortaa-Bold", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
};

// Licences go by family, so both Andika weights share one; a new family needs its own entry here.
const std::map<std::string, std::filesystem::path> kLicences = {
    {"Andika", "/usr/share/doc/fonts-sil-andika/copyright"},
    {"Comfortaa", "/usr/share/doc/fonts-comfortaa/copyright"},
};

}  // namespace

std::filesystem::path typefaceFile(const std::string& name) {
    const auto found = kTypefaces.find(name);
    // Callers test for the empty path to report an unknown font.
    return found == kTypefaces.end() ? std::filesystem::path() : found->second;
}

void bakeTypefaces(Bake& bake) {
    for (const auto& [name, file] : kTypefaces) {
        bake.files.add("fonts/" + name + ".ttf", readBytes(file), file);
    }
    for (const auto& [name, file] : kLicences) {
        bake.files.add("fonts/" + name + "-licence.txt", readBytes(file), file);
    }
}

}  // namespace floe
