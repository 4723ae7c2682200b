/*
 * Builds the property list as an XML tree and prints it on request.
 */
#include "baker/core/PlistWriter.h"

#include <sstream>

namespace floe {

PlistWriter::PlistWriter() {
    pugi::xml_node declaration = document_.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node plist = document_.append_child("plist");
    plist.append_attribute("version") = "1.0";
    root_ = plist.append_child("dict");
}

pugi::xml_node PlistWriter::add(pugi::xml_node dictionary, const std::string& key,
                                const char* type) {
    // A plist pairs a key with the element right after it, so the two are appended together. A
    // repeated key is not noticed.
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

std::string PlistWriter::text() const {
    std::ostringstream out;
    // An empty value is written as an opening and a closing tag.
    document_.save(out, "", pugi::format_indent | pugi::format_no_empty_element_tags);
    return out.str();
}

}  // namespace floe
