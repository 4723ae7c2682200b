#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>

#include "io/Files.h"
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
    fs::create_symlink("/dev/zero", folder / "zero");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_directory(folder / "folder");
    const struct {
        const char* name;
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
        EXPECT_EQ(read.error.empty(), fault == FileBytes::none) << name << ": " << read.error;
    }
}

TEST(Files, TwoProcessesSavingOneFileLeaveItWhole) {
    const TemporaryFolder folder;
    const std::string path = folder / "file";
    const std::array versions = {std::string(3000, 'a'), std::string(1000, 'b')};
    std::vector<pid_t> savers;
    for (const std::string& bytes : versions) {
        savers.push_back(fork());
        if (savers.back() == 0) {
            bool saved = true;
            for (int time = 0; time < 200; ++time) saved = writeFileSafely(path, bytes) && saved;
            _exit(saved ? 0 : 1);
        }
    }
    std::string mixed;
    for (const pid_t saver : savers) {
        int status = 0;
        while (waitpid(saver, &status, WNOHANG) == 0) {
            const auto bytes = readFile(path, SIZE_MAX);
            if (bytes && *bytes != versions[0] && *bytes != versions[1]) mixed = *bytes;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
    EXPECT_EQ(mixed.size(), 0U);
    EXPECT_THAT(readFile(path, SIZE_MAX).value(), AnyOf(versions[0], versions[1]));
}

TEST(Settings, ADamagedFileIsKeptAsideBeforeItIsSavedOver) {
    const TemporaryFolder folder;
    Settings(folder / "s").setFlag("music", false);
    const std::string cut = readFile(folder / "s", kLargestPropertyList)->substr(0, 200);
    folder.write("s", cut);
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    folder.write("large", "");
    fs::resize_file(folder / "large", Settings::kLargest + 1);
    for (const char* name : {"s", "pipe", "large"}) {
        ::testing::internal::CaptureStderr();
        Settings settings(folder / name);
        EXPECT_TRUE(settings.getFlag("music", true));
        settings.setFlag("sound", false);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_THAT(said,
                    MatchesRegex("[^\n]*" + std::string(name) + ": damaged settings[^\n]*\n"));
        // Refused unread, not read and found malformed.
        if (name == std::string("large")) {
            EXPECT_THAT(said, HasSubstr("larger than"));
        }
        EXPECT_FALSE(Settings(folder / name).getFlag("sound", true));
    }
    EXPECT_EQ(readFile(folder / "s.damaged", kLargestPropertyList), cut);
    EXPECT_TRUE(fs::is_fifo(folder / "pipe.damaged"));
    EXPECT_EQ(fs::file_size(folder / "large.damaged"), Settings::kLargest + 1);
}

}  // namespace
}  // namespace floe
