#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "render/Blend.h"
#include "render/Texture.h"

namespace floe {

class QuadRenderer;
class View;

struct Vertex {
    Point position;
    Point uv;
    /// Premultiplied.
    Colour4 colour;
};

/// Corners in order around the outline, in window points.
using Quad = std::array<Vertex, 4>;

/// How quads are drawn; those of one draw call share it.
struct Brush {
    /// Without one, the corners' colours alone.
    const Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    /// Filtering changes nothing where each texel falls on one pixel, yet it is most of the work of
    /// a software renderer.
    bool filtered = true;

    bool operator==(const Brush&) const = default;
};

/// Collects a frame's quads and sends them to GL in as few draw calls as their overlaps allow.
class Canvas {
public:
    Canvas();
    ~Canvas();

    /// Whether anything placed so, in these units, can show at all.
    bool canShow(const Affine& toScreen, const Rect& place) const {
        return canShow(toScreen.apply(place));
    }
    /// Draws the part `area` of a texture, in pixels from its first row, over `place`. Within
    /// `area`, the texture is opaque wherever `solid` says.
    void drawImage(const Texture& texture, const Rect& area, const Affine& toScreen,
                   const Rect& place, Colour4 tint, Blend blend = Blend::Normal,
                   const Rect& solid = {});
    void fill(const Affine& toScreen, const Rect& place, Colour4 colour);
    /// Whether `drawImage` would put each texel of `area` on one pixel, so that it need not filter.
    bool isTexelPerPixel(const Rect& area, const Affine& toScreen, const Rect& place) const;
    /// Without a texture, the corners' colours alone.
    void drawQuad(const Texture* texture, const Quad& quad, Blend blend = Blend::Normal);

    /// Moved onto the nearest pixel if a point is a pixel: what stands on whole points within it is
    /// then drawn sharp, and much faster.
    Affine snapped(Affine toScreen) const;

    /// Runs the drawing with the scissor test limiting it to a rectangle in window points.
    void clipped(const Rect& clip, const std::function<void()>& drawing);

    void drawFrame(const View& view, const std::function<void()>& drawing);
    /// Draws into a cleared texture, over all of which `area` is stretched; `pixels` receives them.
    void drawInto(Texture& target, Size area, const std::function<void()>& drawing,
                  Image* pixels = nullptr);

    /// Everything lies at one depth and later wins, so this never changes the picture.
    void setDepthTest(bool on);
    /// Whether what later quads hide is left undrawn, which never changes the picture either.
    void setLeavingOutHidden(bool on) { leavingOutHidden_ = on; }
    /// Between frames, once textures have been deleted, so that their memory is returned at once.
    /// A software renderer holds on to the textures of each frame it has drawn until it reuses
    /// that frame's place for another, and it takes the first place that is free. After a busy
    /// frame, which filled several places, light ones never reach the others, and what those drew
    /// stays in memory beside the next season's textures. Quick clears of the surface, each begun
    /// before the last is done, pass through all the places, and are waited for: on a busy machine
    /// the places were otherwise not always let go. The next frame draws over them.
    void releaseFinishedFrames();
    /// Of the last frame.
    int getDrawCalls() const { return drawCalls_; }
    /// Of the last frame, in square points: what its quads covered, overlaps counted each time.
    float getDrawnArea() const { return drawnArea_; }

private:
    struct Target {
        const Texture* texture = nullptr;
        Rect viewport;
        Size area;
        std::optional<Rect> clip;
    };

    struct Batch {
        Brush brush;
        std::optional<Rect> clip;
        Rect bounds;
        std::vector<Rect> boxes;
        std::vector<Quad> quads;
        /// What is left of `quads` once the hidden parts are cut away, if anything was.
        std::vector<Quad> left;
        bool cut = false;

        bool overlaps(const Rect& box) const;
    };

    /// A quad, in the order added.
    struct Entry {
        std::uint32_t batch = 0;
        std::uint32_t index = 0;
        /// The whole pixels that it paints over, whatever lay beneath.
        Rect cover;
        /// An upright rectangle that draws the same pixels when drawn in parts split at whole
        /// pixels.
        bool divisible = false;
        /// Once cut, the parts of `parts_` that are left to draw.
        bool cut = false;
        std::uint32_t firstPart = 0;
        std::uint32_t partCount = 0;
    };

    bool canShow(const Rect& box) const;
    bool hasPixelPerPoint() const { return target_.viewport.size == target_.area; }
    /// The whole pixels that a quad is sure to make opaque, where `solid` is in `place`'s units.
    Rect coverOf(const Affine& toScreen, const Rect& solid) const;
    void add(const Brush& brush, const Quad& quad, const Rect& box, const Rect& cover = {},
             bool divisible = false);
    Batch& batchFor(const Brush& brush, const Rect& box);
    void switchTo(const Target& target);
    void leaveOutHidden();
    /// `worthCutting` is the least area of it that is cut away, unless all of it is hidden.
    void cutAway(Entry& entry, const Rect& box, float worthCutting);
    void flush();

    std::unique_ptr<QuadRenderer> renderer_;
    Target target_;
    // Kept from frame to frame for their capacity; the first `batchCount_` are in use.
    std::vector<Batch> batches_;
    std::size_t batchCount_ = 0;
    std::vector<Entry> entries_;
    std::vector<Rect> parts_;
    std::vector<Rect> covers_;
    std::vector<Rect> pieces_;
    std::vector<Rect> unhidden_;
    bool leavingOutHidden_ = true;
    int drawCalls_ = 0;
    float drawnArea_ = 0;
};

Canvas& canvas();

}  // namespace floe
