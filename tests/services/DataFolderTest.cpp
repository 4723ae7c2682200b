// The data folder as players' desktops treat it, with real games in processes of their own.

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "formats/ProfileFile.h"
#include "io/Files.h"
#include "support/GameTest.h"

namespace floe {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

constexpr uid_t kNobody = 65534;

/// A driver playing a script, in a process of its own. With "-" for a script, it plays what `say`
/// gives it, and ends once `finish` closes its input.
class DriverRun {
public:
    /// `fileSizeLimit`, if not zero, is set as `ulimit -f` sets it; `folder` is the one it starts
    /// in.
    DriverRun(const std::string& data, const std::string& script, rlim_t fileSizeLimit = 0,
              const fs::path& folder = {}) {
        // Three pipes join the test to the driver: one for its errors, one for its input and one
        // for its output. The test keeps the opposite end of each.
        std::array<int, 2> errors{}, input{}, output{};
        // Each end stays with its own driver, so that its input ends when the test closes it.
        for (auto* ends : {&errors, &input, &output}) EXPECT_EQ(pipe2(ends->data(), O_CLOEXEC), 0);
        process_ = fork();
        if (process_ != 0) {
            // The driver's ends are closed on this side. A writing end kept open here would stop
            // the reads in `finish` and `play` from ever seeing the end of the stream.
            close(errors[1]);
            close(input[0]);
            close(output[1]);
            errors_ = errors[0];
            input_ = input[1];
            output_ = output[0];
            return;
        }
        // The copies that dup2 makes do not carry the close-on-exec flag, so just these three
        // streams survive into the driver.
        dup2(errors[1], STDERR_FILENO);
        dup2(input[0], STDIN_FILENO);
        // When a script comes from a file nobody reads the output while it plays, and a pipe that
        // filled up would block the driver. It goes to /dev/null instead.
        dup2(script == "-" ? output[1] : open("/dev/null", O_WRONLY), STDOUT_FILENO);
        if (fileSizeLimit != 0) {
            // Set after the fork, so the limit binds the driver and not the test. The hard limit
            // is lowered too, and the driver cannot raise it again.
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        // A failure here or in execl cannot be reported by an expectation, as this is the child.
        // It shows up as the exit status that `finish` puts into its report.
        if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
        // A driver that hangs is stopped after 300 seconds, and killed 10 seconds later if it does
        // not obey, so the test's waits come to an end. The process waited for is `timeout`, which
        // passes on the driver's own exit status.
        execl("/usr/bin/timeout", "timeout", "-k", "10", "300", FLOEGLIDE_DRIVE, "--resources",
              FLOEGLIDE_RESOURCES, "--data-dir", data.c_str(), script.c_str(), nullptr);
        _exit(127);
    }
    DriverRun(const DriverRun&) = delete;
    DriverRun& operator=(const DriverRun&) = delete;
    ~DriverRun() {
        // `finish` leaves -1 behind, so a run that was finished by hand is not finished again.
        if (errors_ >= 0) finish();
    }

    /// Has it play these lines, and waits for the line that the last of them, `state`, prints.
    std::string play(const std::string& commands) {
        // A driver that ended early fails the test, and does not end it.
        std::signal(SIGPIPE, SIG_IGN);
        EXPECT_EQ(write(input_, commands.data(), commands.size()),
                  static_cast<ssize_t>(commands.size()));
        std::string line;
        // Reads one byte at a time so as to take nothing beyond the line break; what follows stays
        // in the pipe for the next call. If the driver ends first, whatever came so far is
        // returned.
        for (char next = 0; read(output_, &next, 1) == 1 && next != '\n';) line += next;
        return line;
    }

    bool hasEnded() {
        // waitpid gives 0 while the process runs and its id once, when it has ended. The answer
        // must be remembered, as a process that was collected cannot be waited for a second time.
        return ended_ || (ended_ = waitpid(process_, &status_, WNOHANG) == process_);
    }

    /// Its standard error, once it has ended well; a report of its end otherwise.
    std::string finish() {
        // The order counts. Closing the input lets a driver that reads it come to its end; reading
        // the errors until they stop keeps it from blocking on a full pipe; only then can the wait
        // be sure to return.
        close(std::exchange(input_, -1));
        std::string errors;
        std::array<char, 4096> block{};
        for (ssize_t count; (count = read(errors_, block.data(), block.size())) > 0;)
            errors.append(block.data(), static_cast<std::size_t>(count));
        close(std::exchange(errors_, -1));
        close(std::exchange(output_, -1));
        if (!ended_) waitpid(process_, &status_, 0);
        ended_ = true;
        const bool well = WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
        return well ? errors : "ended with status " + std::to_string(status_) + ": " + errors;
    }

private:
    pid_t process_ = -1;
    int errors_ = -1;
    int input_ = -1;
    int output_ = -1;
    int status_ = 0;
    bool ended_ = false;
};

/// Lets each level of the range be won, in turn.
std::string winning(int first, int last) {
    std::string script;
    for (int index = first; index <= last; ++index)
        script += "level " + std::to_string(index) + "\nsolve\n";
    return script;
}

std::string contentOf(const std::string& path) {
    // A file that cannot be read counts as empty, and size is no obstacle.
    return readFile(path, SIZE_MAX).value_or("");
}

std::string refusal(const std::string& folder) {
    // The driver's whole error output is compared with this, so a second notice or any other
    // complaint fails the test too.
    return "floeglide: another game holds " + folder + ": this one plays on, but saves nothing\n";
}

/// Level `index` as the profile in `data` keeps it, or none.
std::optional<ProfileFile::Level> storedLevel(const fs::path& data, int index) {
    const ProfileFile stored = readProfileFile(contentOf(data / "data1.usr")).content;
    const auto found = std::ranges::find(stored.levels, index, &ProfileFile::Level::index);
    return found != stored.levels.end() ? std::optional(*found) : std::nullopt;
}

TEST(DataFolder, ASecondGameOnItSaysSoOnceAndSavesNothing) {
    const TemporaryFolder scratch;
    const TemporaryFolder data;
    // The two games win levels that do not overlap, so a score on any of 40 to 51 could have come
    // from the second game only.
    scratch.write("winter", winning(0, 11));
    // It tells its player so, who must press the button to play on.
    scratch.write("tropic", "press-text NOT_SAVING_OK\n" + winning(40, 51));
    const std::string profile = data / "data1.usr";

    DriverRun first(data.path(), scratch / "winter");
    // The profile's appearance shows that the first game is up and saving, and so has the folder,
    // before the second starts. Should the first end early, the loop ends too.
    while (!fileExists(profile) && !first.hasEnded())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    DriverRun second(data.path(), scratch / "tropic");
    // Whatever moment a kill chose, it would leave a whole profile.
    std::string damage;
    // Reads the profile over and over while the first game saves it. Each look must find a
    // complete file; the first that does not ends the loop and is reported with the number of
    // looks before it.
    for (int looks = 0; !first.hasEnded() && damage.empty(); ++looks) {
        const FileBytes bytes = readFile(profile, kLargestProfileFile);
        damage = bytes ? readProfileFile(*bytes).damage : bytes.error;
        if (!damage.empty()) damage += " after " + std::to_string(looks) + " looks";
    }
    EXPECT_EQ(damage, "");
    EXPECT_EQ(first.finish(), "");
    EXPECT_EQ(second.finish(), refusal(data.path()));
    const ProfileFile stored = readProfileFile(contentOf(profile)).content;
    const auto scoreOf = [&](int index) {
        const auto found = std::ranges::find(stored.levels, index, &ProfileFile::Level::index);
        return found != stored.levels.end() ? found->score : 0;
    };
    for (int index = 0; index <= 11; ++index) EXPECT_GT(scoreOf(index), 0) << index;
    // A level that the profile does not list counts as a score of 0.
    for (int index = 40; index <= 51; ++index) EXPECT_EQ(scoreOf(index), 0) << index;
}

TEST(DataFolder, ASecondGameIsRefusedHoweverItNamesTheFolder) {
    const TemporaryFolder scratch;
    const TemporaryFolder data;
    fs::create_directory(data / "sub");
    fs::create_directory(scratch / "elsewhere");
    fs::create_symlink(data.path(), scratch / "link");
    scratch.write("level 2", winning(2, 2));
    const fs::path& absolute = data.path();
    // Different spellings of one folder: relative, with doubled or trailing slashes, through a
    // subfolder and through a link. `startsIn` is the folder that the second game is started in,
    // and the refusal has to repeat the name just as it was given.
    const struct {
        fs::path startsIn;
        std::string named;
    } cases[] = {
        {absolute, "."},
        {absolute, "./"},
        {absolute, "sub/.."},
        {"/", "/" + absolute.string()},
        {"/", absolute.parent_path().string() + "//" + absolute.filename().string()},
        {"/", absolute.string() + "/"},
        {scratch.path(), "link"},
        {scratch / "elsewhere", fs::relative(absolute, scratch / "elsewhere")},
    };

    DriverRun first(absolute, "-");
    // The first game takes its commands from the test and so stays alive, holding the folder,
    // until `finish`. The answer to `state` arrives only after both levels have been played, which
    // makes the profile read next a settled one.
    EXPECT_THAT(first.play(winning(0, 1) + "state\n"), HasSubstr(R"("level":1,"gameState":2)"));
    const std::string won = contentOf(data / "data1.usr");
    for (const auto& [startsIn, named] : cases) {
        SCOPED_TRACE(startsIn.string() + " " + named);
        EXPECT_EQ(DriverRun(named, scratch / "level 2", 0, startsIn).finish(), refusal(named));
        EXPECT_TRUE(contentOf(data / "data1.usr") == won) << "saved over";
    }
    // Moved while the first game plays, it is still the folder that the first holds.
    const fs::path moved = scratch / "moved";
    // Renaming works only within one file system, so both temporary folders have to be on the same
    // one. The folder gets its old name back before the profile is read by it.
    fs::rename(absolute, moved);
    EXPECT_EQ(DriverRun(moved, scratch / "level 2").finish(), refusal(moved));
    fs::rename(moved, absolute);
    EXPECT_TRUE(contentOf(data / "data1.usr") == won) << "saved over";
    EXPECT_EQ(first.finish(), "");
    const auto level = storedLevel(absolute, 1);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->score, 250);
    EXPECT_EQ(level->fish, 3);
    // The level may be missing or listed without a score; both mean that the second game's win was
    // not stored.
    EXPECT_EQ(storedLevel(absolute, 2).value_or(ProfileFile::Level{}).score, 0);
}

TEST(DataFolder, NothingAtTheLockFilesNameLetsASecondGameSave) {
    const TemporaryFolder scratch;
    scratch.write("file", "");
    scratch.write("level 1", winning(1, 1));
    // `before` prepares the lock file's name ahead of the first game, and `during` disturbs it
    // once that game is playing. An empty function means that there is nothing to do at that
    // moment.
    const struct {
        const char* what;
        std::function<void(const fs::path&)> before, during;
    } cases[] = {
        {"a folder", [](auto& lock) { fs::create_directory(lock); }, {}},
        {"a link to a file", [&](auto& lock) { fs::create_symlink(scratch / "file", lock); }, {}},
        {"a link to nothing", [&](auto& lock) { fs::create_symlink(scratch / "none", lock); }, {}},
        {"deleted as the first plays", {}, [](auto& lock) { fs::remove_all(lock); }},
    };
    for (const auto& [what, before, during] : cases) {
        SCOPED_TRACE(what);
        const TemporaryFolder data;
        const fs::path lock = data / "instance.lock";
        if (before) before(lock);
        DriverRun first(data.path(), "-");
        // Waiting for this answer makes sure that the first game holds the folder, with level 0
        // won, before its lock file is touched or the second game starts.
        EXPECT_THAT(first.play(winning(0, 0) + "state\n"), HasSubstr(R"("gameState":2)"));
        if (during) during(lock);
        EXPECT_EQ(DriverRun(data.path(), scratch / "level 1").finish(), refusal(data.path()));
        EXPECT_EQ(first.finish(), "");
        EXPECT_GT(storedLevel(data.path(), 0).value_or(ProfileFile::Level{}).score, 0);
        EXPECT_EQ(storedLevel(data.path(), 1).value_or(ProfileFile::Level{}).score, 0);
    }
}

TEST(DataFolder, ASaveBeyondTheLimitOnFileSizesFailsAsOnAFullDisk) {
    const TemporaryFolder scratch;
    const TemporaryFolder data;
    // The first profile fits, and one with several more levels won does not.
    constexpr rlim_t kLimit = 700;
    scratch.write("script", winning(0, 9));
    const std::string profile = data / "data1.usr";
    // The second round starts from the profile that the first left near the limit, so it also
    // shows that the last good save can be loaded and played on from.
    for (const char* launch : {"first", "next"}) {
        SCOPED_TRACE(launch);
        // Going over the limit raises SIGXFSZ, which ends a process by default. `finish` would
        // then report a status and the pattern would not match, so a match means that the game
        // played on to the end of its script.
        EXPECT_THAT(DriverRun(data.path(), scratch / "script", kLimit).finish(),
                    MatchesRegex("(floeglide: cannot save " + profile + ": File too large\n)+"));
        // The last save that fitted.
        const std::string stored = contentOf(profile);
        EXPECT_LE(stored.size(), kLimit);
        EXPECT_EQ(readProfileFile(stored).damage, "");
        // More than one level shows that saves did succeed before the limit was met.
        EXPECT_TRUE(readProfileFile(stored).content.levels.size() > 1);
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data.path()))
        names.push_back(entry.path().filename());
    // The list is exact: a half-written file left by a failed save would appear in it, and so
    // would a lock file that outlived the game.
    EXPECT_THAT(names, ::testing::UnorderedElementsAre("data1.usr", "settings.plist"));
}

