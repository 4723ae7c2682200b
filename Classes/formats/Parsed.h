#pragma once

#include <optional>
#include <string>

namespace floe {

/// What a file's reader gives: the whole content, or else the reason why the file is no good.
template <class Content>
struct Parsed {
    std::optional<Content> value;
    std::string error;
};

}  // namespace floe
