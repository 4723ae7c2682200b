/*
 * Collects styles and texts from any number of files into two maps and writes them out as one
 * property list per language. Duplicates and missing texts are reported while entries are added. A
 * style's name is checked only when a list is written, because the style may stand in a later
 * file; all reading must therefore be finished by then. The maps are sorted, so entries come out
 * in the order of their ids.
 */
#include "baker/text/StringTable.h"

#include <algorithm>

#include "baker/core/PlistWriter.h"
#include "baker/text/Typefaces.h"

namespace floe {
namespace {

std::string codeOf(const SourceLine& line) {
    // Turns "en:24" into "en"; without a colon the whole word is the code.
    return line.words[0].substr(0, line.words[0].find(':'));
}

std::string withLineBreaks(std::string text) {
    // Replaces a typed backslash and n. The search goes on at the new line break, which cannot
    // match again.
    for (size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

StringTable::Text textOf(const SourceLine& line) {
    if (line.words.size() < 2) line.fail("has no text");
    const std::string& tag = line.words[0];
    StringTable::Text text{
        withLineBreaks(line.text.substr(line.text.find(line.words[1], tag.size())))};
    if (const size_t colon = tag.find(':'); colon != tag.npos) {
        text.size = line.positiveIn(tag.substr(colon + 1));
    }
    return text;
}

}  // namespace

void StringTable::read(const std::filesystem::path& file) {
    for (const SourceBlock& block : readBlocks(file)) {
        // This word decides the kind of block, so no id can begin with the separate word "style".
        if (block.head.words[0] == "style") {
            readStyle(block);
        } else {
            readEntry(block);
        }
    }
}

void StringTable::readStyle(const SourceBlock& block) {
    const SourceLine& line = block.head;
    line.expectWords(4, "style <name> <font> <size>");
    if (!block.body.empty()) block.body[0].fail("a text needs an id above it");
    const Style style{line.words[2], line.positiveIn(line.words[3])};
    if (typefaceFile(style.font).empty()) line.fail("unknown font " + style.font);
    if (!styles_.emplace(line.words[1], style).second) {
        line.fail("the style " + line.words[1] + " is defined twice");
    }
}

// The style is the last word, because an id may hold spaces.
void StringTable::readEntry(const SourceBlock& block) {
    const SourceLine& head = block.head;
    if (head.words.size() < 2) head.fail("expected: <id> <style>");
    Entry entry{head, head.words.back()};
    for (const SourceLine& line : block.body) {
        // The position in kLanguages is also the index into the texts and the number that plist()
        // takes, so all three follow one order.
        const auto language = std::ranges::find(kLanguages, codeOf(line), &Language::code);
        if (language == kLanguages.end()) line.fail("unknown language " + codeOf(line));
        Text& text = entry.texts[language - kLanguages.begin()];
        // Empty words mark a language that has not been given yet.
        if (!text.words.empty()) line.fail("a second text in " + codeOf(line));
        text = textOf(line);
    }
    // Steps back from the style's last occurrence over the blanks before it. In "PLAY NOW  big"
    // the style starts at 10 and the id's last letter is at 7, so eight characters remain.
    const size_t last = head.text.find_last_not_of(" \t", head.text.rfind(entry.style) - 1);
    add(head.text.substr(0, last + 1), entry);
}

void StringTable::add(const std::string& id, const Entry& entry) {
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        if (entry.texts[i].words.empty()) {
            entry.origin.fail(id + " has no text in " + kLanguages[i].code);
        }
    }
    // A second entry does not replace the first, whose origin is therefore still there to be
    // named.
    if (const auto [first, isNew] = entries_.emplace(id, entry); !isNew) {
        entry.origin.fail(id + " is already in " + first->second.origin.file.string());
    }
}

std::string StringTable::plist(size_t language) const {
    const PlistWriter plist;
    pugi::xml_node list = PlistWriter::add(plist.root(), "Strings", "array");
    for (const auto& [id, entry] : entries_) {
        if (!styles_.contains(entry.style)) entry.origin.fail("unknown style " + entry.style);
        const Style& style = styles_.at(entry.style);
        const Text& text = entry.texts.at(language);
        const pugi::xml_node item = list.append_child("dict");
        PlistWriter::add(item, "id", "string").text() = id.c_str();
        PlistWriter::add(item, "str", "string").text() = text.words.c_str();
        PlistWriter::add(item, "fontName", "string").text() = style.font.c_str();
        PlistWriter::add(item, "fontSize", "real").text() = text.size.value_or(style.size);
    }
    return plist.text();
}

}  // namespace floe
