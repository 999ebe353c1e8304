#pragma once
// UTF-8 in and out, one code point at a time or whole texts.

#include <string>
#include <string_view>

// Decodes one code point at p (advanced past it); false on anything that is not strict UTF-8
// (overlong forms, surrogates, past U+10FFFF, cut short), p then unchanged.
bool Utf8DecodeOne(const unsigned char*& p, const unsigned char* end, char32_t& cp);
// Appends the UTF-8 form of a code point (the caller passes a valid one).
void Utf8Append(char32_t cp, std::string& out);

// Whole texts: bad bytes become U+FFFD; surrogates and values past U+10FFFF are written as U+FFFD.
std::u32string DecodeUtf8Lossy(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
