/*
 * XORs each byte with a key that rises by one a byte, even past the bytes left as they are.
 */
#include "formats/Scrambler.h"

#include <cstdint>

namespace floe {

void scrambleText(std::string& text, int keyBase) {
    auto key = static_cast<std::uint8_t>(keyBase);
    for (char& byte : text) {
        const auto mixed = static_cast<char>(static_cast<std::uint8_t>(byte) ^ key++);
        if (mixed != '\n' && mixed != '\r' && mixed != '\0') byte = mixed;
    }
}

}  // namespace floe