/// Sets the variables for as long as it lives; an empty value unsets one.
class Environment {
public:
    // The old value is copied before the variable is set, as the pointer from getenv may not
    // outlast the change. A variable that was unset is kept as nullopt, apart from one that was
    // empty. Name each variable once: restoring goes forwards, so with a name given twice the
    // first of the new values would remain.
    explicit Environment(std::initializer_list<std::pair<const char*, std::string>> values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name);
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            value.empty() ? unsetenv(name) : setenv(name, value.c_str(), 1);
        }
    }
    ~Environment() {
        for (const auto& [name, value] : saved_)
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(DataFolder, IsUnderTheUsersHomeWhateverFolderTheGameStartsIn) {
    // The home in the system's user database is what must be used when HOME is empty or not
    // absolute. A relative XDG_DATA_HOME is passed over in the same way, so none of the results
    // depends on the folder the game starts in.
    const std::string home = getpwuid(getuid())->pw_dir;
    const struct {
        std::string dataHome, home, expected;
    } cases[] = {
        {"", "", home + "/.local/share/floeglide"},
        {"", "elsewhere", home + "/.local/share/floeglide"},
        {"", "/other", "/other/.local/share/floeglide"},
        {"relative", "/other", "/other/.local/share/floeglide"},
        {"/data", "", "/data/floeglide"},
    };
    for (const auto& [dataHome, homeVariable, expected] : cases) {
        const Environment set{{"XDG_DATA_HOME", dataHome}, {"HOME", homeVariable}};
        EXPECT_EQ(defaultDataDir(), expected) << dataHome << " " << homeVariable;
    }
}

TEST(DataFolder, ThatCannotBeMadeIsReportedWithItsReason) {
    const TemporaryFolder data;
    // The child may go on as another user, who has to be able to pass through this folder to reach
    // the two parents inside it.
    fs::permissions(data.path(), fs::perms(0755));
    data.write("file", "");
    fs::create_directory(data / "locked");
    // Without the right to write, nothing can be created in here, while the other parent fails
    // because it is a plain file.
    fs::permissions(data / "locked", fs::perms(0555));
    for (const auto& [parent, reason] :
         {std::pair{"file", "Not a directory"}, {"locked", "Permission denied"}}) {
        HostOptions options;
        options.dataDir = data.path() / parent / "floeglide";
        ::testing::internal::CaptureStderr();
        // The rights are given up in a child, so the test program keeps its own. The captured
        // stream is shared across the fork, and the child leaves by _exit so as not to run on into
        // the other tests.
        if (fork() == 0) {
            // Nothing stops the superuser.
            if (geteuid() == 0 && seteuid(kNobody) != 0) _exit(1);
            options.announce();
            _exit(0);
        }
        // The child must be done before the capture is read, or its message might not be there
        // yet.
        wait(nullptr);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "floeglide: cannot make " + options.dataDir + ": " + reason + "\n");
    }
}

