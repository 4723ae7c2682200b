// A plain main for a fuzzer, for the sanitized build: gives it each file of a folder, once.
// Usage: fuzz-READER FOLDER EXTENSION [LARGEST]. Fails if no file was given.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER EXTENSION [LARGEST]\n", argv[0]);
        return 2;
    }
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    const std::uintmax_t largest = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : UINTMAX_MAX;
    int given = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[1])) {
        if (entry.path().extension() != argv[2] || entry.file_size() > largest) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++given;
    }
    std::printf("%d files given\n", given);
    return given > 0 ? 0 : 1;
}
