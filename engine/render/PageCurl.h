#pragma once

#include "render/Canvas.h"

namespace floe {

/// Draws a page that peels off from its lower right corner: flat at progress 0, gone at 1. The
/// texture's first row is the page's bottom.
void drawPageCurl(Canvas& canvas, const Texture& page, Size size, float progress);

}  // namespace floe
