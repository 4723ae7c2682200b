/*
 * Draws small scenes through the engine's nodes and checks the pictures that come out, along with
 * draw calls, drawn area, live GPU resources and memory. The fixture prepares an atlas, a green
 * picture and fonts; a test then puts nodes into the scene, has the host take a picture and
 * compares it with worked-out colours, with counts or with a second picture drawn another way.
 * Taking a picture draws the scene again, so an area read from the canvas belongs to the latest
 * picture. Damaged input is written into the test's folder, and its reports are counted on
 * captured standard error.
 */
#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/Report.h"
#include "core/View.h"
#include "io/Files.h"
#include "render/Canvas.h"
#include "render/FrameCache.h"
#include "render/RenderTexture.h"
#include "scene/Layer.h"
#include "scene/NineSlice.h"
#include "scene/ParallaxLayer.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"
#include "support/DamagedPng.h"
#include "support/EngineTest.h"
#include "ui/Label.h"

namespace floe {
namespace {

// Cuts off what its subtree draws outside one rectangle. The rectangle goes to the canvas as it
// stands, without this node's transform, so moving the node would shift its children but not the
// clip.
class Clipper : public Node {
public:
    explicit Clipper(Rect clip = {{20, 30}, {10, 10}}) : clip_(clip) {}

    void render(Canvas& canvas, const Affine& parentToScreen) override {
        // The children have to be drawn inside the callback, since the clip is to hold for them
        // and not for nodes that are drawn later.
        canvas.clipped(clip_, [&] { Node::render(canvas, parentToScreen); });
    }

private:
    Rect clip_;
};

class DrawingTest : public EngineTest {
protected:
    // Runs before each test, as GoogleTest builds a new fixture for every one. The atlas must be
    // written before the frame cache reads it; its frames are then found by name.
    DrawingTest() {
        writeAtlas();
        frameCache().addAtlas("atlas.plist");
        // The two colours fill the two halves of the picture, so naming green twice gives a plain
        // square of 20 × 20.
        writeImage("green.png", kGreenFill, kGreenFill);
        borrowResources("fonts");
    }

    // Places the node before it joins the scene and returns it with its own type, so that a test
    // can go on changing it. A higher z is drawn later; among equals, the one added later lies on
    // top.
    template <class Kind>
    Ref<Kind> put(Ref<Kind> node, Point position, int z = 0) {
        node->setPosition(position);
        return scene().add(node, z);
    }

