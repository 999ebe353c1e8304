/*
 * Paints the widget trees, the immediate-mode calls and the cross-hair into ImGui draw lists. Draw
 * lays the widgets out once per call and keeps the screen size and the layout, which the entry,
 * book and open-list steps then read, so those steps only work after it has set both. What is
 * added later covers what came before: widgets in layout order, then turning book pages, then the
 * open dropdown list. Widget rects have y up and are flipped on the way to ImGui, while
 * immediate-mode rects are used as they are. Text goes through the shared font library, which is
 * told which characters are needed.
 */
#include "platform/backend/sdl/widget_drawer.h"

#include "platform/render/immediate_gui.h"
#include "platform/widgets/raw_image.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include <imgui.h>

#include "platform/backend/sdl/font_library.h"
#include "platform/backend/sdl/rich_text.h"
#include "platform/core/game_object.h"
#include "platform/input/raw_input.h"
#include "platform/widgets/book.h"
#include "platform/widgets/button.h"
#include "platform/widgets/color_picker.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "platform/widgets/ui_pointer.h"
#include "platform/widgets/ui_query.h"

namespace {
constexpr float kItalicSlant = 0.2f;

ImU32 col(Color c, float alpha = 1) {
    // Clamping lets callers pass tints above 1: a channel of 0.95 * 1.15 = 1.09 becomes 255
    // instead of spilling into the next channel's bits.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha));
}

// Alpha is left alone, so a darker colour is no more transparent.
Color shade(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

// A colour picker drawn by ImGui's own picker in a bare window over the widget's rect, sized so
// that its square and hue bar fall where ColorPicker::LayoutIn puts them (the pointer is the
// widget tree's: ImGui gets no input). `topLeft` is in ImGui's space (y down).
void drawColorPicker(const ColorPicker& picker, const UIRect& rect, glm::vec2 topLeft, float alpha) {
    const ColorPicker::Layout l = ColorPicker::LayoutIn(rect);
    const float side = l.square.size().x, bar = l.hueBar.size().x;
    // Leaves before anything is pushed, so the style stack stays balanced.
    if (side <= 0) return;
    ImGui::SetNextWindowPos(ImVec2(topLeft.x, topLeft.y));
    ImGui::SetNextWindowSize(ImVec2(side + l.gap + bar, side));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, std::clamp(alpha, 0.0f, 1.0f));
    // The address gives each picker a window of its own; two with the same id would share one.
    const std::string id = "##colorPicker" + std::to_string(reinterpret_cast<std::uintptr_t>(&picker));
    constexpr ImGuiWindowFlags kBare = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    // End must be called even when Begin returns false, whereas the two inner style values are
    // popped only on the path that pushed them.
    if (ImGui::Begin(id.c_str(), nullptr, kBare)) {
        // ImGui makes the hue bar as wide as a frame is high.
        const float padY = std::max(0.0f, (bar - ImGui::GetFontSize()) * 0.5f);
        // A frame is the font size plus twice this padding: for a bar of 20 and a font of 13 it is
        // 3.5. A bar narrower than the font size gets no padding and comes out as wide as the font
        // size.
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(ImGui::GetStyle().FramePadding.x, padY));
        ImGui::PushStyleVar(ImGuiStyleVar_ItemInnerSpacing, ImVec2(l.gap, ImGui::GetStyle().ItemInnerSpacing.y));
        // ImGui takes the bar and the inner spacing off this width and gives the rest to the
        // square, which leaves exactly `side`.
        ImGui::SetNextItemWidth(side + l.gap + bar);
        const glm::vec3 hsv = picker.hsv();
        // ImGui gets a local copy, so drawing can't change the picker's value. Staying in HSV also
        // keeps the hue of a grey, which RGB can't carry.
        float shown[3] = {hsv.x, hsv.y, hsv.z};
        ImGui::ColorPicker3("##picker", shown,
                            ImGuiColorEditFlags_InputHSV | ImGuiColorEditFlags_PickerHueBar | ImGuiColorEditFlags_NoInputs |
                                ImGuiColorEditFlags_NoSidePreview | ImGuiColorEditFlags_NoLabel |
                                ImGuiColorEditFlags_NoTooltip | ImGuiColorEditFlags_NoSmallPreview);
        ImGui::PopStyleVar(2);
    }
    ImGui::End();
    ImGui::PopStyleVar(3);
}

