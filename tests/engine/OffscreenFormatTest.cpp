/*
 * Checks which of several offered surface formats nearestFormat picks, by its index in the offer,
 * or that it picks none. Each case pits formats against each other that differ in one kind of
 * surplus, so together the cases fix the order in which surpluses are put up with.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "headless/OffscreenContext.h"

namespace floe {
namespace {

constexpr SurfaceFormat kWindow{.red = 8, .green = 8, .blue = 8};
constexpr SurfaceFormat kAlpha{.red = 8, .green = 8, .blue = 8, .alpha = 8};
constexpr SurfaceFormat kDepth{.red = 8, .green = 8, .blue = 8, .depth = 24};
constexpr SurfaceFormat kDepthStencil{.red = 8, .green = 8, .blue = 8, .depth = 24, .stencil = 8};
constexpr SurfaceFormat kSampled{.red = 8, .green = 8, .blue = 8, .samples = 4};
constexpr SurfaceFormat kDeep{.red = 10, .green = 10, .blue = 10};
constexpr SurfaceFormat kDeepAlpha{.red = 10, .green = 10, .blue = 10, .alpha = 2};
constexpr SurfaceFormat kDeepWithAll{
    .red = 10, .green = 10, .blue = 10, .alpha = 2, .depth = 24, .stencil = 8, .samples = 4};
constexpr SurfaceFormat k565{.red = 5, .green = 6, .blue = 5};
constexpr SurfaceFormat k444{.red = 4, .green = 4, .blue = 4, .alpha = 4};

// An exact match wins wherever it stands, and the first of two equal ones is taken. Otherwise
// surplus depth is preferred to alpha, alpha to samples, and samples to deeper colour. Fewer than
// 8 bits a colour is refused outright, even if nothing else is offered.
TEST(OffscreenFormatTest, TakesTheWindowsFormatElseTheNearestThatCanDraw) {
    const struct {
        const char* offer;
        std::vector<SurfaceFormat> offered;
        std::optional<std::size_t> chosen;
    } cases[] = {
        {"the window's among deeper and fuller ones", {kDeep, kAlpha, kDepthStencil, kWindow}, 3},
        {"the window's twice", {kSampled, kWindow, kWindow}, 1},
        {"depth and stencil rather than alpha", {kAlpha, kDepthStencil}, 1},
        {"depth alone rather than with stencil", {kDepthStencil, kDepth}, 1},
        {"alpha rather than samples", {kSampled, kAlpha}, 1},
        {"samples rather than deeper colour", {kDeep, kSampled}, 1},
        {"only deeper colour", {kDeepWithAll, kDeepAlpha, kDeep}, 2},
        {"8-bit colour beside shallower colour", {k565, kDeepAlpha, k444}, 1},
        {"none with 8 bits a colour", {k565, k444}, std::nullopt},
        {"nothing", {}, std::nullopt},
    };
    for (const auto& [offer, offered, chosen] : cases) {
        SCOPED_TRACE(offer);
        EXPECT_EQ(nearestFormat(offered), chosen);
    }
}

}  // namespace
}  // namespace floe
