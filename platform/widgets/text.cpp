/*
 * Strips rich-text tags in one left-to-right pass, copying each byte that is not part of a
 * recognised tag.
 */
#include "platform/widgets/text.h"

namespace {
// Only the tags the renderer understands are markup; anything else ("<3", "a < b") is text.
bool isMarkupTag(std::string_view tag) {
    if (!tag.empty() && tag.front() == '/') {
        tag.remove_prefix(1);
        return tag == "b" || tag == "i" || tag == "color" || tag == "size";
    }
    if (tag == "b" || tag == "i") return true;
    // The value must not be empty: "color=red" is a tag, while "color=" stays visible text.
    for (std::string_view name : {"color=", "size="})
        if (tag.size() > name.size() && tag.substr(0, name.size()) == name) return true;
    return false;
}
}  // namespace

std::string Text::StripMarkup(std::string_view markup) {
    std::string out;
    out.reserve(markup.size());
    size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] == '<') {
            const size_t close = markup.find('>', i + 1);
            // An unrecognised '<' is copied alone and the scan resumes just after it, so a real
            // tag later in the string is still found.
            if (close != std::string_view::npos && isMarkupTag(markup.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        out.push_back(markup[i++]);
    }
    return out;
}