// Our rects are y up from the bottom; ImGui's y runs down from the top.
struct Box {
    ImVec2 min, max;
};
// The flip swaps the roles of top and bottom: on a 720 high screen a rect from y 100 to 150
// becomes 570 to 620, so that min is still the upper corner.
Box toImGui(const UIRect& r, glm::vec2 screen) {
    return {ImVec2(r.min.x, screen.y - r.max.y), ImVec2(r.max.x, screen.y - r.min.y)};
}

// Where a ray from the rect's centre at `angle` (0 = up, clockwise) leaves the rect.
ImVec2 edgePoint(const Box& b, float angle) {
    const ImVec2 c((b.min.x + b.max.x) * 0.5f, (b.min.y + b.max.y) * 0.5f);
    const float hx = (b.max.x - b.min.x) * 0.5f, hy = (b.max.y - b.min.y) * 0.5f;
    const float dx = std::sin(angle), dy = -std::cos(angle);
    // Distance along the ray to the vertical sides, and below to the horizontal ones; the nearer
    // is where it leaves. In a 100 x 40 box at 45 degrees these are 70.7 and 28.3, so it leaves
    // through the top, 20 right of the centre. FLT_MAX stands in when the ray runs parallel to a
    // pair of sides.
    const float tx = std::abs(dx) > 1e-6f ? hx / std::abs(dx) : FLT_MAX;
    const float ty = std::abs(dy) > 1e-6f ? hy / std::abs(dy) : FLT_MAX;
    const float t = std::min(tx, ty);
    return ImVec2(c.x + dx * t, c.y + dy * t);
}

void drawImage(ImDrawList& list, const Image& image, Box b, float alpha, Color tint) {
    const Color c(image.color.r * tint.r, image.color.g * tint.g, image.color.b * tint.b, image.color.a * tint.a);
    const ImU32 colour = col(c, alpha);
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    switch (image.fillMethod) {
        case Image::FillMethod::None: list.AddRectFilled(b.min, b.max, colour); break;
        case Image::FillMethod::Horizontal:
            list.AddRectFilled(b.min, ImVec2(b.min.x + (b.max.x - b.min.x) * fill, b.max.y), colour);
            break;
        case Image::FillMethod::Vertical:
            // Fills from the bottom upwards: y runs down here, so the top edge is the one that
            // moves.
            list.AddRectFilled(ImVec2(b.min.x, b.max.y - (b.max.y - b.min.y) * fill), b.max, colour);
            break;
        case Image::FillMethod::Radial360: {
            // Without this an empty dial would still add one triangle, as the step count is at
            // least 1.
            if (fill <= 0) break;
            const ImVec2 centre((b.min.x + b.max.x) * 0.5f, (b.min.y + b.max.y) * 0.5f);
            // No slice is wider than 1/64 of a turn: a fill of 0.25 makes 16 triangles from
            // straight up round to the right.
            const int steps = std::max(1, static_cast<int>(std::ceil(64 * fill)));
            const float end = fill * 6.2831853f;
            for (int i = 0; i < steps; ++i) {
                const float a0 = end * static_cast<float>(i) / steps, a1 = end * static_cast<float>(i + 1) / steps;
                list.AddTriangleFilled(centre, edgePoint(b, a0), edgePoint(b, a1), colour);
            }
            break;
        }
    }
}

struct Piece {
    std::string text;
    // Points into the vector of runs in DrawText, which must not grow or move while pieces exist.
    const TextRun* run;
    ImFont* font;
    float width;
    bool space;
};
}  // namespace

void WidgetDrawer::label(ImDrawList& list, const char* utf8, glm::vec2 topLeft, glm::vec2 size, float fontSize,
                         Color color, bool centred) {
    fonts_.Need(std::string_view(utf8));
    ImFont* font = fonts_.Pick(fontSize, false);
    const ImVec2 extent = font->CalcTextSizeA(fontSize, FLT_MAX, 0, utf8);
    // The left margin of 6 is also used for the input field's caret in drawEntry; change both
    // together.
    const float x = centred ? topLeft.x + (size.x - extent.x) * 0.5f : topLeft.x + 6;
    const float y = topLeft.y + (size.y - extent.y) * 0.5f;
    list.AddText(font, fontSize, ImVec2(x, y), col(color), utf8);
}

