/*
 * Turns marked-up text into runs of one style each and puts right-to-left text into the order in
 * which it is drawn from left to right. ParseRichText keeps a stack of open tags and works out a
 * run's style from it whenever the text before a tag is finished. Bad markup raises no error:
 * unknown tags stay as text, and unreadable values leave the style as it was. VisualOrder works
 * separately, on decoded letters rather than on markup.
 */
#include "platform/backend/sdl/rich_text.h"

#include "platform/core/utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {
enum class TagKind { Bold, Italic, Color, Size };

// One entry of the open-tag stack. An empty color or size means the value could not be read; the
// entry is kept all the same, so that its closing tag does not close an outer one.
struct OpenTag {
    TagKind kind;
    std::optional<Color> color;
    std::optional<float> size;
};

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast matters because tolower is undefined for negative values, which bytes above 0x7F
    // can be as char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A percentage is taken of the size in force at the tag: "150%" inside size 20 gives 30. The
// number must fill the whole value, so "12px" is refused, as are zero and negative sizes.
std::optional<float> parseSize(std::string_view v, float current) {
    v = unquote(v);
    const bool percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    float number = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), number);
    if (ec != std::errc() || ptr != v.data() + v.size() || !std::isfinite(number) || number <= 0) return std::nullopt;
    return percent ? current * number / 100.0f : number;
}

bool isRtl(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}
// The Arabic digits 0x0660 to 0x0669 also pass isRtl, so they can start or end a run;
// VisualOrder's second reversal puts them back in reading order.
bool isDigit(char32_t c) { return (c >= '0' && c <= '9') || (c >= 0x0660 && c <= 0x0669); }
// Letters of no direction of their own: they join a right-to-left run they sit inside.
bool isNeutral(char32_t c) { return c == ' ' || c == '.' || c == ',' || c == '-' || c == ':' || c == 0x060C; }
}  // namespace

