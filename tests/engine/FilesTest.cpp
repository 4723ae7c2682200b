/*
 * Tests the engine's file reading, saving, folder locking and settings against real files, links,
 * pipes and terminals in temporary folders. Where a case needs its own session, a competing writer
 * or fewer rights, it forks: the child runs the engine code and ends with _exit, 0 for success,
 * and the parent judges its exit status and what is left on disk. Standard error is captured
 * before such a fork, because the child inherits the redirected descriptor and its messages must
 * reach the parent. Permissions matter in several tests, so a child that starts as root first
 * drops to another user, since root is not held by them.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <functional>

#include "io/Files.h"
#include "io/Image.h"
#include "io/PropertyList.h"
#include "io/Settings.h"
#include "support/EngineTest.h"

namespace floe {
namespace {

namespace fs = std::filesystem;
using ::testing::AnyOf;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

TEST(Files, NothingButARegularFileWithinItsBoundIsRead) {
    const TemporaryFolder folder;
    folder.write("ten", "0123456789");
    fs::create_symlink(folder / "ten", folder / "link");
    // Neither a device without an end nor a pipe without a writer may be waited on: a plain read
    // of the first would go on for ever, and a plain blocking open of the second would never
    // return. A failure here can therefore show as a hang.
    fs::create_symlink("/dev/zero", folder / "zero");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_directory(folder / "folder");
    const struct {
        const char* name;
        // The bound is inclusive: ten bytes are read under a bound of 10 and are unfit under 9,
        // with nothing returned rather than the first nine.
        std::size_t largest;
        FileBytes::Fault fault;
    } cases[] = {
        {"ten", 10, FileBytes::none},
        {"link", 10, FileBytes::none},
        {"ten", 9, FileBytes::unfit},
        {"zero", SIZE_MAX, FileBytes::unfit},
        {"pipe", SIZE_MAX, FileBytes::unfit},
        {"folder", SIZE_MAX, FileBytes::unreadable},
        {"absent", SIZE_MAX, FileBytes::missing},
    };
    for (const auto& [name, largest, fault] : cases) {
        const FileBytes read = readFile(folder / name, largest);
        EXPECT_EQ(read.fault, fault) << name;
        EXPECT_EQ(read.value_or("none"), fault == FileBytes::none ? "0123456789" : "none") << name;
        // An error text comes with every fault and never with a successful reading.
        EXPECT_EQ(read.error.empty(), fault == FileBytes::none) << name << ": " << read.error;
    }
}

TEST(Files, NoReaderMakesATerminalInAFilesPlaceTheGamesOwn) {
    const TemporaryFolder folder;
    // O_NOCTTY keeps the test's own process from taking the terminal, which is for the child alone
    // to risk.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    fs::create_symlink(ptsname(terminal), folder / "terminal.png");
    const std::pair<const char*, std::function<void()>> readers[] = {
        {"readFile", [&] { readFile(folder / "terminal.png", SIZE_MAX); }},
        {"readPng", [&] { Image::readPng(folder / "terminal.png"); }},
    };
    for (const auto& [reader, read] : readers) {
        SCOPED_TRACE(reader);
        // A forked child does not lead its process group, which setsid requires. A new child for
        // each reader also gives each a fresh session, so one cannot spoil the result of the next.
        const pid_t child = fork();
        if (child == 0) {
            // A process that leads a session of its own and has no terminal takes the first that
            // it opens, unless told not to.
            if (setsid() < 0) _exit(2);
            read();
            // /dev/tty opens only for a process with a controlling terminal, so a failure to open
            // it is the success here. Status 1 means that the reader took the terminal, and 2 that
            // no session could be made.
            _exit(open("/dev/tty", O_RDWR | O_NOCTTY) < 0 ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    // The master end stays open until both readers are done, since the other end cannot be used as
    // a terminal once its master has closed.
    close(terminal);
}

TEST(Files, TwoProcessesSavingOneFileLeaveItWhole) {
    const TemporaryFolder folder;
    const std::string path = folder / "file";
    // Unequal lengths make a mixture show: the short version written over the long one in place
    // would leave 1000 b's followed by 2000 a's, which equals neither.
    const std::array versions = {std::string(3000, 'a'), std::string(1000, 'b')};
    std::vector<pid_t> savers;
    for (const std::string& bytes : versions) {
        savers.push_back(fork());
        if (savers.back() == 0) {
            bool saved = true;
            // The save stands before the && so that an earlier failure does not skip the later
            // ones.
            for (int time = 0; time < 200; ++time) saved = writeFileSafely(path, bytes) && saved;
            _exit(saved ? 0 : 1);
        }
    }
    std::string mixed;
    for (const pid_t saver : savers) {
        int status = 0;
        // WNOHANG returns 0 while the saver runs, so the file is read over and over during the
        // saves. Before the first save there may be no file yet, which is not counted as a
        // mixture.
        while (waitpid(saver, &status, WNOHANG) == 0) {
            const auto bytes = readFile(path, SIZE_MAX);
            if (bytes && *bytes != versions[0] && *bytes != versions[1]) mixed = *bytes;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
    EXPECT_EQ(mixed.size(), 0U);
    EXPECT_THAT(readFile(path, SIZE_MAX).value(), AnyOf(versions[0], versions[1]));
}

TEST(Files, ASaveThroughALinkReplacesWhereItLeadsAndTheLinkStays) {
    const TemporaryFolder scratch;
    // The child may run as another user, who must be able to pass through this folder to reach the
    // two inside it.
    fs::permissions(scratch.path(), fs::perms(0755));
    // The links' folder cannot be written to, so each temporary file must be made beside its
    // target.
    const fs::path links = scratch / "links", synced = scratch / "synced";
    fs::create_directory(links);
    fs::create_directory(synced);
    // Replacing a file by renaming needs rights on its folder, not on the file, so the child can
    // replace files here that root made.
    fs::permissions(synced, fs::perms::all);
    for (const char* name : {"one", "two", "three", "four"})
        scratch.write("synced/" + std::string(name), "old");
    fs::create_symlink(synced / "one", links / "absolute");
    fs::create_symlink("../synced/two", links / "relative");
    // Each relative to the folder of its own link.
    fs::create_symlink("../synced/hop", links / "chain");
    // Followed from links/chain, this leads to synced/three. Resolved against the first link's
    // folder it would wrongly be links/three.
    fs::create_symlink("three", synced / "hop");
    fs::create_symlink("../synced/four", links / "soon");
    fs::create_symlink("../synced/five", links / "dangling");
    fs::create_symlink("loop", links / "loop");
    const struct {
        const char* link;
        const char* target;
    } cases[] = {
        {"absolute", "one"}, {"relative", "two"},  {"chain", "three"},
        {"soon", "four"},    {"dangling", "five"},
    };
    // Only now that the links are made can their folder be closed to writing.
    fs::permissions(links, fs::perms(0555));
    ::testing::internal::CaptureStderr();
    if (fork() == 0) {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && seteuid(kNobody) != 0) _exit(2);
        bool saved = true;
        for (const auto& [link, target] : cases) {
            // This one goes through the deferred save, and finishWrites must come before _exit,
            // which would not wait for work still pending.
            if (link == std::string("soon")) {
                writeFileSoon(links / link, std::string("new ") + link);
                finishWrites();
            } else {
                saved = writeFileSafely(links / link, std::string("new ") + link) && saved;
            }
        }
        // A link to itself leads nowhere, so this save has to fail, and the message expected below
        // is its only trace.
        saved = !writeFileSafely(links / "loop", "none") && saved;
        _exit(saved ? 0 : 1);
    }
    int status = 0;
    wait(&status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(
        ::testing::internal::GetCapturedStderr(),
        "floeglide: cannot save " + links.string() + "/loop: Too many levels of symbolic links\n");
    // Writing is allowed again so that the links can be removed with the folder.
    fs::permissions(links, fs::perms::owner_all);
    for (const auto& [link, target] : cases) {
        SCOPED_TRACE(link);
        EXPECT_TRUE(fs::is_symlink(links / link));
        EXPECT_EQ(readFile(synced / target, 100), std::string("new ") + link);
    }
    EXPECT_TRUE(fs::is_symlink(synced / "hop"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(synced))
        names.push_back(entry.path().filename());
    // The exact list shows that no temporary file stayed beside the targets, and that "five",
    // which did not exist, was made through its dangling link.
    EXPECT_THAT(names,
                ::testing::UnorderedElementsAre("one", "two", "three", "four", "five", "hop"));
}

TEST(Files, TemporariesThatASaveLeftGoWhenTheFolderIsTakenBesideWhatItsLinksLeadTo) {
    const TemporaryFolder data, synced;
    data.write("data1.usr.new-12", "cut");
    synced.write("data1.usr", "whole");
    synced.write("data1.usr.new-13", "cut");
    synced.write("data1.usr.new-x", "theirs");
    synced.write("other.new-14", "theirs");
    fs::create_symlink(synced / "data1.usr", data / "data1.usr");
    { const FolderLock lock(data.path()); }
    // Only a numbered ".new-" file is cleared, and in the linked folder only beside a file that a
    // link in the data folder leads to. So "data1.usr.new-x" stays for its suffix and
    // "other.new-14" for its name. "data1.usr" is expected twice, once as the link and once as its
    // target.
    std::vector<std::string> names;
    for (const auto& folder : {data.path(), synced.path()}) {
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename());
    }
    EXPECT_THAT(names, ::testing::UnorderedElementsAre("data1.usr", "data1.usr", "data1.usr.new-x",
                                                       "other.new-14"));
}

TEST(Files, AFolderThatCannotBeLockedIsSaidInOneLineAndSavedInto) {
    const TemporaryFolder scratch;
    fs::permissions(scratch.path(), fs::perms(0755));
    // Written and searched, but not read, by the one who plays.
    const fs::path folder = scratch / "data";
    fs::create_directory(folder);
    constexpr uid_t kNobody = 65534;
    // Mode 0300 gives rights to the owner alone, so the folder must belong to whoever the child
    // will be. Without root this changes nothing.
    ASSERT_EQ(chown(folder.c_str(), geteuid() == 0 ? kNobody : geteuid(), -1), 0);
    fs::permissions(folder, fs::perms(0300));
    ::testing::internal::CaptureStderr();
    if (fork() == 0) {
        if (geteuid() == 0 && seteuid(kNobody) != 0) _exit(2);
        const FolderLock lock(folder);
        // Failing to lock is no reason to refuse saving: maySave still holds, and the file is
        // really written.
        _exit(lock.maySave() && writeFileSafely(folder / "file", "saved") ? 0 : 1);
    }
    int status = 0;
    wait(&status);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "floeglide: cannot lock " + folder.string() +
                  " (Permission denied): a second game on it would not be stopped\n");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(readFile(folder / "file", 5), "saved");
}

TEST(Settings, ADamagedFileIsKeptAsideBeforeItIsSavedOver) {
    const TemporaryFolder folder;
    Settings(folder / "s").setFlag("music", false);
    // A property list cut off after 200 bytes, kept here to be compared with what is set aside.
    const std::string cut = readFile(folder / "s", kLargestPropertyList)->substr(0, 200);
    folder.write("s", cut);
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    folder.write("large", "");
    fs::resize_file(folder / "large", Settings::kLargest + 1);
    for (const char* name : {"s", "pipe", "large"}) {
        ::testing::internal::CaptureStderr();
        Settings settings(folder / name);
        // The fallback is returned, even for "s", where false had been saved: nothing is taken
        // from a damaged file.
        EXPECT_TRUE(settings.getFlag("music", true));
        settings.setFlag("sound", false);
        const std::string said = ::testing::internal::GetCapturedStderr();
        // The pattern has to match the whole output, so loading and saving together say exactly
        // one line.
        EXPECT_THAT(said,
                    MatchesRegex("[^\n]*" + std::string(name) + ": damaged settings[^\n]*\n"));
        // Refused unread, not read and found malformed.
        if (name == std::string("large")) {
            EXPECT_THAT(said, HasSubstr("larger than"));
        }
        // A second object reads the flag back from disk, which shows that a sound file now stands
        // under the old name.
        EXPECT_FALSE(Settings(folder / name).getFlag("sound", true));
    }
    EXPECT_EQ(readFile(folder / "s.damaged", kLargestPropertyList), cut);
    // The damaged thing itself is moved, whatever its kind: the pipe is still a pipe, and the
    // oversized file keeps its size.
    EXPECT_TRUE(fs::is_fifo(folder / "pipe.damaged"));
    EXPECT_EQ(fs::file_size(folder / "large.damaged"), Settings::kLargest + 1);
}

}  // namespace
}  // namespace floe