void WidgetDrawer::DrawText(ImDrawList& list, const Text& text, glm::vec2 topLeft, glm::vec2 size, float alpha,
                            float scale) {
    std::vector<TextRun> runs = ParseRichText(text.text, text.color, std::max(1.0f, text.fontSize));
    // Scaling comes after parsing, so sizes set inside the text scale too. This is the last change
    // to the runs before pieces point at them.
    for (TextRun& run : runs) run.size = std::max(1.0f, run.size * scale);
    // Words (and the spaces between them) of every run, measured in their own font.
    std::vector<std::vector<Piece>> lines(1);
    // Widths and heights run parallel to `lines`; newLine grows all three together.
    std::vector<float> lineWidths(1, 0.0f), lineHeights(1, 0.0f);
    auto newLine = [&] {
        lines.emplace_back();
        lineWidths.push_back(0);
        lineHeights.push_back(0);
    };
    for (const TextRun& run : runs) {
        ImFont* font = fonts_.Pick(run.size, run.bold);
        const std::u32string letters = DecodeUtf8(run.text);
        fonts_.Need(letters);
        // Words are cut from the text after VisualOrder, since AddText places characters from left
        // to right as they come.
        const std::string visual = EncodeUtf8(VisualOrder(letters));
        size_t i = 0;
        while (i < visual.size()) {
            if (visual[i] == '\n') {
                newLine();
                ++i;
                continue;
            }
            // A piece is a stretch of spaces or a stretch of anything else: "a  bc" gives "a", two
            // spaces and "bc". Comparing bytes is enough in UTF-8, as no part of a longer
            // character equals a space or a newline. A piece also ends with its run, so a word in
            // two styles is two pieces and a line may break between them.
            const bool space = visual[i] == ' ';
            size_t j = i;
            while (j < visual.size() && visual[j] != '\n' && (visual[j] == ' ') == space) ++j;
            Piece p{visual.substr(i, j - i), &run, font, 0, space};
            // The half pixel in the check below absorbs rounding, so a label as wide as its rect
            // stays on one line. In a width of 100 with 60 taken, a word of 40.4 stays and one of
            // 41 wraps. A word wider than the rect gets a line to itself and sticks out.
            p.width = font->CalcTextSizeA(run.size, FLT_MAX, 0, p.text.c_str()).x;
            // Wrap before a word that does not fit (never before the first on a line).
            if (!space && !lines.back().empty() && lineWidths.back() + p.width > size.x + 0.5f) newLine();
            // Spaces that would open a line are dropped, except on the first line, where they
            // indent the text.
            if (!(space && lines.back().empty() && lines.size() > 1)) {
                lines.back().push_back(p);
                lineWidths.back() += p.width;
                lineHeights.back() = std::max(lineHeights.back(), run.size);
            }
            i = j;
        }
    }
    float total = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        // An empty line, as in "a\n\nb", has no piece to give it a height, so it takes the
        // widget's own font size.
        if (lineHeights[l] <= 0) lineHeights[l] = text.fontSize * scale;
        // Spaces at a line's end take no room when aligning.
        while (!lines[l].empty() && lines[l].back().space) {
            lineWidths[l] -= lines[l].back().width;
            lines[l].pop_back();
        }
        total += lineHeights[l];
    }
    // Text taller than the rect sticks out equally above and below, as nothing clips it here.
    float y = topLeft.y + (size.y - total) * 0.5f;
    for (size_t l = 0; l < lines.size(); ++l) {
        float x = topLeft.x;
        if (text.alignment == Text::Align::Center) x += (size.x - lineWidths[l]) * 0.5f;
        if (text.alignment == Text::Align::Right) x += size.x - lineWidths[l];
        for (const Piece& p : lines[l]) {
            if (!p.space) {
                // Smaller runs sit on the line's baseline.
                const float top = y + (lineHeights[l] - p.run->size) * 0.8f;
                // AddText appends its vertices, so everything from this index on belongs to this
                // piece and the slant touches nothing drawn earlier.
                const int first = list.VtxBuffer.Size;
                list.AddText(p.font, p.run->size, ImVec2(x, top), col(p.run->color, alpha), p.text.c_str());
                if (p.run->italic) {
                    // Vertices shift in proportion to their height above the baseline: 10 pixels
                    // up moves 2 to the right, while parts below it move left. The advance keeps
                    // the upright width.
                    const float baseline = top + p.run->size * 0.8f;
                    for (int v = first; v < list.VtxBuffer.Size; ++v)
                        list.VtxBuffer[v].pos.x += (baseline - list.VtxBuffer[v].pos.y) * kItalicSlant;
                }
            }
            x += p.width;
        }
        y += lineHeights[l];
    }
}

