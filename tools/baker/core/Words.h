#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace floe {

std::vector<std::string> splitWords(std::string_view text);

// Nothing unless the whole of `text` is one finite number.
std::optional<double> toNumber(std::string_view text);

}  // namespace floe
