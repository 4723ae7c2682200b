/*
 * Parses SVG text once and walks the tree to fill a map from id to element and a list of style
 * elements. Both hold handles into the parsed document, so they are good only as long as this
 * object lives.
 */
#include "baker/art/Sheet.h"

#include <algorithm>

#include "baker/core/SourceError.h"

namespace floe {

Sheet::Sheet(std::filesystem::path file, const std::string& text) : file_(std::move(file)) {
    const pugi::xml_parse_result parsed = document_.load_string(text.c_str());
    if (!parsed) {
        const auto stop = text.begin() + std::min(parsed.offset, std::ssize(text));
        const int line = 1 + static_cast<int>(std::count(text.begin(), stop, '\n'));
        throw SourceError(file_, line, parsed.description());
    }
    if (root().name() != std::string_view("svg")) throw SourceError(file_, "is not SVG");
    index(root());
}

void Sheet::index(pugi::xml_node element) {
    const std::string id = element.attribute("id").value();
    if (!id.empty() && !elements_.emplace(id, element).second) {
        throw SourceError(file_, "two elements have the id " + id);
    }
    if (element.name() == std::string_view("style")) styles_.push_back(element);
    for (const pugi::xml_node child : element.children()) index(child);
}

pugi::xml_node Sheet::find(const std::string& id) const {
    const auto found = elements_.find(id);
    return found == elements_.end() ? pugi::xml_node() : found->second;
}

// A nested svg counts only as a direct child of the root, not deeper down.
bool Sheet::isPicture(pugi::xml_node element) const {
    return element.parent() == root() && element.name() == std::string_view("svg");
}

}  // namespace floe
