/*
 * Reads this process's memory from the Linux status file and from the C library's allocator.
 */
#include "Memory.h"

#include <malloc.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace floe {
namespace {

constexpr double kBytesPerMegabyte = 1e6;

double readStatus(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number after the name is in kB of 1024 bytes: 50000 kB give 51.2.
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
    // Large blocks that are mapped separately appear only in hblkhd.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMegabyte;
}

}  // namespace floe
