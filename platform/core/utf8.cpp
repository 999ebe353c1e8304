/*
 * Converts between UTF-8 bytes and code points. The whole-text functions loop over the
 * one-code-point ones and put U+FFFD where those have no valid input to work on.
 */
#include "platform/core/utf8.h"

namespace {
bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }
}  // namespace


// Needs p < end, since the first byte is read before any length check. On false, cp may hold
// half-built bits.
bool Utf8DecodeOne(const unsigned char*& p, const unsigned char* end, char32_t& cp) {
    const unsigned char b0 = *p;
    if (b0 < 0x80) {
        cp = b0;
        ++p;
        return true;
    }
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (b0 < 0xC2) return false;            // stray continuation or overlong 2-byte form
    if (b0 < 0xE0) {
        length = 2;
        cp = b0 & 0x1F;
    } else if (b0 < 0xF0) {
        length = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) low = 0xA0;   // overlong
        if (b0 == 0xED) high = 0x9F;  // surrogates
    } else if (b0 < 0xF5) {
        length = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0) low = 0x90;   // overlong
        if (b0 == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        return false;
    }
    // Must come before the reads of p[1] and beyond, which would otherwise run past a text that is
    // cut short.
    if (static_cast<std::size_t>(end - p) < length) return false;
    // The narrowed range rejects E0 9F BF, which would spell U+07FF in three bytes instead of two.
    if (p[1] < low || p[1] > high) return false;
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(p[i])) return false;
        // Each further byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    p += length;
    return true;
}

void Utf8Append(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::u32string DecodeUtf8Lossy(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so this is always enough room.
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = p + text.size();
    while (p < end) {
        char32_t cp = 0;
        if (Utf8DecodeOne(p, end, cp)) {
            out.push_back(cp);
        } else {
            out.push_back(0xFFFD);
            // A cut-short E2 82 therefore gives two U+FFFD, one per byte.
            ++p;  // skip one bad byte and go on
        }
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        // Utf8Append does no checking of its own, so bad values are replaced before the call.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        Utf8Append(cp, out);
    }
    return out;
}