TEST(DataFolder, LanguageIsTheLocalesAndLANGUAGECountsOutsideTheCLocaleOnly) {
    const struct {
        std::string all, lang, language;
        Language expected;
    } cases[] = {
        {"", "ru_RU.UTF-8", "", Language::Russian},
        {"", "ru_RU.UTF-8", "en", Language::English},
        {"", "en_GB.UTF-8", "ru:en", Language::Russian},
        // The first of the list that the game has, as gettext takes it.
        {"", "en_US.UTF-8", "de:ru", Language::Russian},
        {"", "ru_RU.UTF-8", "fr:ru", Language::Russian},
        {"", "ru_RU.UTF-8", "de:en_GB:ru", Language::English},
        {"", "ru_RU.UTF-8", "de:fr", Language::English},
        {"", "ru_RU.UTF-8", "rue:en", Language::English},
        {"", "en_GB.UTF-8", "C:ru", Language::English},
        {"", "ru_RU.UTF-8", ":ru", Language::Russian},
        {"", "C", "ru", Language::English},
        {"POSIX", "ru_RU.UTF-8", "ru", Language::English},
        {"C.UTF-8", "", "ru", Language::English},
        {"", "", "ru", Language::English},
    };
    // LC_ALL beats LANG, so POSIX there gives English although LANG is Russian. With LANG in
    // Russian, "de:ru" style lists are searched in order: "fr:ru" passes over French, and "de:fr"
    // has nothing to offer and ends in English, not in the locale's Russian. Codes must match
    // whole, so "rue" is not Russian, and an empty entry is skipped.
    for (const auto& [all, lang, language, expected] : cases) {
        // LC_MESSAGES is unset as well, so that the setting of whoever runs the tests cannot
        // decide a case.
        const Environment set{
            {"LC_ALL", all}, {"LC_MESSAGES", ""}, {"LANG", lang}, {"LANGUAGE", language}};
        HostOptions options;
        std::array<const char*, 3> arguments = {"floeglide", "--resources", FLOEGLIDE_RESOURCES};
        EXPECT_EQ(options.parse(arguments.size(), const_cast<char**>(arguments.data()), ""),
                  std::nullopt);
        EXPECT_EQ(options.language, expected) << all << " " << lang << " " << language;
    }
}

}  // namespace
}  // namespace floe
