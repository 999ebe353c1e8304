#pragma once
// Reading a price typed on the tablet: the same everywhere (never the system locale), digits with
// an optional "." and decimals, "," only as a group separator; finite and above 0.

#include <optional>
#include <string>
#include <string_view>

struct TabletPrice {
    std::optional<float> value;
    std::string problem;  // why it was refused; empty when read

    static TabletPrice Read(std::string_view typed);
};
