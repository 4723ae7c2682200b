#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "headless/HeadlessHost.h"
#include "headless/TemporaryFolder.h"
#include "scene/Stage.h"

namespace floe {

inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Colour4 c, std::ostream* out) {
    *out << +c.r << ' ' << +c.g << ' ' << +c.b << ' ' << +c.a;
}

/// The engine alone, in a window of 100 × 100 points with an empty scene and an empty resource
/// folder.
class EngineTest : public ::testing::Test {
protected:
    static constexpr int kSide = 100;
    static constexpr Colour4 kRedFill{255, 0, 0, 255};
    static constexpr Colour4 kGreenFill{0, 255, 0, 255};
    static constexpr Colour4 kBlueFill{0, 0, 255, 255};
    static constexpr Colour4 kBackground{0, 0, 0, 255};

    explicit EngineTest(std::unique_ptr<Mixer> mixer = nullptr)
        : host(kSide, kSide, {folder.path(), folder.path(), Language::English, std::move(mixer)}) {
        stage().replaceScene(make<Scene>());
        host.frame();
    }

    static Scene& scene() { return *stage().getScene(); }

    /// From the window's lower left.
    Colour4 pixel(int x, int y) { return host.takePicture().at(x, kSide - 1 - y); }

    /// An image of 20 × 20 whose upper half has one colour and its lower half another.
    void writeImage(const std::string& name, Colour4 upper, Colour4 lower) const {
        Image image = Image::blank(20, 20);
        for (std::size_t i = 0; i < image.pixels.size(); ++i)
            image.pixels[i] = i < 200 ? upper : lower;
        image.writePng(folder / name);
    }

    /// "atlas.plist" with the frames "red" and "blue"; the red one is trimmed from 40 × 40.
    void writeAtlas() const {
        const auto frame = [](const std::string& name, std::initializer_list<int> fields) {
            std::string xml = "<key>" + name + "</key><array>";
            for (const int field : fields)
                xml += "<integer>" + std::to_string(field) + "</integer>";
            return xml + "</array>";
        };
        writeImage("atlas.png", kRedFill, kBlueFill);
        folder.write("atlas.plist", "<plist><dict><key>frames</key><dict>" +
                                        frame("red", {0, 0, 20, 10, 20, 0, 40, 40}) +
                                        frame("blue", {0, 10, 20, 10, 0, 0, 20, 10}) +
                                        "</dict></dict></plist>");
    }

    void borrowResources(const std::string& name) const {
        std::filesystem::create_symlink(std::string(FLOEGLIDE_RESOURCES "/") + name, folder / name);
    }

    TemporaryFolder folder;
    HeadlessHost host;
    std::vector<std::string> log;
};

}  // namespace floe
