#include "io/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <future>
#include <optional>
#include <utility>

#include "core/Report.h"

namespace floe {
namespace {

namespace fs = std::filesystem;

/// A save's temporary file is its file's name, this and the number of the process that writes it.
constexpr std::string_view kTemporaryMark = ".new-";
/// As many links in a row as the system follows in one path.
constexpr int kMostLinks = 40;

std::future<void> lastWrite;

/// A folder itself, whatever path leads to it.
struct FolderId {
    dev_t device;
    ino_t inode;
    bool operator==(const FolderId&) const = default;
};
/// The folder that another process holds, for as long as this one's lock on it lives.
std::optional<FolderId> refusedFolder;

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
    /// Hands the descriptor over, open.
    int take() { return std::exchange(descriptor_, -1); }
    /// False if closing failed, which may be the first word of a failed write.
    bool release() { return close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_;
};

std::optional<FolderId> idOf(const fs::path& folder) {
    struct stat status {};
    if (stat(folder.empty() ? "." : folder.c_str(), &status) != 0) return std::nullopt;
    return FolderId{status.st_dev, status.st_ino};
}

/// What a save to `path` replaces: the file at the end of its links, or `path` itself. A relative
/// link leads from the folder that holds it. None, with errno set, for a loop of links.
std::optional<std::string> destinationOf(const std::string& path) {
    fs::path at = path;
    std::error_code error;
    for (int links = 0; fs::is_symlink(fs::symlink_status(at, error)); ++links) {
        fs::path target = fs::read_symlink(at, error);
        if (error || links == kMostLinks) {
            errno = error ? error.value() : ELOOP;
            return std::nullopt;
        }
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    return at.string();
}

bool isRefused(const std::string& path) {
    if (!refusedFolder) return false;
    const auto destination = destinationOf(path);
    return idOf(fs::path(path).parent_path()) == refusedFolder ||
           (destination && idOf(fs::path(*destination).parent_path()) == refusedFolder);
}

/// Whether anything at all, a link that leads nowhere too, has this name.
bool isTaken(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

/// Whether `name` is that of a temporary file of a save to `of`, or of any save.
bool isTemporary(const std::string& name, std::string_view of = {}) {
    const auto mark = name.rfind(kTemporaryMark);
    const auto number = mark + kTemporaryMark.size();
    return mark != std::string::npos && number < name.size() &&
           name.find_first_not_of("0123456789", number) == std::string::npos &&
           (of.empty() || std::string_view(name).substr(0, mark) == of);
}

/// What processes that ended in the middle of a save left in the folder, and beside the files that
/// its links lead to.
void removeTemporaries(const fs::path& folder) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename();
        if (isTemporary(name)) {
            fs::remove(entry.path(), ignored);
        } else if (entry.is_symlink(ignored)) {
            const auto destination = destinationOf(entry.path());
            if (!destination) continue;
            const fs::path target = *destination;
            const fs::path beside = target.parent_path().empty() ? "." : target.parent_path();
            if (idOf(beside) == idOf(folder)) continue;
            for (const auto& other : fs::directory_iterator(beside, ignored)) {
                if (isTemporary(other.path().filename(), target.filename().native()))
                    fs::remove(other.path(), ignored);
            }
        }
    }
}

bool writeDurably(const std::string& path, std::string_view bytes) {
    // A new file of its own, not whatever a leftover of this name is or leads to.
    unlink(path.c_str());
    Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.get() < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return fdatasync(file.get()) == 0 && file.release();
}

/// Through a link, the file that it leads to is replaced, its temporary beside it, and the link
/// stays; a link that leads nowhere has the file made where it leads.
bool replaceFile(const std::string& path, std::string_view bytes) {
    if (isRefused(path)) return false;
    const auto destination = destinationOf(path);
    if (!destination) {
        reportError("cannot save " + path + ": " + std::strerror(errno));
        return false;
    }
    const std::string temporary =
        *destination + std::string(kTemporaryMark) + std::to_string(static_cast<long>(getpid()));
    if (writeDurably(temporary, bytes) && std::rename(temporary.c_str(), destination->c_str()) == 0)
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

FileToRead::FileToRead(const std::string& path, std::uintmax_t largest) {
    const auto fail = [&](FileBytes::Fault fault, std::string error) {
        fault_ = fault;
        error_ = std::move(error);
    };
    // Without O_NONBLOCK a pipe would wait for a writer; the descriptor is looked at, not the name,
    // so that nothing can be put in the file's place between the two.
    Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0) {
        errno == ENOENT ? fail(FileBytes::missing, "not found")
                        : fail(FileBytes::unreadable, std::strerror(errno));
    } else if (fstat(file.get(), &status) != 0) {
        fail(FileBytes::unreadable, std::strerror(errno));
    } else if (S_ISDIR(status.st_mode)) {
        // A folder in a file's place is no damaged file, and is not moved aside as one.
        fail(FileBytes::unreadable, std::strerror(EISDIR));
    } else if (!S_ISREG(status.st_mode)) {
        fail(FileBytes::unfit, "not a regular file");
    } else if (static_cast<std::uintmax_t>(status.st_size) > largest) {
        fail(FileBytes::unfit, "larger than any such file (" + std::to_string(largest) + " bytes)");
    } else {
        size_ = static_cast<std::uintmax_t>(status.st_size);
        descriptor_ = file.take();
    }
}

FileToRead::~FileToRead() {
    if (descriptor_ >= 0) close(descriptor_);
}

int FileToRead::release() {
    return std::exchange(descriptor_, -1);
}

FileBytes readFile(const std::string& path, std::size_t largest) {
    finishWrites();
    FileBytes read;
    const auto fail = [&](FileBytes::Fault fault, std::string error) {
        read.fault = fault;
        read.error = std::move(error);
        return read;
    };
    const FileToRead file(path, largest);
    if (file.descriptor() < 0) return fail(file.fault(), file.error());

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(file.size()));
    std::array<char, 16384> block{};
    for (;;) {
        const ssize_t count = ::read(file.descriptor(), block.data(), block.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return fail(FileBytes::unreadable, std::strerror(errno));
        if (count == 0) break;
        // It may have grown since it was looked at.
        if (static_cast<std::size_t>(count) > largest - bytes.size()) {
            return fail(FileBytes::unfit,
                        "larger than any such file (" + std::to_string(largest) + " bytes)");
        }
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
    if (isRefused(path)) return false;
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
    if (isRefused(path)) return false;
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

FolderLock::FolderLock(std::string folder) : folder_(std::move(folder)) {
    finishWrites();
    // The folder itself, so that neither its name nor anything in it can loosen the lock.
    descriptor_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor_ < 0) {
        // One that is not there, or no folder, fails each save by itself.
        if (errno != ENOENT && errno != ENOTDIR) cannotLock();
        return;
    }
    struct stat status {};
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
        // Nobody else writes here.
        removeTemporaries(folder_);
    } else if (errno == EWOULDBLOCK && fstat(descriptor_, &status) == 0) {
        maySave_ = false;
        refusedFolder = FolderId{status.st_dev, status.st_ino};
        reportError("another game holds " + folder_ + ": this one plays on, but saves nothing");
    } else {
        cannotLock();
    }
}

void FolderLock::cannotLock() const {
    reportError("cannot lock " + folder_ + " (" + std::strerror(errno) +
                "): a second game on it would not be stopped");
}

FolderLock::~FolderLock() {
    finishWrites();
    if (!maySave_) refusedFolder.reset();
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace floe
