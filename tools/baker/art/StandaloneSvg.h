#pragma once

#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "baker/art/SheetLibrary.h"

namespace floe {

// One picture of a sheet as a document of its own, with copies of all that it refers to and of
// nothing else: its text changes only when its look may. Ids and classes of other sheets get a
// prefix, so that they cannot clash.
class StandaloneSvg {
public:
    StandaloneSvg(SheetLibrary& library, const Sheet& home, pugi::xml_node picture);

    std::string text() const;

private:
    struct Target {
        const Sheet& sheet;
        pugi::xml_node element;
    };

    const std::string& prefixOf(const Sheet& sheet);
    void copyStyles(const Sheet& sheet);
    void relink(const Sheet& sheet, pugi::xml_node copy);
    std::string relinkedAttribute(const Sheet& sheet, pugi::xml_node copy,
                                  pugi::xml_attribute attribute);
    std::string relinkedUrls(const Sheet& sheet, std::string text);
    Target resolve(const Sheet& sheet, const std::string& link);
    std::string borrow(const Target& target);

    SheetLibrary& library_;
    pugi::xml_document document_;
    pugi::xml_node defs_;
    std::map<const Sheet*, std::string> prefixes_;
    std::set<pugi::xml_node> copied_;
};

}  // namespace floe
