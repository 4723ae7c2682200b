#pragma once

#include <string>

#include "render/Texture.h"
#include "scene/Node.h"

namespace floe {

/// An image cut in thirds both ways, whose corners keep their size when `setSize` stretches it.
class NineSlice : public Node {
public:
    explicit NineSlice(const std::string& path);

protected:
    void paint(Canvas& canvas, const Affine& toScreen) override;

private:
    Ref<Texture> texture_;
};

}  // namespace floe
