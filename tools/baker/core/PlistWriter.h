#pragma once

#include <pugixml.hpp>
#include <string>

namespace floe {

// Builds an XML property list whose root is a dictionary.
class PlistWriter {
public:
    PlistWriter();

    pugi::xml_node root() const { return root_; }

    // Adds `key` to a dictionary and returns its value, an empty element named `type`.
    static pugi::xml_node add(pugi::xml_node dictionary, const std::string& key, const char* type);

    std::string text() const;

private:
    pugi::xml_document document_;
    pugi::xml_node root_;
};

}  // namespace floe
