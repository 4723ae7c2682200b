#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace floe {

// One parsed SVG file, with its elements found by id.
class Sheet {
public:
    Sheet(std::filesystem::path file, const std::string& text);

    const std::filesystem::path& file() const { return file_; }
    pugi::xml_node root() const { return document_.document_element(); }
    const std::vector<pugi::xml_node>& styles() const { return styles_; }

    // A null node if there is none.
    pugi::xml_node find(const std::string& id) const;

    bool isPicture(pugi::xml_node element) const;

private:
    void index(pugi::xml_node element);

    std::filesystem::path file_;
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node> elements_;
    std::vector<pugi::xml_node> styles_;
};

}  // namespace floe
