/*
 * Checks that a player's profile survives being stored in "data1.usr" and loaded again, also when
 * the file is damaged, is no regular file, cannot be written or is being written as the process
 * dies. Most tests change a myUser, then build another for the same slot or read the raw bytes, so
 * that they see the file and not the object in memory. Obstructed and interrupted saves run in a
 * forked child, which keeps limits, lost rights and kills away from the test process.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "io/Files.h"
#include "services/myNotyfMgr.h"
#include "support/GameTest.h"

namespace floe {
namespace {

class ProfileTest : public GameTest {
protected:
    ProfileTest() { launch(); }

    std::string storedBytes() const {
        return readFile(data / "data1.usr", kLargestProfileFile).value();
    }
};

TEST_F(ProfileTest, ProgressComesBackAndAnEmptySlotHasNone) {
    myUser saved(1, "Пингвинё");
    saved.levels[0].setFish(2);
    saved.levels[0].setScore(85);
    // The lower score that follows must not replace this one: 85 is expected back.
    saved.levels[0].setScore(40);
    saved.levels[21].setFish(3);
    saved.getAchivement("ID_EAT")->addPoints(7);
    saved.getAchivement("ID_ICE")->addPoint();
    saved.openLevel(21);
    // Nothing here calls save(); the setters themselves have to get the progress into the file.
    saved.setMapScreen(1);

    const auto loaded = myUser::userViaIndex(1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name, "Пингвинё");
    EXPECT_EQ(loaded->mapScreen, 1U);
    EXPECT_EQ(loaded->getScore(), 85);
    EXPECT_EQ(loaded->getWinterFishCount(), 2);
    // Level 21 lies beyond the winter levels, so its 3 fish count here, 2 + 3 = 5, but not in the
    // winter sum above.
    EXPECT_EQ(loaded->getFishCount(), 5);
    EXPECT_EQ(loaded->getAchivement("ID_EAT")->points, 7);
    EXPECT_TRUE(loaded->getAchivement("ID_ICE")->achieved);
    // Seven points for one achievement and a single point for the other queue one notice between
    // them, and loading adds none.
    EXPECT_EQ(myNotyfMgr::getInstance()->getQueue().size(), 1U);
    EXPECT_FALSE(myUser::userViaIndex(2));
}

TEST_F(ProfileTest, UnlockNameWorksInTheThirdSlotOnly) {
    EXPECT_EQ(myUser(1, "zorvu").getFishCount(), 0);
    const myUser created(3, "zorvu");
    // Read back from the slot without a save(), so creating the profile must have stored the
    // unlocked progress.
    const myUser loaded(3);
    EXPECT_EQ(loaded.getFishCount(), 180);
    EXPECT_EQ(loaded.getScore(), 60000);
    EXPECT_EQ(std::ranges::count(loaded.achievements, true, &myAchivement::achieved), 32);
}

TEST_F(ProfileTest, DamagedFileIsCopiedBeforeItIsOverwritten) {
    expectMissing();
    const std::string whole = writeProfileFile(
        {.levels = {{7, true, 50, 1, "none"}}, .achievements = {{"ID_FUTURE", 1}}});
    // Two different cuts show that the second copy gets a name of its own and leaves the first
    // alone. Both cuts keep level 7, whose 50 points must survive the salvage.
    for (const auto& [length, copy] :
         {std::pair{30, "data1.usr.damaged"}, {31, "data1.usr.damaged2"}}) {
        data.write("data1.usr", whole.substr(0, length));
        myUser salvaged(1);
        salvaged.save();
        EXPECT_EQ(readFile(data / copy, kLargestProfileFile), whole.substr(0, length));
        EXPECT_EQ(myUser(1).getScore(), 50);
    }

    data.write("data1.usr", whole);
    myUser(1).save();
    EXPECT_FALSE(fileExists(data / "data1.usr.damaged3")) << "an unknown achievement is no damage";
}

TEST_F(ProfileTest, OneThatIsNoFileOrTooLongIsKeptAsideUnread) {
    expectMissing();
    namespace fs = std::filesystem;
    const std::string profile = data / "data1.usr";
    std::string padded = writeProfileFile({.levels = {{0, true, 50, 1, "none"}}, .name = "Ann"});
    // One byte over the limit. The content in front is sound and holds 50 points, yet the score
    // expected below is 0, since nothing is taken from such a file.
    padded.resize(kLargestProfileFile + 1);
    const struct {
        const char* what;
        std::function<void()> make;
        std::function<bool(const fs::path&)> kept;
    } cases[] = {
        {"too long", [&] { data.write("data1.usr", padded); },
         [&](auto& copy) { return fs::file_size(copy) == padded.size(); }},
        {"a pipe", [&] { mkfifo(profile.c_str(), 0600); },
         [](auto& copy) { return fs::is_fifo(copy); }},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", profile); },
         [](auto& copy) { return fs::is_symlink(copy); }},
    };
    // Opening a pipe without a writer for reading would normally block, and /dev/zero has no end,
    // so a load that simply read the path would hang.
    for (const auto& [what, make, kept] : cases) {
        SCOPED_TRACE(what);
        // A copy left by the round before would take the name checked below, and mkfifo and
        // create_symlink need the profile's path free.
        fs::remove(data / "data1.usr.damaged");
        fs::remove(profile);
        make();
        forgetMissing();
        ::testing::internal::CaptureStderr();
        const auto user = myUser::userViaIndex(1);
        ASSERT_TRUE(user);
        EXPECT_EQ(user->getScore(), 0);
        // Inside the capture, so loading and the first save together may print just one line.
        user->openLevel(2);
        EXPECT_THAT(::testing::internal::GetCapturedStderr(),
                    ::testing::MatchesRegex("[^\n]*data1.usr: damaged profile: [^\n]*\n"));
        EXPECT_TRUE(kept(data / "data1.usr.damaged"));
        EXPECT_EQ(readProfileFile(storedBytes()).damage, "");
        EXPECT_TRUE(myUser(1).levels[2].open);
    }
}

TEST_F(ProfileTest, OneThatIsALinkIsSavedWhereItLeads) {
    const TemporaryFolder synced;
    const std::string profile = data / "data1.usr";
    myUser(1, "Ann").save();
    std::filesystem::rename(profile, synced / "data1.usr");
    // Replacing the path itself on saving would turn the link into a plain file and leave the one
    // in the other folder out of date.
    std::filesystem::create_symlink(synced / "data1.usr", profile);
    myUser(1).openLevel(2);
    EXPECT_TRUE(std::filesystem::is_symlink(profile));
    EXPECT_TRUE(myUser(1).levels[2].open);
    const FileBytes stored = readFile(synced / "data1.usr", kLargestProfileFile);
    ASSERT_TRUE(stored);
    const auto levels = readProfileFile(*stored).content.levels;
    EXPECT_TRUE(
        std::ranges::any_of(levels, [](auto& level) { return level.index == 2 && level.open; }));
    EXPECT_EQ(readProfileFile(*stored).content.name, "Ann");
}

TEST_F(ProfileTest, FullDiskOrReadOnlyFolderLeavesTheOldFileAndOneLine) {
    myUser profile(1, "Ann");
    const std::string before = storedBytes();
    const auto fillDisk = [] {
        // A write that would pass 200 bytes raises SIGXFSZ, which by default ends the process;
        // hence the check below that the child exited by itself.
        const rlimit limit{200, 200};
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
    const auto lockFolder = [&] {
        std::filesystem::permissions(data.path(), std::filesystem::perms(0555));
        constexpr uid_t kNobody = 65534;
        // Root is not bound by the folder's permission bits, so the child gives up that identity
        // first. If this fails, no save is tried, no line is printed and the test fails.
        return geteuid() != 0 || seteuid(kNobody) == 0;
    };
    for (const auto& obstruct : std::vector<std::function<bool()>>{fillDisk, lockFolder}) {
        ::testing::internal::CaptureStderr();
        if (fork() == 0) {
            if (obstruct()) profile.openLevel(1);
            // Leaves without running destructors or exit handlers, which belong to the parent.
            _exit(0);
        }
        int status = 0;
        wait(&status);
        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_THAT(::testing::internal::GetCapturedStderr(),
                    ::testing::MatchesRegex("[^\n]*cannot save[^\n]*\n"));
        EXPECT_EQ(storedBytes(), before);
    }
    // The child changed the folder on disk, which outlasts it, so the parent has to undo that.
    std::filesystem::permissions(data.path(), std::filesystem::perms::owner_all);
}

TEST_F(ProfileTest, KillInTheMiddleOfSavingLeavesTheOldOrTheNewFile) {
    myUser profile(1, "Ann");
    const std::string first = storedBytes();
    profile.setMapScreen(1);
    const std::string second = storedBytes();
    const char* asked = std::getenv("FLOEGLIDE_KILLS");
    std::minstd_rand random;
    for (int kills = asked ? std::atoi(asked) : 50; kills > 0; --kills) {
        const pid_t saver = fork();
        // With -1 as its target, kill() below would signal every process it is permitted to reach.
        ASSERT_NE(saver, -1);
        if (saver == 0) {
            // Switches between pages 0 and 1 until killed, so the file keeps changing between the
            // two known contents.
            for (unsigned page = 0;; page ^= 1) profile.setMapScreen(page);
        }
        // Waits 1000 to 5999 microseconds, so that the kills land at varying points of a save.
        usleep(1000 + random() % 5000);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        // The child has been reaped by now, so nothing is writing while the file is read.
        ASSERT_THAT(storedBytes(), ::testing::AnyOf(first, second));
    }
    // What a save cut short left goes when the game next takes the folder.
    launch();
    for (const auto& entry : std::filesystem::directory_iterator(data.path()))
        EXPECT_THAT(entry.path().filename().string(), ::testing::Not(::testing::HasSubstr(".new")));
}

}  // namespace
}  // namespace floe
