#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "scene/Sprite.h"
#include "support/EngineTest.h"

namespace floe {
namespace {

using ::testing::HasSubstr;

class TextureTest : public EngineTest {
protected:
    /// What loading the file prints, which it must put on show as a stand-in.
    std::string standIn(const std::string& name, std::optional<Size> named, Size size) {
        ::testing::internal::CaptureStderr();
        const auto sprite = Sprite::fromFile(name, named);
        scene().add(sprite)->setPosition({50, 50});
        EXPECT_EQ(sprite->getSize(), size);
        EXPECT_TRUE(sprite->getFrame()->texture->isStandIn());
        EXPECT_EQ(pixel(50, 50), kBackground);
        sprite->remove();
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(TextureTest, FileThatHoldsNoPictureIsReportedAndStandsInAsAMissingOne) {
    writeImage("whole.png", kRedFill, kRedFill);
    for (const std::string named : {"", "named-"}) {
        // Opened, none of them would give an end of file, or not soon.
        ASSERT_EQ(::mkfifo((folder / (named + "pipe.png")).c_str(), 0600), 0);
        std::filesystem::create_symlink("/dev/zero", folder / (named + "zeros.png"));
        std::filesystem::create_directory(folder / (named + "folder.png"));
        // A whole picture and then nothing, as large as no picture's file could be.
        std::filesystem::copy_file(folder / "whole.png", folder / (named + "vast.png"));
        std::filesystem::resize_file(folder / (named + "vast.png"), std::uintmax_t{3} << 30);
    }
    for (const char* kind : {"vast.png", "zeros.png", "folder.png", "pipe.png"}) {
        for (const std::optional<Size> named :
             {std::optional<Size>{}, std::optional{Size{30, 12}}}) {
            const std::string name = (named ? "named-" : "") + std::string(kind);
            SCOPED_TRACE(name);
            const std::string printed = standIn(name, named, named.value_or(Size{1, 1}));
            EXPECT_THAT(printed, HasSubstr(name));
            EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
        }
    }
}

}  // namespace
}  // namespace floe
