/*
 * Builds an SVG document from a defs element and a copy of one picture. Links are followed from
 * that copy and from the styles: resolve finds the element that a link means, and borrow copies it
 * into defs and relinks the copy in turn, so whatever it needs follows. The first use of another
 * sheet gives it a prefix and brings in its styles. The constructor does all of this, and text()
 * only prints the result.
 */
#include "baker/art/StandaloneSvg.h"

#include <sstream>

#include "baker/core/SourceError.h"
#include "baker/core/Words.h"

namespace floe {
namespace {

const std::set<std::string_view> kNotInherited = {
    "id", "x", "y", "width", "height", "viewBox", "preserveAspectRatio", "xmlns"};

void setDefault(pugi::xml_node element, const char* name, const std::string& value) {
    if (!element.attribute(name)) element.append_attribute(name) = value.c_str();
}

void takeSize(pugi::xml_node element, pugi::xml_node picture) {
    for (const char* side : {"width", "height"}) {
        setDefault(element, side, picture.attribute(side).value());
    }
}

// Takes a picture off its place on the sheet, keeping what it inherited there.
void detach(pugi::xml_node copy, const Sheet& sheet) {
    copy.remove_attribute("x");
    copy.remove_attribute("y");
    for (const pugi::xml_attribute attribute : sheet.root().attributes()) {
        const std::string_view name = attribute.name();
        // A fill on the sheet's root is carried over unless the picture sets its own, but the
        // root's id, place and size would be wrong on the copy.
        if (kNotInherited.contains(name) || name.starts_with("data-")) continue;
        setDefault(copy, attribute.name(), attribute.value());
    }
}

// Unlike a nested <svg>, a symbol takes its size from the <use> in every version of librsvg.
void turnIntoSymbol(pugi::xml_node picture) {
    picture.set_name("symbol");
    // A picture 40 wide and 30 high gets the viewBox 0 0 40 30, unless it already has one.
    setDefault(picture, "viewBox",
               std::string("0 0 ") + picture.attribute("width").value() + " " +
                   picture.attribute("height").value());
}

std::string prefixedWords(const std::string& words, const std::string& prefix) {
    std::string result;
    for (const std::string& word : splitWords(words)) result += prefix + word + ' ';
    return result;
}

// Text inside braces is left alone, as a hash there may begin a colour. With the prefix sheet1-,
// .leaf{fill:#00ff00} becomes .sheet1-leaf{fill:#00ff00}.
std::string prefixedSelectors(const std::string& css, const std::string& prefix) {
    std::string result;
    bool inBlock = false;
    for (const char letter : css) {
        result += letter;
        if (letter == '{' || letter == '}') inBlock = letter == '{';
        if (!inBlock && (letter == '.' || letter == '#')) result += prefix;
    }
    return result;
}

}  // namespace

StandaloneSvg::StandaloneSvg(SheetLibrary& library, const Sheet& home, pugi::xml_node picture)
    : library_(library), prefixes_{{&home, ""}} {
    pugi::xml_node root = document_.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    takeSize(root, picture);
    defs_ = root.append_child("defs");
    // The home sheet is already in prefixes_, so prefixOf will not copy its styles.
    copyStyles(home);
    const pugi::xml_node copy = root.append_copy(picture);
    detach(copy, home);
    relink(home, copy);
}

std::string StandaloneSvg::text() const {
    std::ostringstream out;
    document_.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

const std::string& StandaloneSvg::prefixOf(const Sheet& sheet) {
    // The name is built before the entry exists, and home is counted, so the first borrowed sheet
    // gets sheet1-.
    const auto [entry, isNew] =
        prefixes_.try_emplace(&sheet, "sheet" + std::to_string(prefixes_.size()) + "-");
    // The entry has to be there before the styles are copied: copyStyles asks for this prefix
    // again and would otherwise recurse without end.
    if (isNew) copyStyles(sheet);
    return entry->second;
}

void StandaloneSvg::copyStyles(const Sheet& sheet) {
    for (const pugi::xml_node style : sheet.styles()) {
        const std::string css =
            prefixedSelectors(relinkedUrls(sheet, style.text().get()), prefixOf(sheet));
        defs_.append_child("style").text() = css.c_str();
    }
}

void StandaloneSvg::relink(const Sheet& sheet, pugi::xml_node copy) {
    for (pugi::xml_attribute attribute : copy.attributes()) {
        attribute = relinkedAttribute(sheet, copy, attribute).c_str();
    }
    for (const pugi::xml_node child : copy.children()) relink(sheet, child);
}

std::string StandaloneSvg::relinkedAttribute(const Sheet& sheet, pugi::xml_node copy,
                                             pugi::xml_attribute attribute) {
    const std::string_view name = attribute.name();
    const std::string value = attribute.value();
    if (name == "id") return prefixOf(sheet) + value;
    if (name == "class") return prefixedWords(value, prefixOf(sheet));
    if (name != "href" && name != "xlink:href") return relinkedUrls(sheet, value);
    const Target target = resolve(sheet, value);
    // A borrowed picture becomes a symbol, which takes its size from the element that refers to
    // it, so a missing width or height is filled in here.
    if (target.sheet.isPicture(target.element)) takeSize(copy, target.element);
    return borrow(target);
}

std::string StandaloneSvg::relinkedUrls(const Sheet& sheet, std::string text) {
    constexpr std::string_view kOpening = "url(";
    for (size_t at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at)) {
        at += kOpening.size();
        std::string link = text.substr(at, text.find(')', at) - at);
        // The length is taken before quotes and spaces are dropped, because the whole raw link is
        // replaced: on the first borrowed sheet url('#glow') becomes url(#sheet1-glow).
        const size_t length = link.size();
        std::erase_if(link, [](char c) { return c == '"' || c == '\'' || c == ' '; });
        text.replace(at, length, borrow(resolve(sheet, link)));
    }
    return text;
}

StandaloneSvg::Target StandaloneSvg::resolve(const Sheet& sheet, const std::string& link) {
    const size_t hash = link.find('#');
    const std::filesystem::path file = sheet.file().parent_path() / link.substr(0, hash);
    // #oak is looked up in this sheet and trees.svg#oak in the file beside it; a link without a
    // hash is refused. Testing for the file first puts the blame on the sheet that holds the link.
    if (hash == 0 || (hash != link.npos && std::filesystem::is_regular_file(file))) {
        const Sheet& owner = hash == 0 ? sheet : library_.sheet(file);
        if (const pugi::xml_node element = owner.find(link.substr(hash + 1))) {
            return {owner, element};
        }
    }
    throw SourceError(sheet.file(), "refers to " + link + ", which does not exist");
}

std::string StandaloneSvg::borrow(const Target& target) {
    // Marked as copied before its own links are followed, so elements that refer to each other in
    // a circle do not loop, and a second link to an element adds no second copy.
    if (copied_.insert(target.element).second) {
        const pugi::xml_node copy = defs_.append_copy(target.element);
        if (target.sheet.isPicture(target.element)) {
            detach(copy, target.sheet);
            turnIntoSymbol(copy);
        }
        relink(target.sheet, copy);
    }
    return "#" + prefixOf(target.sheet) + target.element.attribute("id").value();
}

}  // namespace floe
