/*
 * Builds interface texts from numbers, colours and keys, draws random values and switches
 * interface objects, with no state of its own. Number texts share one path: FormatWhole rounds and
 * prints bare digits, GroupThousands adds commas and the minus, and the money forms append a sign
 * looked up from InterfaceLanguage at the time of the call. A text made before a language change
 * therefore keeps its old sign until it is built again. GetColorByHex and GetHexByColor go
 * opposite ways between hex digits and channels of 0 to 1.
 */
#include "game/frame/tq_helper.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "game/frame/language.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/transform.h"

std::string TQHelper::Bold(std::string_view s) { return "<b>" + std::string(s) + "</b>"; }

std::string TQHelper::Italic(std::string_view s) { return "<i>" + std::string(s) + "</i>"; }

std::string TQHelper::Color(std::string_view s, std::string_view colour) {
    return "<color=" + std::string(colour) + ">" + std::string(s) + "</color>";
}

std::string TQHelper::Size(std::string_view s, int size) {
    return "<size=" + std::to_string(size) + ">" + std::string(s) + "</size>";
}

// ---- numbers and money ----

// digits: a plain run of decimal digits.
static std::string GroupThousands(std::string_view digits, bool negative) {
    std::string out;
    // Room for the digits, an upper bound of the commas and a minus: 7 digits reserve 10, just
    // what "-1,234,567" takes.
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: of 7 digits, before index
        // 1 (6 left) and index 4 (3 left). The i > 0 test keeps "123" from becoming ",123".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

static std::string FormatWhole(std::int64_t value) {
    const bool negative = value < 0;
    // In unsigned so that the smallest int64 has a magnitude too.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // An unsigned 64-bit number has at most 20 digits, so to_chars cannot run out of room and its
    // error code is not looked at.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    return GroupThousands(std::string_view(buffer, static_cast<std::size_t>(end - buffer)), negative);
}

static std::string FormatWhole(double value) {
    // These leave early because GroupThousands expects nothing but digits.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Halves go away from zero; what rounds to zero shows as "0", never "-0".
    const double rounded = std::round(value);
    if (rounded == 0) return "0";
    char buffer[400];  // the widest double has 309 digits
    // Fixed form with no decimals keeps an exponent or a point out of the digits, and fabs keeps
    // the minus out, which GroupThousands puts in front itself.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(rounded), std::chars_format::fixed, 0);
    return GroupThousands(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)),
                          rounded < 0);
}

// The sign the decimal form knows.
static std::string_view DecimalSign(Language language) {
    switch (language) {
        case Language::German: return "£";
        case Language::Russian: return "₽";
        case Language::French:
        case Language::Spanish:
        case Language::Italian: return "€";
        case Language::Japanese: return "¥";
        case Language::Turkish: return "₺";
        default: return "$";
    }
}

// The whole-number form knows every sign.
static std::string_view WholeSign(Language language) {
    switch (language) {
        case Language::Czech: return "Kč";
        case Language::Ukrainian: return "₴";
        case Language::Brazillian: return "R$";
        case Language::Chinese: return "¥";
        case Language::Hungarian: return "Ft";
        case Language::Dutch:
        case Language::Greece:
        case Language::Portuguese: return "€";
        case Language::Sweden:
        case Language::Norway: return "kr";
        case Language::Arabian: return "ر.س";
        case Language::Slovak: return "Sk";
        case Language::Lithuanian: return "Lt";
        // Languages without a case here share the decimal table, so French gives "€" in both
        // forms.
        default: return DecimalSign(language);
    }
}

// A float holds every whole number only up to 16,777,216; beyond that the text shows the nearest
// value the float could keep.
std::string TQHelper::GetFormat(float value) { return FormatWhole(static_cast<double>(value)); }

std::string TQHelper::GetFormatWithDollar(float value) {
    return FormatWhole(static_cast<double>(value)) + " " + std::string(DecimalSign(InterfaceLanguage()));
}

