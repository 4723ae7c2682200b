#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

#include "io/Files.h"
#include "support/EngineTest.h"

namespace floe {
namespace {

namespace fs = std::filesystem;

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

}  // namespace
}  // namespace floe
