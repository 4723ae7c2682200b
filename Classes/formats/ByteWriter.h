/*
 * Each call appends to one string, so the order of the calls is the file's layout; nothing written
 * is changed later.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace floe {

/// Builds the bytes that ByteReader reads.
class ByteWriter {
public:
    void bytes(std::string_view bytes) { written_ += bytes; }
    void int32(std::int32_t value);
    void float32(float value);
    void scrambledText(std::string text, int keyBase);

    const std::string& written() const { return written_; }

private:
    std::string written_;
};

}  // namespace floe
