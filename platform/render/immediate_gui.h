#pragma once
// The engine's immediate-mode interface pass: components register a pass that runs once a frame
// (after the render hooks) and calls DrawTexture / Label; the frame's calls are kept as a list
// that the window draws over the widgets and that headless tests read. A pixel image is a plain
// RGBA buffer written pixel by pixel and committed before it is drawn.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/color.h"

class PixelImage {
public:
    PixelImage(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    // Out-of-range pixels are ignored (read as clear).
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    // Marks the written pixels as final; only committed images are drawn.
    void Apply() { committed_ = true; }
    bool committed() const { return committed_; }

private:
    int width_, height_;
    std::vector<Color> pixels_;
    bool committed_ = false;
};

class ImmediateGui {
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;  // screen pixels, from the top-left
    };
    struct ImageCall {
        Rect rect;
        std::shared_ptr<const PixelImage> image;
    };
    struct LabelCall {
        Rect rect;
        std::string text;
        int fontSize = 12;
        bool bold = false;
        Color color = Color::white();
    };

    using PassId = int;
    static PassId AddPass(std::function<void()> pass);
    static void RemovePass(PassId id);

    // Only inside a pass; calls outside one are dropped with the next frame's list.
    static void DrawTexture(Rect rect, std::shared_ptr<const PixelImage> image);
    static void Label(Rect rect, std::string text, int fontSize, bool bold, Color color);

    // What the last pass drew.
    static const std::vector<ImageCall>& images();
    static const std::vector<LabelCall>& labels();

    // Runs every pass on a fresh list (the engine does it each frame).
    static void RunPasses();
    static void Reset();
};
