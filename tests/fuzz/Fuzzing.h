#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace floe {

inline std::string_view asBytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// An abort is how the fuzzer learns of a finding; it then keeps the input.
inline void require(bool condition, const char* expectation) {
    if (condition) return;
    std::fprintf(stderr, "does not hold: %s\n", expectation);
    std::abort();
}

}  // namespace floe
