/*
 * Turns each svg directly under a sheet's root into a picture with a name, units and its own SVG
 * text. The attributes are checked first, and a fault in them stops the work with an error that
 * names the sheet. StandaloneSvg then gathers what the picture refers to and comes back to the
 * library for other sheets, which stay loaded between pictures.
 */
#include "baker/art/SheetLibrary.h"

#include "baker/art/StandaloneSvg.h"
#include "baker/core/Files.h"
#include "baker/core/SourceError.h"
#include "baker/core/Words.h"

namespace floe {
namespace {

const std::map<std::string, PictureUnits> kUnits = {{"", PictureUnits::Window},
                                                    {"window", PictureUnits::Window},
                                                    {"cell", PictureUnits::Cell},
                                                    {"strip", PictureUnits::Strip}};

// Looks one level up only. An attribute that is present but empty still wins over the parent's.
std::string ownOrInherited(pugi::xml_node element, const char* attribute) {
    return element.attribute(attribute).as_string(element.parent().attribute(attribute).value());
}

// An id of oak gives oak.png, while oak.png stays as it is. An empty name stays empty, so that
// cutOut can refuse it.
std::string frameName(pugi::xml_node element) {
    std::string name = element.attribute("data-frame").as_string(element.attribute("id").value());
    return name.empty() || name.ends_with(".png") ? name : name + ".png";
}

bool hasSize(pugi::xml_node element) {
    return toNumber(element.attribute("width").value()) > 0 &&
           toNumber(element.attribute("height").value()) > 0;
}

}  // namespace

const Sheet& SheetLibrary::sheet(const std::filesystem::path& file) {
    const std::filesystem::path normal = file.lexically_normal();
    if (const auto found = sheets_.find(normal); found != sheets_.end()) return found->second;
    // Map entries do not move when others are added, so the references that StandaloneSvg keeps
    // remain good. A sheet that fails to parse leaves no entry.
    return sheets_.try_emplace(normal, normal, readBytes(normal)).first->second;
}

std::vector<Picture> SheetLibrary::pictures(const Sheet& sheet) {
    std::vector<Picture> pictures;
    for (const pugi::xml_node element : sheet.root().children("svg")) {
        pictures.push_back(cutOut(sheet, element));
    }
    return pictures;
}

Picture SheetLibrary::cutOut(const Sheet& sheet, pugi::xml_node element) {
    Picture picture{.source = sheet.file(), .name = element.attribute("data-file").value()};
    const auto require = [&](bool holds, const std::string& fault) {
        if (!holds) throw SourceError(sheet.file(), "picture " + picture.name + " " + fault);
    };
    // Only a picture without data-file needs an id or data-frame, and at least one atlas.
    if (picture.name.empty()) {
        picture.name = frameName(element);
        picture.atlases = splitWords(ownOrInherited(element, "data-atlas"));
        require(!picture.name.empty(), "has no id");
        require(!picture.atlases.empty(), "has neither data-atlas nor data-file");
    }
    const std::string units = ownOrInherited(element, "data-units");
    require(kUnits.contains(units), "has unknown units " + units);
    require(hasSize(element), "needs a width and a height in plain numbers");
    picture.units = kUnits.at(units);
    picture.svg = StandaloneSvg(*this, sheet, element).text();
    return picture;
}

}  // namespace floe
