#pragma once
// Draws the widget trees through an ImGui draw list at the rects RectLayout computes: images as
// plain coloured rects (no art yet) with their fill, texts with their markup, and a plain look for
// the controls that have no image of their own. An open dropdown list goes on top of everything.

#include <glm/glm.hpp>

#include "platform/core/color.h"
#include "platform/widgets/rect_layout.h"

struct ImDrawList;
struct ImVec2;
class FontLibrary;
class PixelImage;
class Text;

class WidgetDrawer {
public:
    // Notes on `fonts` the letters it draws that the atlas lacks (FontLibrary::Need).
    explicit WidgetDrawer(FontLibrary& fonts) : fonts_(fonts) {}

    // `screen` in drawable pixels; `seconds` drives the caret's blink.
    void Draw(ImDrawList& list, glm::vec2 screen, double seconds);
    void DrawCrossHair(ImDrawList& list, glm::vec2 screen);
    // The immediate-mode pass's images and labels of this frame (drawn before the widgets).
    void DrawImmediate(ImDrawList& list);
    // A Text's markup laid out in a rect (y down, ImGui's space) and drawn; `scale` is pixels per
    // canvas unit (font sizes are in canvas units).
    void DrawText(ImDrawList& list, const Text& text, glm::vec2 topLeft, glm::vec2 size, float alpha, float scale);

private:
    // A pixel picture stretched over min..max (y down); a RawImage's and the immediate pass's.
    static void DrawPixels(ImDrawList& list, const PixelImage& image, ImVec2 min, ImVec2 max, float alpha);
    void drawEntry(ImDrawList& list, const LaidOutWidget& entry, double seconds);
    void drawOpenList(ImDrawList& list);
    void drawBookTurns(ImDrawList& list);
    void label(ImDrawList& list, const char* utf8, glm::vec2 topLeft, glm::vec2 size, float fontSize, Color color,
               bool centred);

    FontLibrary& fonts_;
    glm::vec2 screen_{0.0f};
    std::vector<LaidOutWidget> layout_;
};
