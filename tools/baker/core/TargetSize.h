#pragma once

namespace floe {

// The window that the assets are baked for. Sources are drawn for the default one.
struct TargetSize {
    static constexpr int kDesignWidth = 768;
    static constexpr int kDesignHeight = 1024;
    static constexpr int kColumns = 10;

    int width = kDesignWidth;
    int height = kDesignHeight;

    double scale() const { return static_cast<double>(width) / kDesignWidth; }
    double cellScale() const { return static_cast<double>(cell()) / TargetSize().cell(); }
    int cell() const { return width / kColumns; }
};

}  // namespace floe
