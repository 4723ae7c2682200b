#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "baker/core/SourceLine.h"

namespace floe {

// Every text of the game in every language, with its font and size.
class StringTable {
public:
    struct Language {
        const char* code;
        const char* file;
    };
    static constexpr std::array<Language, 2> kLanguages = {
        {{"en", "strings_eng.plist"}, {"ru", "strings_rus.plist"}}};

    struct Text {
        std::string words;
        std::optional<double> size;  // in place of the style's
    };
    struct Entry {
        SourceLine origin;  // blamed for faults
        std::string style;  // may be defined later, in any file
        std::array<Text, kLanguages.size()> texts;
    };

    void read(const std::filesystem::path& file);
    void add(const std::string& id, const Entry& entry);

    bool contains(const std::string& id) const { return entries_.contains(id); }
    std::string plist(size_t language) const;

private:
    struct Style {
        std::string font;
        double size;
    };

    void readStyle(const SourceBlock& block);
    void readEntry(const SourceBlock& block);

    std::map<std::string, Style> styles_;
    std::map<std::string, Entry> entries_;
};

}  // namespace floe
