#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace floe {

/// The most that a list among the resources may be: thousands of texts or frames, where ours hold a
/// few hundred in under 50 KB.
inline constexpr std::size_t kLargestPropertyList = std::size_t{1} << 20;

/// How deeply arrays and dictionaries may nest in a list, in either form; ours nest three deep.
/// libplist builds and frees a binary list by recursion.
inline constexpr int kDeepestPropertyList = 64;

/// A value of a property list. Asking for something that is not there gives an empty value, and
/// texts, numbers and flags convert to one another.
class PropertyList {
public:
    /// A missing or malformed resource is reported and gives an empty value.
    static PropertyList load(const std::string& name);
    static std::optional<PropertyList> parse(const std::string& bytes);

    const PropertyList& operator[](const std::string& key) const;
    /// The elements of an array, or the values of a dictionary.
    const std::vector<PropertyList>& items() const { return items_; }
    /// Under which this value stands in its dictionary.
    const std::string& key() const { return key_; }

    const std::string& text() const { return text_; }
    float number() const { return static_cast<float>(number_); }
    int integer() const { return static_cast<int>(number_); }
    bool flag() const { return number_ != 0; }

private:
    static std::optional<PropertyList> fromXml(std::string_view bytes);
    static PropertyList convert(void* node);
    void convertEntries(void* dictionary);

    std::string key_;
    std::string text_;
    double number_ = 0;
    std::vector<PropertyList> items_;
};

}  // namespace floe