    // Takes a new picture at each call and counts exact matches in all four channels. A pixel that
    // blending or filtering has changed by a single step does not count.
    long countPixels(Colour4 colour) {
        return std::ranges::count(host.takePicture().pixels, colour);
    }
};

TEST_F(DrawingTest, TrimmedFrameKeepsItsPlaceWhenFlippedOrTurned) {
    const auto sprite = put(Sprite::fromFrame("red"), {50, 50});
    // The size is that of the untrimmed picture, so the sprite spans 30 to 70 although only 200 of
    // its 1600 pixels are red.
    EXPECT_EQ(sprite->getSize(), (Size{40, 40}));
    EXPECT_EQ(pixel(65, 65), kRedFill);
    EXPECT_EQ(countPixels(kRedFill), 200);
    // Flipping mirrors about the middle of the full size, not of the trimmed part: 65 lies 15
    // beyond the centre at 50 and goes to 35.
    sprite->setFlipX(true);
    EXPECT_EQ(pixel(35, 65), kRedFill);
    // The turn comes on top of the flip. The offset (-15, 15) from the centre becomes (15, 15),
    // which is the place looked at first.
    sprite->setRotation(90);
    EXPECT_EQ(pixel(65, 65), kRedFill);
}

TEST_F(DrawingTest, DepthOpacityAndBlending) {
    writeImage("faint.png", {255, 0, 0, 128}, {255, 0, 0, 128});
    const auto faint = put(Sprite::fromFile("faint.png"), {50, 50}, 1);
    // Added after the faint picture but with a lower z, so the blue lies beneath it.
    put(make<ColourLayer>(kBlueFill), {});
    // A negative z puts a child behind its own parent. Its position counts from the parent's
    // corner, here (40, 40) on the screen, so the green square covers 30 to 50 and meets the faint
    // one between 40 and 50.
    faint->add(Sprite::fromFile("green.png"), -1)->setPosition({0, 0});
    // Red with an alpha of 128 leaves 127 of 255 for what is beneath: blue from the layer here,
    // and green from the child at (45, 45).
    EXPECT_EQ(pixel(55, 55), (Colour4{128, 0, 127, 255}));
    EXPECT_EQ(pixel(45, 45), (Colour4{128, 127, 0, 255}));
    faint->setBlend(Blend::Replace);
    // Replacing leaves nothing of the blue, but the red still arrives multiplied by its alpha. The
    // surface stores no alpha, so that channel reads as 255.
    EXPECT_EQ(pixel(55, 55), (Colour4{128, 0, 0, 255}));
    faint->setBlend(Blend::Normal);
    faint->setOpacity(0);
    // An opacity of 0 hides the parent only; the child behind it shows in full strength.
    EXPECT_EQ(pixel(45, 45), kGreenFill);
}

// The window asks for 8 bits a colour and nothing else; pictures and timings taken here must be of
// the same kind of surface.
TEST_F(DrawingTest, OffscreenSurfaceHasTheWindowsFormat) {
    const auto bits = [](GLenum which) {
        // A query that fails leaves the variable as it was, so -1 keeps a failure from passing for
        // the 0 expected of alpha, depth and stencil.
        GLint value = -1;
        glGetIntegerv(which, &value);
        return value;
    };
    EXPECT_EQ((std::array{bits(GL_RED_BITS), bits(GL_GREEN_BITS), bits(GL_BLUE_BITS)}),
              (std::array{8, 8, 8}));
    EXPECT_EQ((std::array{bits(GL_ALPHA_BITS), bits(GL_DEPTH_BITS), bits(GL_STENCIL_BITS)}),
              (std::array{0, 0, 0}));
}

// Blue and green are added in turn, yet no blue square lies over a green one added before it. The
// three blue ones can therefore be drawn together first and the three green ones after them, in
// two calls instead of six.
TEST_F(DrawingTest, QuadsShareADrawCallUnlessThatWouldChangeThePicture) {
    for (const float x : {10.0f, 40.0f, 70.0f}) {
        put(Sprite::fromFrame("blue"), {x, 50});
        put(Sprite::fromFile("green.png"), {x, 60});
    }
    EXPECT_EQ(host.countDrawCalls(), 2);
    // This blue square overlaps the green one at (40, 60) and was added later. Joining the first
    // batch of blue would put it underneath, so it needs a third call.
    put(Sprite::fromFrame("blue"), {40, 65});
    EXPECT_EQ(host.countDrawCalls(), 3);
    EXPECT_EQ(pixel(40, 65), kBlueFill);
    EXPECT_EQ(pixel(40, 52), kGreenFill);
}

TEST_F(DrawingTest, DrawingAroundAHoleGivesThePictureOfTheWhole) {
    Image ring = Image::blank(80, 72);
    for (int row = 0; row < ring.height; ++row) {
        for (int x = 0; x < ring.width; ++x) {
            // The border is 4 and 12 wide at the sides, and 12 and 4 high in the first and last
            // rows. As opposite sides differ, a hole that is mirrored or upside down cuts into it.
            if (x < 4 || x >= 68 || row < 12 || row >= 68) ring.at(x, row) = {255, 255, 255, 128};
        }
    }
    ring.writePng(folder / "ring.png");
    const auto hollow = put(Sprite::fromFile("ring.png"), {});
    const SpriteFrame& frame = *hollow->getFrame();
    // Columns 4 to 67 and rows 12 to 67 are clear. The hole keeps one texel inside them, from 5 to
    // 66 and from 13 to 66, because a filtered sample right beside the border still takes up some
    // of its colour.
    EXPECT_EQ(frame.hole, (Rect{{5, 13}, {62, 54}}));
    // Uses the same texture and area but is given no hole, which makes it the measure for the
    // sprite above.
    const auto whole = put(Sprite::fromTexture(frame.texture, frame.area), {});

    for (const float scale : {1.0f, -1.0f, 1.25f}) {
        // Sets visibility, position and scale anew at each call. The two calls below are arguments
        // of one function and may run in either order, so neither may rely on what the other left
        // behind.
        const auto pictureOf = [&](const Ref<Sprite>& shown) {
            for (const auto& sprite : {hollow, whole}) sprite->setVisible(sprite == shown);
            shown->setPosition({50.25f, 50.5f});
            shown->setScale(scale);
            return host.takePicture().pixels;
        };
        // Interpolating across several strips can round differently from one large quad, hence the
        // allowance of one step.
        const auto isClose = [](Colour4 a, Colour4 b) { return std::abs(a.r - b.r) <= 1; };
        EXPECT_TRUE(std::ranges::equal(pictureOf(hollow), pictureOf(whole), isClose)) << scale;
    }
}

float areaOf(const Rect& rect) {
    return rect.size.width * rect.size.height;
}

TEST_F(DrawingTest, ThinRingOnWholePixelsIsDrawnOnlyWhereItShows) {
    Image ring = Image::blank(96, 96);
    for (int row = 0; row < ring.height; ++row) {
        for (int x = 0; x < ring.width; ++x) {
            // The middle lies between pixels 47 and 48. Pixels between 42 and 46 away from it are
            // inked, which leaves a ring about four pixels thick.
            const float fromMiddle = std::hypot(static_cast<float>(x) - 47.5f, row - 47.5f);
            if (std::abs(fromMiddle - 44) < 2) ring.at(x, row) = {255, 255, 255, 128};
        }
    }
    ring.writePng(folder / "thin.png");
    const auto thin = put(Sprite::fromFile("thin.png"), {50, 50});
    const SpriteFrame& frame = *thin->getFrame();
    const auto whole = put(Sprite::fromTexture(frame.texture, frame.area), {50, 50});
    const auto draw = [&](const Ref<Sprite>& shown) {
        for (const auto& sprite : {thin, whole}) sprite->setVisible(sprite == shown);
        // The picture comes first, since the area that the canvas then reports is that of this
        // drawing.
        const Image picture = host.takePicture();
        return std::pair{picture, canvas().getDrawnArea()};
    };
    const auto [wholePicture, wholeArea] = draw(whole);
    const auto [inkPicture, inkArea] = draw(thin);
    // A sprite 96 wide around 50 begins at 2, on a whole pixel. Nothing is filtered, so the
    // pictures must agree exactly.
    EXPECT_EQ(inkPicture, wholePicture);
    // Strips around the largest clear square within leave the corners of the ring's box in.
    const float aroundHole = areaOf(frame.area) - areaOf(frame.hole);
    // Taking the frame's area from the area of the whole drawing leaves what the rest of the scene
    // costs. With that subtracted, the left side is the ring's own share.
    EXPECT_LT(inkArea - (wholeArea - areaOf(frame.area)), 0.85f * aroundHole);
}

TEST_F(DrawingTest, WhatALargeOpaquePictureHidesIsLeftOutAndThePictureStaysTheSame) {
    writeImage("halves.png", kRedFill, kBlueFill);
    // Opaque but for a border of two blocks, which the opaque part keeps clear of.
    Image framed = Image::blank(80, 80);
    for (int row = 8; row < 72; ++row) {
        for (int x = 8; x < 72; ++x) framed.at(x, row) = kGreenFill;
    }
    framed.writePng(folder / "framed.png");
    const struct {
        const char* name;
        Point position;
        float scale;
        /// Of a picture of 20 × 20 under an opaque square from (40, 20) to (100, 80).
        float hidden;
    } cases[] = {
        {"wholly under it", {70, 50}, 1, 400},
        {"half under it", {40, 50}, 1, 200},
        {"enlarged and wholly under it", {70, 50}, 1.5f, 900},
        // Cut apart, a filtered picture would not have quite the same colours.
        {"enlarged and half under it", {40, 50}, 1.5f, 0},
        {"beside it", {20, 50}, 1, 0},
    };
    // Covers 40 to 100 across and 20 to 80 in height. A picture at (40, 50) spans 30 to 50, so 10
    // × 20 = 200 is hidden; at 1.5 times its size and wholly beneath, it is 30 × 30 = 900.
    const auto cover = put(make<ColourLayer>(kGreenFill), {40, 20}, 1);
    cover->setSize({60, 60});
    for (const auto& [name, position, scale, hidden] : cases) {
        SCOPED_TRACE(name);
        const auto sprite = put(Sprite::fromFile("halves.png"), position);
        sprite->setScale(scale);
        // The same scene is drawn without and with the saving: the pictures must be equal while
        // the area falls by exactly the hidden part.
        canvas().setLeavingOutHidden(false);
        const Image whole = host.takePicture();
        const float drawn = canvas().getDrawnArea();
        canvas().setLeavingOutHidden(true);
        EXPECT_EQ(host.takePicture(), whole);
        EXPECT_FLOAT_EQ(drawn - canvas().getDrawnArea(), hidden);
        // Left in the scene, the sprite would add its own area to the next case.
        sprite->remove();
    }
    cover->remove();

    // So does the opaque part of a picture, as far as its clip lets it show.
    const auto drawnArea = [&](bool leavingOut) {
        canvas().setLeavingOutHidden(leavingOut);
        host.takePicture();
        return canvas().getDrawnArea();
    };
    const auto picture = put(Sprite::fromFile("framed.png"), {50, 50}, 1);
    EXPECT_EQ(picture->getFrame()->solid, (Rect{{8, 8}, {64, 64}}));
    const auto under = put(Sprite::fromFile("halves.png"), {50, 50});
    // The picture spans 10 to 90 and its opaque square 18 to 82, so the whole 20 × 20 beneath is
    // hidden.
    EXPECT_FLOAT_EQ(drawnArea(false) - drawnArea(true), 400);
    picture->remove();
    // The reference held here keeps the picture alive between leaving the scene and joining the
    // clipper, where it has the same position as before.
    put(make<Clipper>(Rect{{20, 20}, {40, 40}}), {}, 1)->add(picture);
    under->setPosition({60, 50});
    // The clip ends at 60 and the picture beneath spans 50 to 70, so 10 × 20 is hidden. The rest
    // lies under the opaque square too, but outside the clip, and has to be drawn.
    EXPECT_FLOAT_EQ(drawnArea(false) - drawnArea(true), 200);
    const Image clipped = host.takePicture();
    canvas().setLeavingOutHidden(false);
    EXPECT_EQ(host.takePicture(), clipped);
    EXPECT_EQ(pixel(65, 50), kRedFill);
    canvas().setLeavingOutHidden(true);
}

TEST_F(DrawingTest, FilteringIsLeftOutOnlyWhereEachTexelFallsOnAPixel) {
    // The red half and the blue half lie one above the other, which is why a shift of a quarter
    // pixel in height is enough to mix them.
    writeImage("halves.png", kRedFill, kBlueFill);
    const auto sprite = put(Sprite::fromFile("halves.png"), {});
    const struct {
        const char* name;
        Point position;
        float scale;
        float rotation;
        Size design;
        bool blurred;
    } cases[] = {
        {"on whole pixels", {50, 50}, 1, 0, {100, 100}, false},
        {"turned by a quarter", {50, 50}, 1, 90, {100, 100}, false},
        {"between pixels", {50, 50.25f}, 1, 0, {100, 100}, true},
        {"enlarged", {50, 50}, 2, 0, {100, 100}, true},
        {"slanted", {50, 50}, 1, 30, {100, 100}, true},
        {"in a stretched window", {25, 25}, 1, 0, {50, 50}, true},
    };
    for (const auto& [name, position, scale, rotation, design, blurred] : cases) {
        // One sprite serves all the cases, so each case sets everything that an earlier one may
        // have changed. A design of 50 × 50 is drawn at twice its size, which blurs like an
        // enlarged sprite.
        view().setDesignSize(design);
        sprite->setPosition(position);
        sprite->setScale(scale);
        sprite->setRotation(rotation);
        // Neither half contains both red and blue, so a pixel with some of each comes from
        // filtering across their border.
        const auto isMixed = [](Colour4 colour) { return colour.r > 0 && colour.b > 0; };
        EXPECT_EQ(std::ranges::any_of(host.takePicture().pixels, isMixed), blurred) << name;
    }
}

TEST_F(DrawingTest, ClipHoldsForItsSubtreeOnlyAndFollowsTheLetterbox) {
    put(make<Clipper>(), {})->add(make<ColourLayer>(kRedFill));
    put(Sprite::fromFrame("blue"), {80, 80});
    // The red layer is larger than the clip, which lets 10 × 10 pixels of it through.
    EXPECT_EQ(countPixels(kRedFill), 100);
    EXPECT_EQ(pixel(20, 30), kRedFill);
    EXPECT_EQ(pixel(80, 80), kBlueFill);
    // A design twice as high as wide is drawn at half size with 25 pixels free at either side. The
    // clip's corner (20, 30) goes to (25 + 10, 15), and its 10 × 10 become 5 × 5 = 25 pixels.
    view().setDesignSize({100, 200});
    EXPECT_EQ(countPixels(kRedFill), 25);
    EXPECT_EQ(pixel(35, 15), kRedFill);
}

TEST_F(DrawingTest, NineSliceKeepsItsCornersAndParallaxItsRatios) {
    const auto world = put(make<ParallaxLayer>(), {});
    const auto panel = make<NineSlice>("atlas.png");
    panel->setSize({60, 60});
    world->addPlane(panel, 0, {1, 2}, {50, 90});
    world->setPosition({0, -20});
    // The plane moves by the world's shift times its ratio: 90 + 2 × -20 = 50 in height. Centred
    // at (50, 50), a panel of 60 × 60 has its corner at (20, 20).
    EXPECT_EQ(panel->getBoxOnScreen(), (Rect{{20, 20}, {60, 60}}));
    EXPECT_EQ(pixel(21, 78), kRedFill);
    EXPECT_EQ(pixel(78, 21), kBlueFill);
}

TEST_F(DrawingTest, LabelGrowsWithItsLinesAndStaysInsideItsBox) {
    const auto label = put(make<Label>("Щука", "Arial", 20.0f), {50, 50});
    const Size oneLine = label->getSize();
    label->setText("Щука\nёж");
    // The second line is the shorter one, so only the height changes.
    EXPECT_EQ(label->getSize(), (Size{oneLine.width, 2 * oneLine.height}));
    EXPECT_LT(countPixels(kBackground), kSide * kSide - 200);
    // The cover has the background's colour and lies over the label's box. Any pixel of another
    // colour that remains was drawn outside the box.
    const auto cover = put(make<ColourLayer>(kBackground), label->getBoxOnScreen().origin);
    cover->setSize(label->getSize());
    EXPECT_EQ(countPixels(kBackground), kSide * kSide);
}

TEST_F(DrawingTest, BitmapLabelDrawsEachGlyphFromItsPage) {
    writeImage("red.png", kRedFill, kRedFill);
    writeImage("blue.png", kBlueFill, kBlueFill);
    folder.write("paged.fnt",
                 "common lineHeight=20 base=20\n"
                 "page id=0 file=\"red.png\"\n"
                 "page id=1 file=\"blue.png\"\n"
                 "chars count=2\n"
                 "char id=49 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=20 page=0\n"
                 "char id=50 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=20 page=1\n");
    // Four glyphs with an advance of 20 make 80 pixels, from 10 to 90 around the centre, so their
    // middles are at 20, 40, 60 and 80. The pages alternate, and one texture for the whole label
    // would not do.
    put(make<BitmapLabel>("1212", "paged.fnt"), {50, 50});
    EXPECT_EQ(pixel(20, 50), kRedFill);
    EXPECT_EQ(pixel(40, 50), kBlueFill);
    EXPECT_EQ(pixel(60, 50), kRedFill);
    EXPECT_EQ(pixel(80, 50), kBlueFill);
    EXPECT_THAT(missingSoFar(), ::testing::IsEmpty());
}

TEST_F(DrawingTest, LabelBreaksItsLinesAtSpacesToKeepWithinItsWrapWidth) {
    const auto sizeOf = [](const std::string& text) {
        return make<Label>(text, "Arial", 20.0f)->getSize();
    };
    const float pair = sizeOf("Щука ёж").width;
    const struct {
        std::string text;
        float wrap;
        std::string lines;
    } cases[] = {
        {"Щука ёж кот", 0, "Щука ёж кот"},
        {"Щука ёж кот", pair, "Щука ёж\nкот"},
        {"Щука ёж кот", pair + 1, "Щука ёж\nкот"},
        {"Щука ёж кот", 1, "Щука\nёж\nкот"},
        {"Щука\nёж кот", 1000, "Щука\nёж кот"},
        {"Щука ёж\nЩука ёж кот", pair, "Щука ёж\nЩука ёж\nкот"},
    };
    // A wrap width of 0 leaves lines unbroken, and a line exactly as wide as the wrap still fits.
    // At 1 the words are wider than the wrap, but they stand whole on lines of their own. Line
    // ends already in the text are kept, and the parts between them are wrapped separately.
    for (const auto& [text, wrap, lines] : cases) {
        const auto label = put(make<Label>(text, "Arial", 20.0f), {50, 50});
        label->setWrapWidth(wrap);
        EXPECT_EQ(label->getSize(), sizeOf(lines)) << text << " " << wrap;
        // The breaks belong to the layout only and must not find their way into the text.
        EXPECT_EQ(label->getText(), text);
        const auto cover = put(make<ColourLayer>(kBackground), label->getBoxOnScreen().origin);
        cover->setSize(label->getSize());
        EXPECT_EQ(countPixels(kBackground), kSide * kSide) << text << " " << wrap;
        label->remove();
        cover->remove();
    }
}

TEST_F(DrawingTest, PhotoMatchesItsSubjectAndEverythingSurvivesALostContext) {
    const auto subject = put(make<Node>(), {});
    subject->add(Sprite::fromFile("atlas.png"))->setPosition({30, 30});
    const Image direct = host.takePicture();

    const auto photo = make<RenderTexture>(kSide, kSide);
    photo->capture([&](Canvas& canvas) { subject->render(canvas, {}); });
    // Out of the scene, the subject cannot show through, so what is compared next comes from the
    // photo alone.
    subject->remove();
    // The rows of a render texture run the other way up from those of a loaded picture, hence the
    // flip.
    put(Sprite::fromTexture(photo, {{}, photo->getSize()}), {50, 50})->setFlipY(true);
    EXPECT_TRUE(host.takePicture() == direct);

    put(Sprite::fromFrame("red"), {60, 60});
    put(make<Label>("Text", "Arial", 20.0f), {50, 80});
    put(make<BitmapLabel>("42", "fonts/BT_w.fnt"), {70, 20});
    const Image before = host.takePicture();
    // The photo has no file to be read from again, unlike the atlas and the fonts, yet its pixels
    // must come back too.
    host.loseContext();
    EXPECT_TRUE(host.takePicture() == before);
}

TEST_F(DrawingTest, PurgeDropsOnlyWhatNothingRefersTo) {
    put(Sprite::fromFile("green.png"), {50, 50});
    const int inUse = GpuResource::getLiveCount();
    writeImage("unused.png", kRedFill, kRedFill);
    // The sprite is dropped at once, so only the cache still holds its texture.
    Sprite::fromFile("unused.png");
    stage().purgeCachedData();
    EXPECT_EQ(GpuResource::getLiveCount(), inUse);
    // No sprite shows this frame. The frame cache's own reference is what kept the atlas alive
    // through the purge.
    EXPECT_TRUE(frameCache().find("red")->texture);
    // The frames have to go first; as long as they refer to the atlas, the second purge cannot
    // release its texture.
    frameCache().purge();
    stage().purgeCachedData();
    EXPECT_EQ(GpuResource::getLiveCount(), inUse - 1);
    EXPECT_EQ(pixel(50, 50), kGreenFill);
}

TEST_F(DrawingTest, FirstLabelOfASceneFindsRoomForItsGlyphsReady) {
    // The level's labels keep the sheet they were made with; the win panel's come after a purge.
    put(make<Label>("Text", "Arial", 20.0f), {50, 80});
    stage().purgeCachedData();
    const int before = GpuResource::getLiveCount();
    put(make<Label>("Good job", "Arial", 31.0f), {10, 50});
    // Taking a picture before counting makes the label draw, so a texture created as late as that
    // would be counted as well.
    EXPECT_LT(countPixels(kBackground), kSide * kSide - 200);
    EXPECT_EQ(GpuResource::getLiveCount(), before);
}

TEST_F(DrawingTest, PictureThatCannotBeReadKeepsTheSizeItShouldHave) {
    writeImage("whole.png", kRedFill, kRedFill);
    // Half the file still has its header. The first 20 bytes are the signature, the length and
    // name of the first chunk and the width, and they stop just before the height.
    const std::string bytes = readFile(folder / "whole.png", SIZE_MAX).value();
    folder.write("cut.png", bytes.substr(0, bytes.size() / 2));
    // Short of the header, which holds the size.
    folder.write("stub.png", bytes.substr(0, 20));
    // A picture is reported once for its name, and each case expects a line, so the same bytes
    // need a second name.
    folder.write("cut-unnamed.png", bytes.substr(0, bytes.size() / 2));
    const Size named{30, 12};
    // The header of a file that cannot be decoded counts only where the caller names no size.
    const struct {
        const char* name;
        std::optional<Size> named;
        Size size;
    } cases[] = {{"cut.png", named, named},
                 {"cut-unnamed.png", std::nullopt, {20, 20}},
                 {"stub.png", named, named},
                 {"absent.png", named, named}};
    for (const auto& [name, wanted, size] : cases) {
        SCOPED_TRACE(name);
        ::testing::internal::CaptureStderr();
        const auto sprite = put(Sprite::fromFile(name, wanted), {50, 50});
        EXPECT_EQ(sprite->getSize(), size);
        EXPECT_EQ(pixel(50, 50), kBackground);
        EXPECT_EQ(std::ranges::count(::testing::internal::GetCapturedStderr(), '\n'), 1);
        sprite->remove();
    }
}

TEST_F(DrawingTest, FrameOutsideItsPictureIsReportedWithItsAtlasAndStandsInAsAMissingOne) {
    writeImage("outside.png", kGreenFill, kGreenFill);
    const auto frame = [](const std::string& name, const std::string& fields) {
        std::string xml = "<key>" + name + "</key><array>";
        std::istringstream numbers(fields);
        for (std::string number; numbers >> number;) xml += "<integer>" + number + "</integer>";
        return xml + "</array>";
    };
    // The numbers are x, y, width and height in the picture, then offset and full size. In a
    // picture of 20 × 20, wide ends at 10 + 20 = 30, untrimmed lies at offset 10 of a full width
    // of 20, and red is one pixel too large.
    folder.write("outside.plist",
                 "<plist><dict><key>frames</key><dict>" + frame("whole", "0 0 20 20 0 0 20 20") +
                     frame("far", "5000 5000 20 20 0 0 20 20") +
                     frame("wide", "10 0 20 20 0 0 20 20") +
                     frame("untrimmed", "0 0 20 20 10 0 20 20") +
                     frame("red", "0 0 21 20 0 0 21 20") + "</dict></dict></plist>");
    ::testing::internal::CaptureStderr();
    frameCache().addAtlas("outside.plist");
    const auto whole = put(Sprite::fromFrame("whole"), {50, 50});
    for (const char* name : {"far", "wide", "untrimmed", "red"}) {
        SCOPED_TRACE(name);
        const auto sprite = put(Sprite::fromFrame(name), {50, 50}, 1);
        EXPECT_EQ(sprite->getSize(), Sprite::fromFrame("absent")->getSize());
    }
    // The whole frame shows all its 20 × 20 pixels, although four damaged ones stand over it at a
    // higher z.
    EXPECT_EQ(countPixels(kGreenFill), 400);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(printed, ::testing::HasSubstr("outside.plist: frame far"));
    // Once for the atlas, however many of its frames are damaged, and once for the frame that is
    // nowhere. A damaged frame replaces a whole one of its name, as any frame does.
    EXPECT_EQ(std::ranges::count(printed, '\n'), 2) << printed;
}

TEST_F(DrawingTest, PictureThatClaimsToBeHugeCostsNextToNothing) {
    folder.write("huge.png", pngClaiming(16384, 16384));
    folder.write("named.png", pngClaiming(16384, 16384));
    // Compared as a peak, so memory that is taken and given back while loading counts too.
    const long before = peakMemory();
    ::testing::internal::CaptureStderr();
    const auto huge = put(Sprite::fromFile("huge.png"), {50, 50});
    const auto named = put(Sprite::fromFile("named.png", Size{30, 12}), {50, 50});
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "after a lost context" : "at first");
        // The second round makes the textures again from the files, where the claimed size could
        // be believed anew.
        if (lost) host.loseContext();
        EXPECT_EQ(huge->getSize(), (Size{16384, 16384}));
        EXPECT_EQ(named->getSize(), (Size{30, 12}));
        EXPECT_EQ(countPixels(kBackground), kSide * kSide);
        // Its pixels would take a gigabyte, in the texture and again on the way to it.
        EXPECT_LT(peakMemory() - before, 64L << 20);
    }
    // Once each, and not again when the texture is brought back.
    EXPECT_EQ(std::ranges::count(::testing::internal::GetCapturedStderr(), '\n'), 2);
}

