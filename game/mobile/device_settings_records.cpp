/*
 * Converts the device-settings document between JSON text and records. The helpers each read one
 * kind of value and throw BadDocument at the first thing they cannot accept; ParseDeviceSettings
 * catches it and returns no settings and a message, so a document is taken whole or not at all.
 * DeviceSettingsToJson writes the same keys, using the name tables that the parser searches.
 */
#include "game/mobile/device_settings_records.h"

#include <array>

#include "platform/core/json.h"

namespace {

// The position is the enum value in both directions, for reading in Member and for writing in
// AndroidOSMemberName. Inserting or reordering a name without changing the enum would shift the
// meaning of documents.
constexpr std::array<const char*, 12> kAndroidNames = {
    "Any", "Android_5_0", "Android_5_1", "Android_6_0", "Android_7_0", "Android_7_1",
    "Android_8_0", "Android_8_1", "Android_9_0", "Android_10", "Android_11", "Android_12"};
constexpr std::array<const char*, 6> kIosNames = {"Any", "IOS_11", "IOS_12", "IOS_13", "IOS_14", "IOS_15"};

// Carries the message from a helper to ParseDeviceSettings. It does not derive from
// std::exception, so a handler for that type would not catch it.
struct BadDocument {
    std::string why;
};

// Returns a reference into the document, which must outlive its use.
const Json& Need(const Json& j, const char* key) {
    if (!j.is_object() || !j.contains(key)) throw BadDocument{std::string("\"") + key + "\" is missing"};
    return j.at(key);
}

// Only a missing key gives the default. A null or a 1 is present but not boolean, and refuses the
// document.
bool Bool(const Json& j, const char* key, bool def) {
    if (!j.contains(key)) return def;
    if (!j.at(key).is_boolean()) throw BadDocument{std::string("\"") + key + "\" is not true or false"};
    return j.at(key).get<bool>();
}

int Int(const Json& j, const char* key, int def) {
    if (!j.contains(key)) return def;
    const Json& v = j.at(key);
    // A number written with a fraction, such as 2048.0, is stored as floating point and refused.
    if (!v.is_number_integer()) throw BadDocument{std::string("\"") + key + "\" is not a whole number"};
    const long long n = v.get<long long>();
    // The range is tested on the wide value, before the cast to int, so 5000000000 is refused and
    // not cut to some other number.
    if (n < -1000000 || n > 1000000) throw BadDocument{std::string("\"") + key + "\" is out of range"};
    return static_cast<int>(n);
}

// A missing reaction has the same result as an empty record, but one that is present and not an
// object, null included, is an error.
DeviceLowMemorySettings Reaction(const Json& j, const char* key) {
    DeviceLowMemorySettings r;
    if (!j.contains(key)) return r;
    const Json& o = j.at(key);
    if (!o.is_object()) throw BadDocument{std::string("\"") + key + "\" is not an object"};
    r.lowEndDevice = Bool(o, "lowEndDevice", false);
    r.limitAds = Bool(o, "limitAds", false);
    return r;
}

DeviceHardwareSettings Hardware(const Json& j) {
    DeviceHardwareSettings h;
    if (!j.is_object()) throw BadDocument{"\"deviceHardware\" is not an object"};
    // A missing threshold keeps the default that the record itself declares.
    h.threshold_SystemMemory = Int(j, "threshold_SystemMemory", h.threshold_SystemMemory);
    h.onLowMemorySettings = Reaction(j, "onLowMemorySettings");
    h.threshold_GraphicsMemory = Int(j, "threshold_GraphicsMemory", h.threshold_GraphicsMemory);
    h.onlowGraphicsMemorySettings = Reaction(j, "onlowGraphicsMemorySettings");
    h.threshold_BatteryLevel = Int(j, "threshold_BatteryLevel", h.threshold_BatteryLevel);
    h.onLowBatterySettings = Reaction(j, "onLowBatterySettings");
    return h;
}

// Missing or null means no set at all, and the show flags are then left alone. An empty object is
// different: it yields a full set of the record's defaults, and that set can be applied.
std::optional<AdsControl> Control(const Json& j, const char* key) {
    if (!j.contains(key) || j.at(key).is_null()) return std::nullopt;
    const Json& o = j.at(key);
    if (!o.is_object()) throw BadDocument{std::string("\"") + key + "\" is not an object"};
    AdsControl c;
    c.banner = Bool(o, "banner", c.banner);
    c.adaptiveBanner = Bool(o, "adaptiveBanner", c.adaptiveBanner);
    c.native = Bool(o, "native", c.native);
    c.staticAd = Bool(o, "staticAd", c.staticAd);
    c.interstitialAd = Bool(o, "interstitialAd", c.interstitialAd);
    c.RewardedAd = Bool(o, "RewardedAd", c.RewardedAd);
    c.RewardedInterstitialAd = Bool(o, "RewardedInterstitialAd", c.RewardedInterstitialAd);
    c.appOpenAd = Bool(o, "appOpenAd", c.appOpenAd);
    return c;
}

// Returns the position of the exact, case-sensitive name as the enum value: "Android_6_0" stands
// at index 3 and becomes the enum's value 3. An unknown name is an error and does not fall back to
// Any.
template <class E, std::size_t N>
E Member(const Json& j, const std::array<const char*, N>& names, const char* what) {
    if (!j.is_string()) throw BadDocument{std::string("\"") + what + "\" is not a name"};
    const std::string name = j.get<std::string>();
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<E>(i);
    throw BadDocument{std::string("\"") + what + "\" names no known member: '" + name + "'"};
}

// A missing or null list is empty. Order and repeated systems are kept, since the checks walk the
// list as written, and a single bad entry refuses the whole document.
template <class Device, class E, std::size_t N>
std::vector<Device> Profiles(const Json& j, const char* key, const std::array<const char*, N>& names) {
    std::vector<Device> list;
    if (!j.contains(key) || j.at(key).is_null()) return list;
    if (!j.at(key).is_array()) throw BadDocument{std::string("\"") + key + "\" is not a list"};
    for (const Json& p : j.at(key)) {
        if (!p.is_object()) throw BadDocument{std::string("an entry of \"") + key + "\" is not an object"};
        Device d;
        d.os = Member<E>(Need(p, "os"), names, "os");
        d.deviceHardware = Hardware(Need(p, "deviceHardware"));
        // The profile's own battery threshold is the one that counts.
        d.deviceHardware.threshold_BatteryLevel = Int(p, "threshold_BatteryLevel", 20);
        list.push_back(d);
    }
    return list;
}

// A braced list of pairs that each start with a string becomes a JSON object, not an array.
Json ReactionJson(const DeviceLowMemorySettings& r) { return Json{{"lowEndDevice", r.lowEndDevice}, {"limitAds", r.limitAds}}; }
Json HardwareJson(const DeviceHardwareSettings& h) {
    return Json{{"threshold_SystemMemory", h.threshold_SystemMemory},
                {"onLowMemorySettings", ReactionJson(h.onLowMemorySettings)},
                {"threshold_GraphicsMemory", h.threshold_GraphicsMemory},
                {"onlowGraphicsMemorySettings", ReactionJson(h.onlowGraphicsMemorySettings)},
                {"threshold_BatteryLevel", h.threshold_BatteryLevel},
                {"onLowBatterySettings", ReactionJson(h.onLowBatterySettings)}};
}
Json ControlJson(const std::optional<AdsControl>& c) {
    // Null is what Control reads back as absent, so a missing set survives writing and reading.
    if (!c) return nullptr;
    return Json{{"banner", c->banner}, {"adaptiveBanner", c->adaptiveBanner}, {"native", c->native},
                {"staticAd", c->staticAd}, {"interstitialAd", c->interstitialAd}, {"RewardedAd", c->RewardedAd},
                {"RewardedInterstitialAd", c->RewardedInterstitialAd}, {"appOpenAd", c->appOpenAd}};
}

}  // namespace

