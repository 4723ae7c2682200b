#include "io/Files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <future>
#include <memory>

#include "core/Report.h"

namespace floe {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

std::future<void> lastWrite;

bool writeDurably(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"), std::fclose);
    return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
           std::fflush(file.get()) == 0 && fdatasync(fileno(file.get())) == 0;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".new";
    if (writeDurably(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    reportError("cannot save " + path + ": " + std::strerror(errno));
    unlink(temporary.c_str());
    return false;
}

}  // namespace

bool fileExists(const std::string& path) {
    finishWrites();
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> readFile(const std::string& path) {
    finishWrites();
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        bytes.append(block.data(), count);
    }
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool writeFileSafely(const std::string& path, std::string_view bytes) {
    finishWrites();
    return replaceFile(path, bytes);
}

void writeFileSoon(std::string path, std::string bytes) {
    lastWrite =
        std::async(std::launch::async, [earlier = std::move(lastWrite), path = std::move(path),
                                        bytes = std::move(bytes)]() mutable {
            if (earlier.valid()) earlier.get();
            replaceFile(path, bytes);
        });
}

void finishWrites() {
    if (lastWrite.valid()) lastWrite.get();
}

bool removeFile(const std::string& path) {
    finishWrites();
    if (unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    reportError("cannot remove " + path + ": " + std::strerror(errno));
    return false;
}

}  // namespace floe