TEST_F(DrawingTest, BurstStaysWhereItWasBornAndDiesOut) {
    std::string keys = "<key>image</key><string>green.png</string>";
    // The first pair settles the type for the list, and its 200.0 makes the whole numbers after it
    // doubles. At a rate of 1000 for 0.05 seconds 50 particles would be born, but the capacity
    // stops them at 5.
    for (const auto& [key, value] : {std::pair{"designWidth", 200.0},
                                     {"capacity", 5},
                                     {"rate", 1000},
                                     {"duration", 0.05},
                                     {"life", 0.5},
                                     {"startSize", 20},
                                     {"endSize", 20}}) {
        keys += std::string("<key>") + key + "</key><real>" + std::to_string(value) + "</real>";
    }
    folder.write("burst.plist", "<plist><dict>" + keys + "</dict></plist>");
    const auto burst = put(make<ParticleSystem>("burst.plist"), {20, 20});
    host.wait(0.2f);
    // Moved after the burst has ended: the particles stay at (20, 20), and only later ones start
    // from the new place.
    burst->setPosition({80, 80});
    EXPECT_EQ(burst->getParticleCount(), 5U);
    // The sizes are meant for a design 200 wide, and this one is 100 wide, so 20 becomes 10. The
    // five particles lie on one another and cover 10 × 10 pixels.
    EXPECT_EQ(countPixels(kGreenFill), 100);
    EXPECT_EQ(pixel(20, 20), kGreenFill);
    // By now 0.7 seconds have passed, more than the 0.05 of births and the 0.5 of life together.
    host.wait(0.5f);
    EXPECT_EQ(countPixels(kGreenFill), 0);
    burst->restart();
    host.frame();
    EXPECT_EQ(pixel(80, 80), kGreenFill);
}

}  // namespace
}  // namespace floe
