#include "Memory.h"

#include <malloc.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "core/Pool.h"

namespace floe {
namespace {

constexpr double kBytesPerMegabyte = 1e6;

double readStatus(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) * 1024 / kBytesPerMegabyte;
    }
    throw std::runtime_error("the system does not tell " + field);
}

}  // namespace

double residentMemory() {
    return readStatus("VmRSS:");
}

double peakResidentMemory() {
    return readStatus("VmHWM:");
}

double heapMemory() {
    const auto heap = mallinfo2();
    // The scene's objects are not on the heap but in a pool of their own.
    const std::size_t used = heap.uordblks + heap.hblkhd + Pool::scene().usedBytes();
    return static_cast<double>(used) / kBytesPerMegabyte;
}

}  // namespace floe
