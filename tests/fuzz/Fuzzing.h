#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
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

/// A folder of this process's own, which goes when it ends.
class FuzzFolder {
public:
    FuzzFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "floeglide-fuzz-XXXXXX");
        require(mkdtemp(pattern.data()) != nullptr, "a folder of its own");
        path_ = pattern;
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// For a reader that takes a path: the bytes, in a file of that name, whose full path it gives.
    /// One name for every input, so that a reader that reports a damaged file does so once.
    std::string write(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    std::filesystem::path path_;
};

inline const FuzzFolder& fuzzFolder() {
    static const FuzzFolder folder;
    return folder;
}

}  // namespace floe
