// The data folder as players' desktops treat it, with real games in processes of their own.

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <thread>

#include "formats/ProfileFile.h"
#include "io/Files.h"
#include "support/GameTest.h"

namespace floe {
namespace {

namespace fs = std::filesystem;
using ::testing::MatchesRegex;

constexpr uid_t kNobody = 65534;

/// A driver playing a script, in a process of its own.
class DriverRun {
public:
    /// `fileSizeLimit`, if not zero, is set as `ulimit -f` sets it.
    DriverRun(const fs::path& data, const std::string& script, rlim_t fileSizeLimit = 0) {
        std::array<int, 2> pipe{};
        EXPECT_EQ(::pipe(pipe.data()), 0);
        process_ = fork();
        if (process_ != 0) {
            close(pipe[1]);
            errors_ = pipe[0];
            return;
        }
        dup2(pipe[1], STDERR_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        if (fileSizeLimit != 0) {
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execl(FLOEGLIDE_DRIVE, FLOEGLIDE_DRIVE, "--resources", FLOEGLIDE_RESOURCES, "--data-dir",
              data.c_str(), script.c_str(), nullptr);
        _exit(127);
    }

    bool hasEnded() {
        return ended_ || (ended_ = waitpid(process_, &status_, WNOHANG) == process_);
    }

    /// Its standard error, once it has ended well; a report of its end otherwise.
    std::string finish() {
        std::string errors;
        std::array<char, 4096> block{};
        for (ssize_t count; (count = read(errors_, block.data(), block.size())) > 0;)
            errors.append(block.data(), static_cast<std::size_t>(count));
        close(errors_);
        if (!ended_) waitpid(process_, &status_, 0);
        const bool well = WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
        return well ? errors : "ended with status " + std::to_string(status_) + ": " + errors;
    }

private:
    pid_t process_ = -1;
    int errors_ = -1;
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
    return readFile(path, SIZE_MAX).value_or("");
}

TEST(DataFolder, ASecondGameOnItSaysSoOnceAndSavesNothing) {
    const TemporaryFolder scratch;
    const TemporaryFolder data;
    scratch.write("winter", winning(0, 11));
    // It tells its player so, who must press the button to play on.
    scratch.write("tropic", "press-text NOT_SAVING_OK\n" + winning(40, 51));
    const std::string profile = data / "data1.usr";

    DriverRun first(data.path(), scratch / "winter");
    while (!fileExists(profile) && !first.hasEnded())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    DriverRun second(data.path(), scratch / "tropic");
    // Whatever moment a kill chose, it would leave a whole profile.
    std::string damage;
    for (int looks = 0; !first.hasEnded() && damage.empty(); ++looks) {
        const FileBytes bytes = readFile(profile, kLargestProfileFile);
        damage = bytes ? readProfileFile(*bytes).damage : bytes.error;
        if (!damage.empty()) damage += " after " + std::to_string(looks) + " looks";
    }
    EXPECT_EQ(damage, "");
    EXPECT_EQ(first.finish(), "");
    EXPECT_EQ(second.finish(), "floeglide: another game holds " + data.path().string() +
                                   ": this one plays on, but saves nothing\n");
    const ProfileFile stored = readProfileFile(contentOf(profile)).content;
    const auto scoreOf = [&](int index) {
        const auto found = std::ranges::find(stored.levels, index, &ProfileFile::Level::index);
        return found != stored.levels.end() ? found->score : 0;
    };
    for (int index = 0; index <= 11; ++index) EXPECT_GT(scoreOf(index), 0) << index;
    for (int index = 40; index <= 51; ++index) EXPECT_EQ(scoreOf(index), 0) << index;
}

TEST(DataFolder, ASaveBeyondTheLimitOnFileSizesFailsAsOnAFullDisk) {
    const TemporaryFolder scratch;
    const TemporaryFolder data;
    // The first profile fits, and one with several more levels won does not.
    constexpr rlim_t kLimit = 700;
    scratch.write("script", winning(0, 9));
    const std::string profile = data / "data1.usr";
    for (const char* launch : {"first", "next"}) {
        SCOPED_TRACE(launch);
        EXPECT_THAT(DriverRun(data.path(), scratch / "script", kLimit).finish(),
                    MatchesRegex("(floeglide: cannot save " + profile + ": File too large\n)+"));
        // The last save that fitted.
        const std::string stored = contentOf(profile);
        EXPECT_LE(stored.size(), kLimit);
        EXPECT_EQ(readProfileFile(stored).damage, "");
        EXPECT_TRUE(readProfileFile(stored).content.levels.size() > 1);
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data.path()))
        names.push_back(entry.path().filename());
    EXPECT_THAT(names,
                ::testing::UnorderedElementsAre("data1.usr", "settings.plist", "instance.lock"));
}

/// Sets the variables for as long as it lives; an empty value unsets one.
class Environment {
public:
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
    fs::permissions(data.path(), fs::perms(0755));
    data.write("file", "");
    fs::create_directory(data / "locked");
    fs::permissions(data / "locked", fs::perms(0555));
    for (const auto& [parent, reason] :
         {std::pair{"file", "Not a directory"}, {"locked", "Permission denied"}}) {
        HostOptions options;
        options.dataDir = data.path() / parent / "floeglide";
        ::testing::internal::CaptureStderr();
        if (fork() == 0) {
            // Nothing stops the superuser.
            if (geteuid() == 0 && seteuid(kNobody) != 0) _exit(1);
            options.announce();
            _exit(0);
        }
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
        {"", "C", "ru", Language::English},
        {"POSIX", "ru_RU.UTF-8", "ru", Language::English},
        {"C.UTF-8", "", "ru", Language::English},
        {"", "", "ru", Language::English},
    };
    for (const auto& [all, lang, language, expected] : cases) {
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