void WidgetDrawer::drawEntry(ImDrawList& list, const LaidOutWidget& entry, double seconds) {
    GameObject* go = entry.object;
    const Box b = toImGui(entry.rect, screen_);
    const glm::vec2 topLeft(b.min.x, b.min.y), size(b.max.x - b.min.x, b.max.y - b.min.y);
    const float alpha = entry.alpha;

    Selectable* selectable = go->GetComponent<Selectable>();
    // A disabled control counts as absent: no tint and no control drawing, though its images and
    // texts still appear.
    if (selectable && !selectable->enabled()) selectable = nullptr;
    const bool usable = selectable && UIQuery::CanPress(go);
    Color tint = Color::white();
    if (selectable) {
        // Being unusable outranks being pressed, which outranks hovering. The three tints are
        // grey, with equal r, g and b, which is why tint.r alone can shade the panel below.
        if (!usable) tint = {0.78f, 0.78f, 0.78f, 0.5f};
        else if (UIPointer::pressed() == selectable) tint = {0.78f, 0.78f, 0.78f, 1};
        else if (UIPointer::hovered() == selectable) tint = {1.15f, 1.15f, 1.15f, 1};
    }

    Image* image = go->GetComponent<Image>();
    if (image && image->enabled()) drawImage(list, *image, b, alpha, tint);
    // Of the raw image's own colour only the alpha is used, and the control's tint does not reach
    // it.
    if (RawImage* raw = go->GetComponent<RawImage>(); raw && raw->enabled() && raw->texture && raw->texture->committed())
        DrawPixels(list, *raw->texture, ImVec2(b.min.x, b.min.y), ImVec2(b.max.x, b.max.y), alpha * raw->color.a);

    if (selectable) {
        const Color panel = shade({0.22f, 0.24f, 0.28f, 0.95f}, tint.r);
        const Color line{0.55f, 0.58f, 0.62f, tint.a};
        const Color ink{0.92f, 0.93f, 0.95f, tint.a};
        // 55% of the height within 10 to 28: a control 40 high gets 22, one 60 high is held at 28.
        const float fontSize = std::clamp(size.y * 0.55f, 10.0f, 28.0f);
        // Pickers, toggles and sliders draw their parts even over an image. Any other control gets
        // the plain panel only when no enabled image already serves as its face.
        if (auto* picker = dynamic_cast<ColorPicker*>(selectable)) {
            drawColorPicker(*picker, entry.rect, topLeft, alpha);
        } else if (auto* toggle = dynamic_cast<Toggle*>(selectable)) {
            // The tick box is at most 24 wide, 2 in from the left and centred in height; the
            // tick's points are fractions of its side.
            const float side = std::min(size.y, 24.0f);
            const ImVec2 bmin(b.min.x + 2, b.min.y + (size.y - side) * 0.5f), bmax(bmin.x + side, bmin.y + side);
            list.AddRectFilled(bmin, bmax, col(panel, alpha), 3);
            list.AddRect(bmin, bmax, col(line, alpha), 3);
            if (toggle->isOn()) {
                const ImVec2 p[3] = {ImVec2(bmin.x + side * 0.2f, bmin.y + side * 0.55f),
                                     ImVec2(bmin.x + side * 0.42f, bmin.y + side * 0.78f),
                                     ImVec2(bmin.x + side * 0.82f, bmin.y + side * 0.25f)};
                list.AddPolyline(p, 3, col(ink, alpha), 0, std::max(2.0f, side * 0.12f));
            }
        } else if (auto* slider = dynamic_cast<Slider*>(selectable)) {
            const float midY = (b.min.y + b.max.y) * 0.5f;
            const float t = std::clamp(slider->normalizedValue(), 0.0f, 1.0f);
            // The handle's centre travels the full width, so at either end half of it sticks out
            // of the rect.
            const float handleX = b.min.x + size.x * t;
            list.AddRectFilled(ImVec2(b.min.x, midY - 3), ImVec2(b.max.x, midY + 3), col(panel, alpha), 3);
            list.AddRectFilled(ImVec2(b.min.x, midY - 3), ImVec2(handleX, midY + 3), col({0.35f, 0.62f, 0.95f, tint.a}, alpha), 3);
            list.AddCircleFilled(ImVec2(handleX, midY), std::clamp(size.y * 0.5f, 4.0f, 10.0f), col(ink, alpha));
        } else if (!image || !image->enabled()) {
            list.AddRectFilled(b.min, b.max, col(panel, alpha), 4);
            list.AddRect(b.min, b.max, col(line, alpha), 4);
        }
        // Separate from the chain above because captions go on top of whichever face was drawn,
        // panel or image.
        if (auto* dd = dynamic_cast<Dropdown*>(selectable)) {
            label(list, dd->captionText().c_str(), topLeft, {size.x - size.y, size.y}, fontSize, ink, false);
            // The arrow sits in the middle of a square at the right end, as wide as the control is
            // high.
            const float s = size.y * 0.18f, cx = b.max.x - size.y * 0.5f, cy = (b.min.y + b.max.y) * 0.5f;
            list.AddTriangleFilled(ImVec2(cx - s, cy - s * 0.5f), ImVec2(cx + s, cy - s * 0.5f), ImVec2(cx, cy + s * 0.7f),
                                   col(ink, alpha));
        } else if (auto* field = dynamic_cast<InputField*>(selectable)) {
            const bool focused = UIPointer::focusedField() == field;
            ImFont* font = fonts_.Pick(fontSize, false);
            // Measured with the same font and size that label picks, so the caret lands just
            // behind the last letter.
            const float textW = font->CalcTextSizeA(fontSize, FLT_MAX, 0, field->text.c_str()).x;
            label(list, field->text.c_str(), topLeft, size, fontSize, ink, false);
            if (focused) {
                list.AddRect(b.min, b.max, col({0.35f, 0.62f, 0.95f, 1}, alpha), 4, 0, 2);
                // The caret shows for 0.6 s of each second: on at 12.3, off at 12.7.
                if (std::fmod(seconds, 1.0) < 0.6) {
                    const float cx = b.min.x + 6 + textW + 1;
                    list.AddLine(ImVec2(cx, b.min.y + size.y * 0.2f), ImVec2(cx, b.max.y - size.y * 0.2f), col(ink, alpha), 1.5f);
                }
            }
        }
    }

    // Texts come last so that they lie over the control's face; an object may carry several.
    for (Text* text : go->GetComponents<Text>())
        if (text->enabled()) DrawText(list, *text, topLeft, size, alpha, entry.scale);
}

