#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace floe {

/// The full path of a resource. An absolute path stays as it is.
std::string resourcePath(const std::string& name);
/// The full path of a file in the folder that the game may write to.
std::string writablePath(const std::string& name);

bool fileExists(const std::string& path);

/// What `readFile` gives: the whole file, or none and why.
struct FileBytes : std::optional<std::string> {
    enum Fault {
        none,
        /// Nothing by that name; `error` is "not found".
        missing,
        /// It is there, but opening or reading it failed, or it is a folder.
        unreadable,
        /// It is there, but no reader should take it: it is a pipe, a device or the like, or it is
        /// larger than anything of its kind can be.
        unfit,
    };

    Fault fault = none;
    std::string error;
};

/// A file opened to be read as `readFile` reads it: without waiting, should it be a pipe, without
/// becoming the process's terminal, should it be one, and only if it is a regular file of at most
/// `largest` bytes. Otherwise no descriptor, and why.
class FileToRead {
public:
    FileToRead(const std::string& path, std::uintmax_t largest);
    ~FileToRead();
    FileToRead(const FileToRead&) = delete;
    FileToRead& operator=(const FileToRead&) = delete;

    /// -1 where the file is not one to read.
    int descriptor() const { return descriptor_; }
    /// Of the file as it was opened.
    std::uintmax_t size() const { return size_; }
    FileBytes::Fault fault() const { return fault_; }
    const std::string& error() const { return error_; }
    /// Hands the descriptor to whoever closes it from now on.
    int release();

private:
    int descriptor_ = -1;
    std::uintmax_t size_ = 0;
    FileBytes::Fault fault_ = FileBytes::none;
    std::string error_;
};

/// Refuses, without blocking or reading any of it, anything but a regular file of at most
/// `largest` bytes: each kind of file gives the most that the game could use of it.
FileBytes readFile(const std::string& path, std::size_t largest);

/// Leaves the old or the new file, whole, whatever interrupts it; each save has a temporary file
/// of its own. Through a link, the file that it leads to is saved, and the link stays; a link that
/// leads nowhere has the file made where it leads. A failure is reported.
bool writeFileSafely(const std::string& path, std::string_view bytes);
/// The same on another thread, for when waiting for the disk would cost a frame. Writes land in
/// order, and every other function here waits for them first.
void writeFileSoon(std::string path, std::string bytes);
void finishWrites();
/// True if the file is gone afterwards. A failure is reported.
bool removeFile(const std::string& path);

/// Before a damaged file is replaced: copies what `readFile` gave of it to "<path>.damaged", or to
/// the first of ".damaged2", ".damaged3", … that is free or holds the same. A file that could not
/// be taken (`unfit`) is moved there instead, unread. True if there is nothing to keep; false,
/// after one line, if it could not be kept, or if the file cannot be read at all.
bool keepDamaged(const std::string& path, const FileBytes& read);

/// Holds a folder for this process, so that a second game on the same folder, by whatever path,
/// cannot mix its saves with this one's. The lock is the system's, on the folder itself, and goes
/// with the process however it ends. While another process holds the folder, this one says so once
/// and every write into the folder is refused without a word: it reads but does not save.
class FolderLock {
public:
    explicit FolderLock(std::string folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// False while another process holds the folder. A folder that does not exist is left to fail
    /// each save by itself; one that is there but cannot be locked is reported, and saved into.
    bool maySave() const { return maySave_; }

private:
    void cannotLock() const;

    std::string folder_;
    int descriptor_ = -1;
    bool maySave_ = true;
};

}  // namespace floe