std::optional<Color> ParseColorValue(std::string_view value) {
    value = unquote(value);
    if (!value.empty() && value.front() == '#') {
        value.remove_prefix(1);
        std::vector<int> d;
        for (char c : value) {
            const int h = hexDigit(c);
            if (h < 0) return std::nullopt;
            d.push_back(h);
        }
        // Two digits make one channel: "80" is 8 * 16 + 0 = 128, about 0.5.
        auto byte = [&](size_t i) { return static_cast<float>(d[i] * 16 + d[i + 1]) / 255.0f; };
        if (d.size() == 6 || d.size() == 8) return Color(byte(0), byte(2), byte(4), d.size() == 8 ? byte(6) : 1.0f);
        if (d.size() == 3 || d.size() == 4) {
            // Multiplying by 17 doubles the digit, so "f" becomes 255 and "8" becomes 136, the
            // same as "88".
            auto nib = [&](size_t i) { return static_cast<float>(d[i] * 17) / 255.0f; };
            return Color(nib(0), nib(1), nib(2), d.size() == 4 ? nib(3) : 1.0f);
        }
        return std::nullopt;
    }
    const std::string name = lower(value);
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNames[] = {
        {"white", Color::white()},           {"black", Color::black()},       {"red", Color::red()},
        {"green", {0, 0.5f, 0, 1}},           {"lime", Color::green()},        {"blue", Color::blue()},
        {"yellow", {1, 1, 0, 1}},             {"orange", {1, 0.65f, 0, 1}},    {"cyan", {0, 1, 1, 1}},
        {"aqua", {0, 1, 1, 1}},               {"magenta", {1, 0, 1, 1}},       {"purple", {0.5f, 0, 0.5f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},      {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"brown", {0.65f, 0.16f, 0.16f, 1}},
        {"silver", {0.75f, 0.75f, 0.75f, 1}}, {"navy", {0, 0, 0.5f, 1}},       {"maroon", {0.5f, 0, 0, 1}},
        {"olive", {0.5f, 0.5f, 0, 1}},        {"teal", {0, 0.5f, 0.5f, 1}},
    };
    for (const Named& n : kNames)
        if (name == n.name) return n.color;
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view markup, Color baseColor, float baseSize) {
    std::vector<TextRun> runs;
    std::vector<OpenTag> open;
    std::string pending;

    // Tags are applied from the outermost in, so the innermost color or size wins. A tag's alpha
    // is multiplied by the base alpha only, which lets a faded text fade its colored parts too.
    auto current = [&] {
        TextRun r;
        r.color = baseColor;
        r.size = baseSize;
        for (const OpenTag& t : open) {
            if (t.kind == TagKind::Bold) r.bold = true;
            if (t.kind == TagKind::Italic) r.italic = true;
            if (t.kind == TagKind::Color && t.color) r.color = Color(t.color->r, t.color->g, t.color->b, t.color->a * baseColor.a);
            if (t.kind == TagKind::Size && t.size) r.size = *t.size;
        }
        return r;
    };
    // Gives the collected text the style of the tags open now, so it must run before the stack
    // changes. A run styled like the last one joins it: "a<b></b>c" ends as the single run "ac".
    auto flush = [&] {
        if (pending.empty()) return;
        TextRun r = current();
        r.text = std::move(pending);
        pending.clear();
        if (!runs.empty() && runs.back().bold == r.bold && runs.back().italic == r.italic &&
            runs.back().color == r.color && runs.back().size == r.size)
            runs.back().text += r.text;
        else
            runs.push_back(std::move(r));
    };
    // Removes the innermost tag of that kind and leaves the others open, so after "<b><i></b>"
    // italic still holds. With no such tag open nothing changes, though the closing tag is still
    // left out of the text.
    auto close = [&](TagKind kind) {
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if (it->kind == kind) {
                // A reverse iterator's base points one past its element, hence the step before
                // converting.
                open.erase(std::next(it).base());
                return;
            }
    };

    size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] == '<') {
            const size_t end = markup.find('>', i + 1);
            if (end != std::string_view::npos) {
                const std::string_view tag = markup.substr(i + 1, end - i - 1);
                bool known = true;
                std::optional<OpenTag> opening;
                std::optional<TagKind> closing;
                if (tag == "b") opening = OpenTag{TagKind::Bold, {}, {}};
                else if (tag == "i") opening = OpenTag{TagKind::Italic, {}, {}};
                else if (tag == "/b") closing = TagKind::Bold;
                else if (tag == "/i") closing = TagKind::Italic;
                else if (tag == "/color") closing = TagKind::Color;
                else if (tag == "/size") closing = TagKind::Size;
                else if (tag.size() > 6 && tag.substr(0, 6) == "color=")
                    opening = OpenTag{TagKind::Color, ParseColorValue(tag.substr(6)), {}};
                else if (tag.size() > 5 && tag.substr(0, 5) == "size=")
                    opening = OpenTag{TagKind::Size, {}, parseSize(tag.substr(5), current().size)};
                else known = false;
                if (known) {
                    flush();
                    if (opening) open.push_back(*opening);
                    if (closing) close(*closing);
                    i = end + 1;
                    continue;
                }
            }
        }
        // Only one character is taken, even at an unknown tag, so the search resumes right after
        // the '<': in "<<b>" the first '<' is text and "<b>" still opens bold.
        pending.push_back(markup[i++]);
    }
    flush();
    return runs;
}

std::u32string DecodeUtf8(std::string_view s) { return DecodeUtf8Lossy(s); }

// Reverses each right-to-left run, then turns the numbers inside it back. With R for such letters,
// "R1 12 R2" first becomes "R2 21 R1" and then "R2 12 R1", where R1 and R2 are single letters.
std::u32string VisualOrder(std::u32string_view logical) {
    std::u32string out(logical);
    size_t i = 0;
    while (i < out.size()) {
        if (!isRtl(out[i])) {
            ++i;
            continue;
        }
        // The run reaches the last right-to-left letter before a left-to-right one.
        size_t last = i;
        // Neutral letters and digits are passed over without moving last, so those after the final
        // right-to-left letter stay outside the run and keep their place.
        for (size_t j = i; j < out.size(); ++j) {
            if (isRtl(out[j])) last = j;
            else if (!isNeutral(out[j]) && !isDigit(out[j])) break;
        }
        std::reverse(out.begin() + static_cast<long>(i), out.begin() + static_cast<long>(last) + 1);
        // Numbers read left to right even inside the run.
        for (size_t k = i; k <= last;) {
            if (!isDigit(out[k])) {
                ++k;
                continue;
            }
            size_t e = k;
            // A point or comma belongs to the number only with a digit after it, so "1.5" turns
            // back as a whole while a closing comma stays where the first reversal put it.
            while (e + 1 <= last && (isDigit(out[e + 1]) || ((out[e + 1] == '.' || out[e + 1] == ',') && e + 2 <= last && isDigit(out[e + 2]))))
                ++e;
            std::reverse(out.begin() + static_cast<long>(k), out.begin() + static_cast<long>(e) + 1);
            k = e + 1;
        }
        i = last + 1;
    }
    return out;
}
