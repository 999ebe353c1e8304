#pragma once
// The markup of Text widgets split into styled runs, and the small text helpers the widget drawer
// needs (UTF-8, right-to-left letters). Free of SDL and ImGui so that it is tested headless.
//
// Tags: <b>..</b>, <i>..</i>, <color=#RRGGBB[AA]|#RGB|name>..</color>, <size=N|N%>..</size>.
// Tags nest; a closing tag ends the innermost open tag of its kind. Anything else in angle
// brackets is text (as Text::StripMarkup sees it). A colour or size the drawer cannot read keeps
// the surrounding one.

#include "platform/core/utf8.h"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

struct TextRun {
    std::string text;  // UTF-8
    bool bold = false;
    bool italic = false;
    Color color;
    float size = 0;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

std::vector<TextRun> ParseRichText(std::string_view markup, Color baseColor, float baseSize);
std::optional<Color> ParseColorValue(std::string_view value);

std::u32string DecodeUtf8(std::string_view text);  // bad bytes become U+FFFD

// Reverses runs of right-to-left letters (Arabic, Hebrew) with the spaces and marks between them,
// keeping digits inside them in reading order, so that a left-to-right drawer shows "ر.س" right.
std::u32string VisualOrder(std::u32string_view logical);