void WidgetDrawer::drawOpenList(ImDrawList& list) {
    Dropdown* dd = UIPointer::openDropdown();
    if (!dd) return;
    // Uses the layout made by this Draw; a dropdown whose object is not in it shows no list.
    const LaidOutWidget* entry = RectLayout::Find(layout_, dd->gameObject());
    if (!entry) return;
    const int count = static_cast<int>(dd->options.size());
    const UIPointer::DropdownRows rows = UIPointer::DropdownItemRows(entry->rect, count, screen_, UIPointer::openListFirst());
    const glm::vec2 mouse = RawInput::mousePosition();
    for (size_t i = 0; i < rows.rects.size(); ++i) {
        // `first` is the scroll position, so the row on screen and the option's number differ once
        // the list has scrolled.
        const int option = rows.first + static_cast<int>(i);
        const Box b = toImGui(rows.rects[i], screen_);
        const bool chosen = option == dd->value();
        // Tested against the rect before the flip, because the mouse position is y up like the
        // widget rects. Hovering outranks being chosen when the fill is picked below.
        const bool over = rows.rects[i].Contains(mouse);
        const Color fill = over ? Color(0.35f, 0.62f, 0.95f, 1) : (chosen ? Color(0.3f, 0.33f, 0.38f, 1) : Color(0.18f, 0.2f, 0.23f, 1));
        list.AddRectFilled(b.min, b.max, col(fill));
        const float fontSize = std::clamp((b.max.y - b.min.y) * 0.55f, 10.0f, 28.0f);
        label(list, dd->options[static_cast<size_t>(option)].c_str(), {b.min.x, b.min.y}, {b.max.x - b.min.x, b.max.y - b.min.y},
              fontSize, {0.92f, 0.93f, 0.95f, 1}, false);
    }
    // A list that scrolls shows where its rows are among all the options.
    const int shown = static_cast<int>(rows.rects.size());
    // With 20 options, 5 shown and the first at 10, the bar covers 50% to 75% of the list's
    // height. When all fit there is no bar, and the check on 0 also guards front() and back().
    if (shown > 0 && shown < count) {
        const Box top = toImGui(rows.rects.front(), screen_), bottom = toImGui(rows.rects.back(), screen_);
        const float height = bottom.max.y - top.min.y;
        const float y0 = top.min.y + height * static_cast<float>(rows.first) / static_cast<float>(count);
        const float y1 = top.min.y + height * static_cast<float>(rows.first + shown) / static_cast<float>(count);
        list.AddRectFilled(ImVec2(top.max.x - 5, y0), ImVec2(top.max.x - 1, y1), col({0.75f, 0.77f, 0.8f, 1}), 2);
    }
}