// A value beyond the table gives an empty string, which Member would not accept when read back.
std::string AndroidOSMemberName(AndroidOS os) {
    const auto i = static_cast<std::size_t>(os);
    return i < kAndroidNames.size() ? kAndroidNames[i] : "";
}
std::string IOSOSMemberName(IOSOS os) {
    const auto i = static_cast<std::size_t>(os);
    return i < kIosNames.size() ? kIosNames[i] : "";
}

std::optional<DeviceSettings> ParseDeviceSettings(const std::string& text, std::string* error) {
    std::string parseError;
    const std::optional<Json> json = ParseJson(text, &parseError);
    if (!json || !json->is_object()) {
        // The parser's own message is passed on for broken text; valid JSON of another kind, such
        // as a list, gets the fixed one.
        if (error) *error = json ? "the document is not an object" : parseError;
        return std::nullopt;
    }
    try {
        DeviceSettings s;
        // The order must match DeviceType, because Member casts the position.
        static constexpr std::array<const char*, 2> kPlatforms = {"Android", "Ios"};
        // The platform is required, as are "os" and "deviceHardware" in each profile; the other
        // keys may be left out.
        s.platform = Member<DeviceType>(Need(*json, "platform"), kPlatforms, "platform");
        s.androidSettings = Profiles<AndroidDevice, AndroidOS>(*json, "androidSettings", kAndroidNames);
        s.iosSettings = Profiles<IOSDevice, IOSOS>(*json, "iosSettings", kIosNames);
        s.lowEndDeviceSettings = Control(*json, "lowEndDeviceSettings");
        s.limitadsettings = Control(*json, "limitadsettings");
        s.lowMemorySettings = Control(*json, "lowMemorySettings");
        return s;
    } catch (const BadDocument& bad) {
        // Only the first problem met is reported, because the throw ends the reading.
        if (error) *error = bad.why;
        return std::nullopt;
    }
}

std::string DeviceSettingsToJson(const DeviceSettings& s) {
    Json j = Json::object();
    // Any value other than Android is written as "Ios".
    j["platform"] = s.platform == DeviceType::Android ? "Android" : "Ios";
    // Created as an array so that an empty list is written as [] and not as null.
    Json android = Json::array();
    // The battery threshold is written beside deviceHardware as well as inside it, because
    // Profiles takes the outer one. Without it a saved 35 would be read back as 20.
    for (const AndroidDevice& d : s.androidSettings)
        android.push_back(Json{{"os", AndroidOSMemberName(d.os)}, {"deviceHardware", HardwareJson(d.deviceHardware)},
                               {"threshold_BatteryLevel", d.deviceHardware.threshold_BatteryLevel}});
    Json ios = Json::array();
    for (const IOSDevice& d : s.iosSettings)
        ios.push_back(Json{{"os", IOSOSMemberName(d.os)}, {"deviceHardware", HardwareJson(d.deviceHardware)},
                           {"threshold_BatteryLevel", d.deviceHardware.threshold_BatteryLevel}});
    j["androidSettings"] = android;
    j["iosSettings"] = ios;
    j["lowEndDeviceSettings"] = ControlJson(s.lowEndDeviceSettings);
    j["limitadsettings"] = ControlJson(s.limitadsettings);
    j["lowMemorySettings"] = ControlJson(s.lowMemorySettings);
    return Dump(j);
}
