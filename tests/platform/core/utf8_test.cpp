/*
 * Checks UTF-8 decoding and encoding on single characters, valid and malformed, and then on whole
 * strings. Valid bytes must survive decoding and encoding unchanged.
 */
#include <gtest/gtest.h>

#include "platform/core/utf8.h"

TEST(Utf8Test, StrictDecodingRefusesWhatIsNotUtf8AndLossyDecodingReplacesIt) {
    const std::pair<std::string, bool> cases[] = {
        {"A", true},           {"\xC3\xA7", true},       {"\xE2\x82\xBA", true},  // ç ₺
        {"\xF0\x9F\x9A\x97", true},                                                // a car, outside the BMP
        {"\xC0\xAF", false},   {"\xED\xA0\x80", false},  {"\xF4\x90\x80\x80", false},  // overlong, surrogate, too big
        {"\xE2\x82", false},   {"\x80", false},
    };
    for (const auto& [bytes, valid] : cases) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
        const auto* start = p;
        char32_t cp = 0;
        EXPECT_EQ(Utf8DecodeOne(p, start + bytes.size(), cp), valid) << bytes;
        if (valid) {
            EXPECT_EQ(p, start + bytes.size());
            std::string back;
            Utf8Append(cp, back);
            EXPECT_EQ(back, bytes);
        } else {
            // A refused sequence must leave the pointer where it was, so the caller decides how
            // far to skip.
            EXPECT_EQ(p, start);
        }
    }
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one.
    EXPECT_EQ(DecodeUtf8Lossy("a\x80" "b"), U"a\uFFFDb");
    EXPECT_EQ(EncodeUtf8(U"Çınar ₺"), "Çınar ₺");
}