// A turning page over each book: the leaf folds from the outer edge across to the spine, its
// back lighter, with a shadow along the fold. Drawn after the pages so it lies on top of them.
void WidgetDrawer::drawBookTurns(ImDrawList& list) {
    for (const LaidOutWidget& entry : layout_) {
        const Book* book = entry.object ? entry.object->GetComponent<Book>() : nullptr;
        if (!book || !book->enabled() || !book->isTurning()) continue;
        const Box b = toImGui(entry.rect, screen_);
        // For a 400 wide book at x 0 turning forward, at progress 0.25 the fold is at 300, the
        // leaf's free edge at 265 and its lift about 34. The sine makes the lift 0 at both ends of
        // the turn, so the leaf starts and lands flat.
        const float t = book->turnProgress(), width = b.max.x - b.min.x;
        const bool forward = book->turnDirection() > 0;
        // The fold runs from the outer edge to the spine: the right edge turning forward, the left back.
        const float fold = forward ? b.max.x - width * t : b.min.x + width * t;
        const float lift = width * 0.12f * std::sin(t * 3.14159265f);
        const float outer = forward ? b.max.x : b.min.x;
        const float leaf = fold + (fold - outer) * 0.35f;  // the turned part lies over the page beside the fold
        const ImVec2 quad[4] = {ImVec2(fold, b.min.y), ImVec2(leaf, b.min.y - lift), ImVec2(leaf, b.max.y - lift),
                                ImVec2(fold, b.max.y)};
        list.AddConvexPolyFilled(quad, 4, col({0.96f, 0.94f, 0.88f, 1}, entry.alpha));
        list.AddPolyline(quad, 4, col({0.55f, 0.5f, 0.42f, 1}, entry.alpha), ImDrawFlags_Closed, 1.5f);
        // A strip 10 wide ahead of the fold, on the side the leaf lies over. min and max keep its
        // corners in order for either direction, and the colours, given clockwise from the upper
        // left, are darkest at the fold and fade to nothing.
        const float shadow = forward ? -10.0f : 10.0f;
        list.AddRectFilledMultiColor(ImVec2(std::min(fold, fold + shadow), b.min.y), ImVec2(std::max(fold, fold + shadow), b.max.y),
                                     col({0, 0, 0, forward ? 0.0f : 0.35f}, entry.alpha), col({0, 0, 0, forward ? 0.35f : 0.0f}, entry.alpha),
                                     col({0, 0, 0, forward ? 0.35f : 0.0f}, entry.alpha), col({0, 0, 0, forward ? 0.0f : 0.35f}, entry.alpha));
    }
}

void WidgetDrawer::Draw(ImDrawList& list, glm::vec2 screen, double seconds) {
    // Must come before any drawing: the flip to ImGui's y and the later passes read these two
    // members.
    screen_ = screen;
    layout_ = RectLayout::Layout(screen);
    for (const LaidOutWidget& entry : layout_)
        if (entry.widget) drawEntry(list, entry, seconds);
    drawBookTurns(list);
    drawOpenList(list);
}

