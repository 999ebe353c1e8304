#pragma once

#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/widgets/widget.h"

// A label. `text` keeps its rich-text markup (<b>, <i>, <color=...>, <size=...>) as written.
class Text : public Widget {
public:
    enum class Align { Left, Center, Right };

    std::string text;
    Color color = Color::white();
    float fontSize = 24;
    Align alignment = Align::Left;

    // The text without its markup tags: what a reader sees.
    std::string plainText() const { return StripMarkup(text); }
    static std::string StripMarkup(std::string_view markup);
};
