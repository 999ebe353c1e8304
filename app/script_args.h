#pragma once
// Reading the numbers of script lines. Every number must be finite and in its range before the
// run starts: a NaN or an infinity would hang a wait or reach an integer conversion that is
// undefined for it.

#include <charconv>
#include <cmath>
#include <string>

namespace ScriptArgs {
// Nothing a script waits for takes longer than a day; a bigger number is a mistake.
inline constexpr double kMaxSeconds = 86400;
inline constexpr long long kMaxFrames = 86400LL * 60;  // the same day at 60 frames a second

// A finite decimal number, the whole text.
inline bool Finite(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

inline bool Seconds(const std::string& text, double& out) { return Finite(text, out) && out >= 0 && out <= kMaxSeconds; }

// A whole number of frames ("12", also written "1e3"), 0 to kMaxFrames.
inline bool Frames(const std::string& text, long long& out) {
    double n = 0;
    if (!Finite(text, n) || n < 0 || n > static_cast<double>(kMaxFrames) || n != std::floor(n)) return false;
    out = static_cast<long long>(n);
    return true;
}

// A whole number from 0 up (a slot, a scene).
inline bool Index(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}
}  // namespace ScriptArgs
