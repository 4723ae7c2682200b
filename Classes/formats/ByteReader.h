#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "formats/Parsed.h"

namespace floe {

/// Reads little-endian values from untrusted bytes. The first fault sticks and every later read
/// gives zero or nothing, so a format's reader runs straight through and asks once, at its end.
class ByteReader {
public:
    static constexpr int kMaxTextLength = 255;

    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::string_view bytes(std::size_t count);
    std::int32_t int32();
    /// A value outside least…most is a fault; `what` names it in the reason.
    std::int32_t int32(std::int32_t least, std::int32_t most, std::string_view what);
    /// A value that is not a number, or further than `limit` from zero, is a fault.
    float float32(float limit, std::string_view what);
    /// Its length plus one, then that many scrambled bytes less one.
    std::string scrambledText(int keyBase);

    void fail(std::string_view reason);
    bool ok() const { return error_.empty(); }
    bool atEnd() const { return offset_ == bytes_.size(); }

    /// The content if every read went well, else the first fault.
    template <class Content>
    Parsed<Content> finish(Content content) const {
        if (!ok()) return {std::nullopt, error_};
        return {std::move(content), {}};
    }

private:
    std::string_view bytes_;
    std::size_t offset_ = 0;
    std::string error_;
};

}  // namespace floe
