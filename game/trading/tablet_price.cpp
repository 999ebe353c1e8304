/*
 * Strips separators from the typed text, then checks it in stages that each return their own
 * message, so a result holds either a value or a problem.
 */
#include "game/trading/tablet_price.h"

#include <charconv>
#include <cmath>

TabletPrice TabletPrice::Read(std::string_view typed) {
    std::string digits;
    for (char c : typed) {
        if (c == ',' || c == ' ') continue;
        digits += c;
    }
    TabletPrice r;
    if (digits.empty()) {
        r.problem = "Type a price first.";
        return r;
    }
    for (char c : digits)
        if (!((c >= '0' && c <= '9') || c == '.')) {
            r.problem = "The price can only hold digits.";
            return r;
        }
    float v = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // A second point ends the parse early: "1.2.3" leaves ".3" unread and is refused.
    if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(v)) {
        r.problem = "That is not a price.";
        return r;
    }
    if (v <= 0) {
        r.problem = "The price must be above 0.";
        return r;
    }
    r.value = v;
    return r;
}
