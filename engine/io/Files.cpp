#include "io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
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

/// Closes a descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

/// Whether anything at all, a link that leads nowhere too, has this name.
bool isTaken(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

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

FileBytes readFile(const std::string& path, std::size_t largest) {
    finishWrites();
    FileBytes read;
    const auto fail = [&](FileBytes::Fault fault, std::string error) {
        read.fault = fault;
        read.error = std::move(error);
        return read;
    };
    // Without O_NONBLOCK a pipe would wait for a writer; the descriptor is looked at, not the name,
    // so that nothing can be put in the file's place between the two.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        return errno == ENOENT ? fail(FileBytes::missing, "not found")
                               : fail(FileBytes::unreadable, std::strerror(errno));
    }
    struct stat status {};
    if (fstat(file.get(), &status) != 0) return fail(FileBytes::unreadable, std::strerror(errno));
    // A folder in a file's place is no damaged file, and is not moved aside as one.
    if (S_ISDIR(status.st_mode)) return fail(FileBytes::unreadable, std::strerror(EISDIR));
    if (!S_ISREG(status.st_mode)) return fail(FileBytes::unfit, "not a regular file");
    const auto tooLarge = [&] {
        return fail(FileBytes::unfit,
                    "larger than any such file (" + std::to_string(largest) + " bytes)");
    };
    if (static_cast<std::uintmax_t>(status.st_size) > largest) return tooLarge();

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 16384> block{};
    for (;;) {
        const ssize_t count = ::read(file.get(), block.data(), block.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return fail(FileBytes::unreadable, std::strerror(errno));
        if (count == 0) break;
        // It may have grown since it was looked at.
        if (static_cast<std::size_t>(count) > largest - bytes.size()) return tooLarge();
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    read.emplace(std::move(bytes));
    return read;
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

bool keepDamaged(const std::string& path, const FileBytes& read) {
    if (read.fault == FileBytes::missing) return true;
    if (read.fault == FileBytes::unreadable) {
        reportError("not overwriting " + path + ", which cannot be read: " + read.error);
        return false;
    }
    finishWrites();
    std::string copy = path + ".damaged";
    for (int number = 2; isTaken(copy) && (!read || readFile(copy, read->size()) != *read);
         ++number) {
        copy = path + ".damaged" + std::to_string(number);
    }
    if (read) return writeFileSafely(copy, *read);
    if (std::rename(path.c_str(), copy.c_str()) == 0) return true;
    reportError("cannot keep " + path + " as " + copy + ": " + std::strerror(errno));
    return false;
}

}  // namespace floe