void WidgetDrawer::DrawCrossHair(ImDrawList& list, glm::vec2 screen) {
    // Whole pixels, so the white lines stay crisp over any background.
    const ImVec2 c(std::floor(screen.x * 0.5f), std::floor(screen.y * 0.5f));
    const float arm = 7, gap = 3;
    // The dark pass goes first and is 2 pixels wider, which leaves a 1 pixel outline along both
    // sides of each white arm.
    for (int pass = 0; pass < 2; ++pass) {
        const ImU32 colour = pass == 0 ? IM_COL32(0, 0, 0, 140) : IM_COL32(255, 255, 255, 255);
        const float w = pass == 0 ? 4.0f : 2.0f;
        list.AddLine(ImVec2(c.x - gap - arm, c.y), ImVec2(c.x - gap, c.y), colour, w);
        list.AddLine(ImVec2(c.x + gap, c.y), ImVec2(c.x + gap + arm, c.y), colour, w);
        list.AddLine(ImVec2(c.x, c.y - gap - arm), ImVec2(c.x, c.y - gap), colour, w);
        list.AddLine(ImVec2(c.x, c.y + gap), ImVec2(c.x, c.y + gap + arm), colour, w);
    }
}

namespace {
// An exact comparison: colours that differ by a hair only cost extra rects, never a wrong picture.
bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool SameRow(const PixelImage& image, int y0, int y1) {
    for (int x = 0; x < image.width(); ++x)
        if (!SameColor(image.GetPixel(x, y0), image.GetPixel(x, y1))) return false;
    return true;
}
}  // namespace

// Row 0 of the image goes to the top of the target. Cost follows the content: one rect for a plain
// picture, up to one per pixel where all neighbours differ.
void WidgetDrawer::DrawPixels(ImDrawList& list, const PixelImage& image, ImVec2 min, ImVec2 max, float alpha) {
    // Drawn as runs of one colour, rows that repeat merged into one band: the backdrops and the
    // house ads' pictures are flat blocks, so a few rects draw them without a texture upload.
    if (image.width() <= 0 || image.height() <= 0) return;
    const float sx = (max.x - min.x) / image.width(), sy = (max.y - min.y) / image.height();
    int y = 0;
    while (y < image.height()) {
        // Starts one past y, so each band has at least one row and the loop moves on. A 4 x 3
        // image with a red left half and a blue right half makes one band and two rects.
        int end = y + 1;
        while (end < image.height() && SameRow(image, y, end)) ++end;
        int x = 0;
        while (x < image.width()) {
            const Color c = image.GetPixel(x, y);
            int run = x + 1;
            while (run < image.width() && SameColor(image.GetPixel(run, y), c)) ++run;
            // Fully transparent runs are skipped but still stepped over.
            if (c.a > 0)
                list.AddRectFilled(ImVec2(min.x + x * sx, min.y + y * sy), ImVec2(min.x + run * sx, min.y + end * sy),
                                   col(c, alpha));
            x = run;
        }
        y = end;
    }
}

void WidgetDrawer::DrawImmediate(ImDrawList& list) {
    // Images are drawn before labels, so a label lies on top of an image whatever order the calls
    // were made in.
    for (const ImmediateGui::ImageCall& call : ImmediateGui::images())
        DrawPixels(list, *call.image, ImVec2(call.rect.x, call.rect.y),
                   ImVec2(call.rect.x + call.rect.width, call.rect.y + call.rect.height), 1);
    for (const ImmediateGui::LabelCall& call : ImmediateGui::labels()) {
        fonts_.Need(std::string_view(call.text));
        // A font size of 0 or less is raised to 1, so the font is never asked for an empty size.
        const float size = static_cast<float>(std::max(1, call.fontSize));
        ImFont* font = fonts_.Pick(size, call.bold);
        const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, call.text.c_str());
        // Centred both ways on one anchor; text larger than its rect sticks out equally on
        // opposite sides.
        const float x = call.rect.x + (call.rect.width - extent.x) * 0.5f;
        const float y = call.rect.y + (call.rect.height - extent.y) * 0.5f;
        list.AddText(font, size, ImVec2(x, y), col(call.color), call.text.c_str());
    }
}
