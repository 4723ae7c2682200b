// The data folder as players' desktops treat it, with real games in processes of their own.

#include <fcntl.h>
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

/// A driver playing a script, in a process of its own.
class DriverRun {
public:
    DriverRun(const fs::path& data, const std::string& script) {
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
    scratch.write("tropic", winning(40, 51));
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

}  // namespace
}  // namespace floe
