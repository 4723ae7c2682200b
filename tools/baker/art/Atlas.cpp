/*
 * Trims pictures to their visible part, keeps equal parts once, and lays the parts out in one
 * image with a list of their places. Everything must be added before packing, and packing must
 * come before asking for a frame, the image or the list, as those read the slots that packing
 * fills.
 */
#include "baker/art/Atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "baker/core/PlistWriter.h"

namespace floe {
namespace {

// Filtering reads one pixel beyond a frame: it must find the frame's own edge there.
constexpr int kExtrusion = 1;
constexpr int kPadding = 1;
// A part is extruded on both sides but padded on one, so 10 by 6 pixels take a slot of 13 by 9.
constexpr int kBorder = 2 * kExtrusion + kPadding;
constexpr int kWidthsTried = 32;

using Layout = std::vector<PixelBox>;

// Gives nothing if even one part finds no room. The packer hands the rectangles back in their
// original order, so slot i belongs to part i.
std::optional<Layout> layOut(const std::vector<Pixmap>& parts, int width, int height, int rule) {
    std::vector<stbrp_rect> rects;
    for (const Pixmap& part : parts) {
        rects.push_back({.w = part.width() + kBorder, .h = part.height() + kBorder});
    }
    // With as many nodes as pixels of width, the packer need not round widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context packer;
    stbrp_init_target(&packer, width, height, nodes.data(), width);
    stbrp_setup_heuristic(&packer, rule);
    if (!stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()))) return {};
    Layout layout;
    for (const stbrp_rect& rect : rects) layout.push_back({rect.x, rect.y, rect.w, rect.h});
    return layout;
}

PixelBox boundsOf(const Layout& layout) {
    PixelBox bounds;
    for (const PixelBox& slot : layout) {
        bounds.width = std::max(bounds.width, slot.x + slot.width);
        bounds.height = std::max(bounds.height, slot.y + slot.height);
    }
    return bounds;
}

long areaOf(const Layout& layout) {
    const PixelBox bounds = boundsOf(layout);
    return static_cast<long>(bounds.width) * bounds.height;
}

// The share includes borders and may be below 100, since packing wastes room: 3000000 pixels in a
// side of 2048 give 71%.
std::string describeOverflow(const std::vector<Pixmap>& parts, int side) {
    long area = 0;
    for (const Pixmap& part : parts) area += (part.width() + kBorder) * (part.height() + kBorder);
    return "the frames do not fit into " + std::to_string(side) + " pixels square (they cover " +
           std::to_string(100 * area / side / side) + "% of that)";
}

}  // namespace

void Atlas::add(const std::string& name, const Pixmap& picture) {
    const PixelBox box = picture.visibleBox();
    Pixmap part = picture.cropped(box);
    const size_t index = std::ranges::find(parts_, part) - parts_.begin();
    // A search that ends past the last part found no equal one, and the new part then lands at
    // exactly that index.
    if (index == parts_.size()) parts_.push_back(std::move(part));
    entries_[name] = {index, {box.x, box.y, picture.width(), picture.height()}};
}

void Atlas::pack(int maxSide) {
    std::optional<Layout> best;
    for (int step = kWidthsTried; step > 0; --step) {
        for (const int rule :
             {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
            // A side of 2048 is tried at widths 2048, 1984 and so on down to 64, with the full
            // height allowed each time. The smallest bounding area wins, and on a tie the earlier,
            // wider try stays.
            const auto layout = layOut(parts_, maxSide * step / kWidthsTried, maxSide, rule);
            if (layout && (!best || areaOf(*layout) < areaOf(*best))) best = layout;
        }
    }
    if (!best) throw std::length_error(describeOverflow(parts_, maxSide));
    slots_ = *best;
}

Atlas::Frame Atlas::frame(const std::string& name) const {
    const Entry& entry = entries_.at(name);
    const PixelBox& slot = slots_.at(entry.part);
    // Takes the border off again: a slot of 13 by 9 at (20, 0) holds its part at (21, 1), 10 by 6
    // pixels.
    return {{slot.x + kExtrusion, slot.y + kExtrusion, slot.width - kBorder, slot.height - kBorder},
            entry.whole};
}

Pixmap Atlas::image() const {
    const PixelBox bounds = boundsOf(slots_);
    // The last column and row of padding separate nothing, so they are cut off; the extruded edge
    // stays.
    Pixmap image(bounds.width - kPadding, bounds.height - kPadding);
    for (size_t i = 0; i < parts_.size(); ++i) {
        image.paste(parts_[i], slots_[i].x + kExtrusion, slots_[i].y + kExtrusion, kExtrusion);
    }
    return image;
}

std::string Atlas::plist() const {
    const PlistWriter plist;
    const pugi::xml_node frames = PlistWriter::add(plist.root(), "frames", "dict");
    for (const auto& entry : entries_) {
        pugi::xml_node numbers = PlistWriter::add(frames, entry.first, "array");
        const auto [inImage, whole] = frame(entry.first);
        // The reader gets eight integers in this order: the place in the image, then the trimmed
        // offset and the full size.
        for (const PixelBox& box : {inImage, whole}) {
            for (const int number : {box.x, box.y, box.width, box.height}) {
                numbers.append_child("integer").text() = number;
            }
        }
    }
    return plist.text();
}

}  // namespace floe
