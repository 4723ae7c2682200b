#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "core/Report.h"
#include "io/Files.h"
#include "io/PropertyList.h"
#include "io/Settings.h"
#include "render/FrameCache.h"
#include "scene/ParticleSystem.h"
#include "support/EngineTest.h"

namespace floe {
namespace {

using ::testing::HasSubstr;

std::string repeated(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

constexpr const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";

std::string nestedXml(int depth, const std::string& inside = "") {
    return std::string(kHeader) + repeated("<array>" + inside, depth) +
           repeated("</array>", depth) + "</plist>\n";
}

TEST(PropertyListTest, ListNestedFarDeeperThanOursIsMalformed) {
    for (const std::string& shallow : {nestedXml(20)}) {
        const auto list = PropertyList::parse(shallow);
        ASSERT_TRUE(list) << shallow.substr(0, 8);
        int depth = 1;
        for (const PropertyList* inner = &*list; !inner->items().empty(); ++depth)
            inner = &inner->items().front();
        EXPECT_EQ(depth, 20);
    }
    const std::vector<std::pair<std::string, std::string>> deep = {
        {"XML", nestedXml(40'000)},
        // libplist passes over a closing that other markup holds, and so must a count.
        {"comment", nestedXml(40'000, "<!-- > </array> -->")},
        {"attribute", nestedXml(40'000, "<string a=\"></array>\"/>")},
        {"character data", nestedXml(40'000, "<string><![CDATA[]] > </array>]]></string>")},
        {"instruction", nestedXml(40'000, "<?x \"?>\" > </array> ?>")},
        {"declaration", nestedXml(40'000, "<!DOCTYPE x [ <!ENTITY a \"b\"> </array> ]>")},
        {"quoted declaration", nestedXml(40'000, "<!DOCTYPE x \">\" \"</array>\">")},
        {"unclosed", nestedXml(40'000).substr(0, 300'000)},
    };
    for (const auto& [name, bytes] : deep) EXPECT_FALSE(PropertyList::parse(bytes)) << name;
}

TEST_F(EngineTest, DeepListIsReportedOnceAndItsReaderTakesNothingFromIt) {
    folder.write("deep/atlas.plist", nestedXml(40'000));
    writeImage("deep/atlas.png", kRedFill, kRedFill);
    folder.write("deep/star.plist", nestedXml(40'000));
    folder.write("deep/settings.plist", nestedXml(40'000));
    ::testing::internal::CaptureStderr();
    frameCache().addAtlas("deep/atlas.plist");
    frameCache().addAtlas("deep/atlas.plist");
    scene().add(make<ParticleSystem>("deep/star.plist"));
    scene().add(make<ParticleSystem>("deep/star.plist"));
    host.frame();
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(reported, '\n'), 2) << reported;
    EXPECT_THAT(missingSoFar(), ::testing::ElementsAre("deep/atlas.plist", "deep/star.plist"));

    ::testing::internal::CaptureStderr();
    const Settings settings(folder / "deep/settings.plist");
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("deep/settings.plist"));
    EXPECT_TRUE(settings.getFlag("isSoundOn", true));
    EXPECT_FALSE(settings.getFlag("isCloudOn", false));
}

}  // namespace
}  // namespace floe
