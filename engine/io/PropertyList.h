#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace floe {

/// libplist takes the length of a list's text in 32 bits, so no list that it reads is longer.
inline constexpr std::size_t kLargestPropertyList = UINT32_MAX;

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
    static PropertyList convert(void* node);
    void convertEntries(void* dictionary);

    std::string key_;
    std::string text_;
    double number_ = 0;
    std::vector<PropertyList> items_;
};

}  // namespace floe
