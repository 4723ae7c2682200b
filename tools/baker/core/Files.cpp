/*
 * Reads and writes whole files and lists folders, with errors that name the file when its bytes
 * cannot be read or written.
 */
#include "baker/core/Files.h"

#include <algorithm>
#include <fstream>
#include <random>

#include "baker/core/SourceError.h"

namespace floe {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SourceError(file, "cannot be read");
    std::string bytes(fs::file_size(file), '\0');
    if (!in.read(bytes.data(), std::ssize(bytes))) throw SourceError(file, "cannot be read");
    return bytes;
}

void writeBytes(const fs::path& file, std::string_view bytes) {
    fs::create_directories(fs::absolute(file).parent_path());
    // The draft lies in the same folder, so that the final rename can replace the file in one
    // step, and the random number keeps writers of one file apart.
    const fs::path draft = file.string() + ".draft" + std::to_string(std::random_device()());
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is left, so a full disk shows in the check below.
    out.close();
    if (!out) {
        fs::remove(draft);
        throw SourceError(file, "cannot be written");
    }
    fs::rename(draft, file);
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    // A directory walk has no specified order.
    std::ranges::sort(files);
    return files;
}

}  // namespace floe