// The argument's type picks the table: under Czech, 1500 gives "1,500 Kč" but 1500.0f gives "1,500
// $". A double fits both overloads equally well and does not compile without a cast.
std::string TQHelper::GetFormatWithDollar(int value) {
    return FormatWhole(static_cast<std::int64_t>(value)) + " " + std::string(WholeSign(InterfaceLanguage()));
}

// ---- localisation ----

std::string TQHelper::GetLocalize(const std::string& key) { return Localization::Get(key); }

std::string TQHelper::GetLocalizeCarPart(std::string_view partName) {
    std::string key = "carPart_";
    // Only A to Z are lowered, whatever the locale; other bytes pass unchanged. "FrontDoor" looks
    // up "carPart_frontdoor".
    for (char c : partName) key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return Localization::Get(key);
}

std::string TQHelper::GetLocalizeCarKit(std::string_view kitName) {
    return Localization::Get("carKit_" + std::string(kitName));
}

// ---- random ----

int TQHelper::GetRandomIntByVector2(glm::vec2 v) {
    // The casts cut toward zero: (1.9, 4.7) draws 1, 2 or 3.
    return Random::Range(static_cast<int>(v.x), static_cast<int>(v.y));
}

float TQHelper::GetRandomFloatByVector2(glm::vec2 v) { return Random::Range(v.x, v.y); }

// Strictly less, so a probability of 0 or below never gives true.
bool TQHelper::GetBoolByRandom01(float probability) { return Random::Range(0.0f, 1.0f) < probability; }

glm::quat TQHelper::RandomQuaternion(glm::quat) {
    // Three statements fix the order of the draws; as arguments of one call they could be
    // evaluated in any order.
    const float x = static_cast<float>(Random::Range(0, 180));
    const float y = static_cast<float>(Random::Range(0, 180));
    const float z = static_cast<float>(Random::Range(0, 180));
    return Transform::FromEuler(glm::vec3(x, y, z));
}

// ---- interface ----

void TQHelper::SetUIBar(Transform* bar, float ratio) {
    if (bar) bar->setLocalScale(glm::vec3(ratio, 1.0f, 1.0f));
}

void TQHelper::SetActiveList(const std::vector<GameObject*>& objects, bool value) {
    for (GameObject* go : objects)
        if (go) go->SetActive(value);
}

static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

::Color TQHelper::GetColorByHex(std::string_view hex) {
    const std::size_t n = hex.size();
    // The length alone picks the form. A leading "#" fails either here ("#FF0000" has 7
    // characters) or at HexDigit ("#FFF" has 4).
    if (n != 3 && n != 4 && n != 6 && n != 8) return ::Color::clear();
    const bool shortForm = n <= 4;
    // Alpha starts at 1, so the forms without an alpha part come out opaque.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < (shortForm ? n : n / 2); ++i) {
        int value;
        if (shortForm) {
            const int d = HexDigit(hex[i]);
            if (d < 0) return ::Color::clear();
            value = d * 17;  // "F" stands for "FF"
        } else {
            const int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
            if (hi < 0 || lo < 0) return ::Color::clear();
            value = hi * 16 + lo;
        }
        // Short "8" becomes 136 and so about 0.533, while long "80" is 128 and about 0.502.
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return ::Color(channels[0], channels[1], channels[2], channels[3]);
}

// The result stays within 0 to 255, which keeps GetHexByColor's table lookups in range. 0.5 gives
// 127.5, rounded to 128.
static int ToByte(float channel) {
    if (!(channel > 0)) return 0;  // also NaN
    if (channel >= 1) return 255;
    return static_cast<int>(std::lround(channel * 255.0f));
}

// Alpha is dropped, so a colour read from RRGGBBAA does not come back whole.
std::string TQHelper::GetHexByColor(const ::Color& c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (float channel : {c.r, c.g, c.b}) {
        const int b = ToByte(channel);
        // High half first, then low half: 171 splits into 10 and 11, written "AB".
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}
