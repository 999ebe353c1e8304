#pragma once
// Filling the "{0}" of a localised text.

#include <string>
#include <string_view>

struct CarText {
    // Every "{0}" of the pattern becomes arg; a text without one stands as it is.
    static std::string Format(std::string_view pattern, std::string_view arg) {
        std::string out;
        out.reserve(pattern.size() + arg.size());
        std::size_t from = 0;
        for (std::size_t at = pattern.find("{0}"); at != std::string_view::npos; at = pattern.find("{0}", from)) {
            out.append(pattern, from, at - from);
            out.append(arg);
            from = at + 3;
        }
        out.append(pattern, from, std::string_view::npos);
        return out;
    }
};
