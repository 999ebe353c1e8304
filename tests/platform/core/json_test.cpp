/*
 * Checks how records become JSON text and come back: exact values and key order, what happens to
 * input that does not fit, and what gets logged. Each record type lists its fields in one Fields
 * template, which serves ToJson, ToJsonText and ToJsonOver for writing and FromJson and
 * FromJsonText for reading. Changed supplies a record unlike the default one, so a field that was
 * skipped shows up in a comparison. The tests share the log capture, so the fixture empties it
 * before each test, and a test that must tell later warnings from earlier ones empties it again.
 */
#include "platform/core/json.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/random.h"

namespace {

// Written as its number, so Blue is 7 in the text. The gap between the values tells that number
// apart from a position in the list, which would be 1.
enum class Paint { Red = 1, Blue = 7 };

// The defaults of wear and name are neither zero nor empty, so a field left at its default can be
// told from one that was cleared.
struct Part {
    int id = 0;
    float wear = 0.25f;
    std::string name = "part";

    // The order of these calls is the order of the keys in the text, and the strings are the keys
    // themselves, so moving or renaming one changes the saved form.
    template <class V> void Fields(V& v) {
        v("id", id);
        v("wear", wear);
        v("name", name);
    }
    // Floats compare with ==, so a record holding NaN is unequal even to itself, and -0.0 equals
    // 0.0. Tests that meet such values compare text or bits instead.
    bool operator==(const Part&) const = default;
};

// Holds one field for each kind of value under test. The narrow integer types matter: doors takes
// -128 to 127 and mileage 0 to 4294967295, and the tests below press on both ends of doors and
// mileage.
struct Car {
    bool sold = false;
    std::int8_t doors = 4;
    std::uint32_t mileage = 1000;
    std::int64_t serial = -5;
    float speed = 0.5f;
    double price = 1500.25;
    std::string title = "car";
    Paint paint = Paint::Red;
    Part engine;
    // Starts with one element, so a rejected list, which keeps it, differs from a list read as
    // empty.
    std::vector<Part> parts{Part{1, 0.5f, "a"}};
    std::array<int, 3> slots{1, 2, 3};
    std::optional<int> owner;
    glm::vec3 position{1, 2, 3};
    glm::quat rotation{1, 0, 0, 0};  // w, x, y, z
    std::map<std::string, int> counts{{"k", 1}};
    Json extra;

    template <class V> void Fields(V& v) {
        v("sold", sold);
        v("doors", doors);
        v("mileage", mileage);
        v("serial", serial);
        v("speed", speed);
        v("price", price);
        v("title", title);
        v("paint", paint);
        v("engine", engine);
        v("parts", parts);
        v("slots", slots);
        v("owner", owner);
        v("position", position);
        v("rotation", rotation);
        v("counts", counts);
        v("extra", extra);
    }
    bool operator==(const Car&) const = default;
};

// With a single field, the text around the number is fixed and the float's own spelling can be
// compared exactly.
struct Single {
    float f = 0;
    template <class V> void Fields(V& v) { v("f", f); }
};

// Every field must differ from its default here, or a round trip that loses the field would still
// compare equal. Give any field added to Car a value here too.
Car Changed() {
    Car car;
    car.sold = true;
    car.doors = -2;
    // Above 2147483647, so a detour through a signed 32-bit integer would change it.
    car.mileage = 4000000000u;
    car.serial = std::numeric_limits<std::int64_t>::min();
    car.speed = 0.7f;
    car.price = 0.1;
    car.title = "İstanbul Oto Galeri ğüşöç";
    car.paint = Paint::Blue;
    car.engine = Part{9, 0.1f, "V8"};
    car.parts = {Part{2, 1e-7f, "x"}, Part{3, 3.4e38f, "y"}};
    car.slots = {7, 8, 9};
    car.owner = 12;
    car.position = {0.1f, -2.5f, 123456.789f};
    // The constructor takes w first, so this is w 0.5, x 0.25, y -0.125, z 1; the text puts w
    // last.
    car.rotation = glm::quat(0.5f, 0.25f, -0.125f, 1.0f);
    car.counts = {{"b", 2}, {"a", 1}};
    // The keys are deliberately out of alphabetical order, so a tree that sorts its keys would be
    // noticed.
    car.extra = Json::parse(R"({"z": 1, "a": [1, 2, {"k": null}], "f": 0.5, "s": "ş"})");
    return car;
}

class JsonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    void TearDown() override { Log::SetEcho(true); }
};

TEST_F(JsonTest, RoundTripKeepsEveryValueAndTheDeclaredOrder) {
    const Car original = Changed();
    const std::string text = ToJsonText(original);

    Car read;
    std::string error;
    ASSERT_TRUE(FromJsonText(text, read, &error)) << error;
    EXPECT_EQ(read, original);
    // Comparing the text as well catches what == lets through, such as a lost minus sign on zero.
    EXPECT_EQ(ToJsonText(read), text);

    std::vector<std::string> keys;
    const Json parsed = Json::parse(text);
    for (const auto& item : parsed.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"sold", "doors", "mileage", "serial", "speed", "price", "title",
                                              "paint", "engine", "parts", "slots", "owner", "position",
                                              "rotation", "counts", "extra"}));
    EXPECT_EQ(Dump(ToJson(original)["rotation"]), R"({"x":0.25,"y":-0.125,"z":1.0,"w":0.5})");
    EXPECT_EQ(Dump(ToJson(original)["paint"]), "7");
    // The carried sub-record is untouched, its own key order included.
    EXPECT_EQ(Dump(ToJson(original)["extra"]), R"({"z":1,"a":[1,2,{"k":null}],"f":0.5,"s":"ş"})");
    // Warnings from this code begin with "Json", so finding none shows that a good record is
    // written and read silently.
    EXPECT_FALSE(Log::Contains("Json"));
}

TEST_F(JsonTest, FloatsAreWrittenShortestAndReadBackExactly) {
    const std::vector<std::pair<float, std::string>> cases = {
        {0.1f, "0.1"},         {0.7f, "0.7"},       {1e-7f, "1e-07"},
        {3.4e38f, "3.4e+38"},  {123456.789f, "123456.79"}, {1.0f, "1.0"},
        {-0.0f, "-0.0"},       {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        // Whole numbers, inside and beyond the range where a float holds every integer.
        {-250.0f, "-250.0"},   {16777215.0f, "16777215.0"}, {16777216.0f, "16777216.0"},
        {1e20f, "1e+20"},      {-3e9f, "-3000000000.0"},
    };
    for (const auto& [value, text] : cases) {
        Single s{value};
        EXPECT_EQ(ToJsonText(s), R"({"f":)" + text + "}") << value;
        // Starts from 42, a value not among the cases, so a read that leaves the field alone
        // cannot pass.
        Single back{42};
        ASSERT_TRUE(FromJsonText(ToJsonText(s), back));
        // Bits are compared because == would accept 0.0 where -0.0 was written.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.f), std::bit_cast<std::uint32_t>(value)) << text;
    }

    // Any float, not only friendly ones: reading must round once, as writing did.
    Random::InitState(7);
    for (int i = 0; i < 20000; ++i) {
        // Random bits reach tiny, huge and denormal floats alike. Going from text to double and
        // then to float rounds twice and can land on the neighbouring float, which is what this
        // loop would expose.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(Random::NextU64()));
        if (!std::isfinite(value)) continue;
        Single back{42};
        ASSERT_TRUE(FromJsonText(ToJsonText(Single{value}), back));
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back.f), std::bit_cast<std::uint32_t>(value))
            << ToJsonText(Single{value});
    }
}

TEST_F(JsonTest, NonFiniteNumbersAreWrittenAsZeroAndNamed) {
    Car car;
    car.speed = std::numeric_limits<float>::quiet_NaN();
    car.price = -std::numeric_limits<double>::infinity();
    // The bad value sits in the second part, so the warning has to carry the right index,
    // parts[1], and not just the field's name.
    car.parts = {Part{}, Part{1, std::numeric_limits<float>::infinity(), "b"}};
    car.position.y = std::numeric_limits<float>::quiet_NaN();
    car.owner = 1;
    // An untouched extra is JSON null and would put "null" in the text, spoiling the search for it
    // below.
    car.extra = Json::object();

    const Json j = ToJson(car);
    EXPECT_EQ(Dump(j["speed"]), "0");
    EXPECT_EQ(Dump(j["price"]), "0");
    EXPECT_EQ(Dump(j["parts"][1]["wear"]), "0");
    EXPECT_EQ(Dump(j["position"]["y"]), "0");
    const std::string text = Dump(j);
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    EXPECT_EQ(text.find("NaN"), std::string::npos) << text;
    for (const char* field : {"'speed'", "'price'", "'parts[1].wear'", "'position.y'"})
        EXPECT_TRUE(Log::Contains(field)) << field;
}

TEST_F(JsonTest, BadFieldsKeepTheirCurrentValues) {
    const Car defaults;
    const std::string untouched = ToJsonText(defaults);
    // Many values miss by one step: 9223372036854775808 is one past the largest serial, 4294967296
    // one past mileage, -129 one below doors. 1e39 fits a double but not a float, and 12.9 must
    // not be cut to 12.
    const char* cases[] = {
        R"({})",
        R"({"sold": 1, "doors": "4", "mileage": null, "serial": 1.5, "speed": "fast", "price": true})",
        R"({"doors": 300, "mileage": -1, "serial": 9223372036854775808, "paint": 2.5})",
        R"({"mileage": 4294967296, "doors": -129, "speed": 1e39, "price": [1]})",
        R"({"title": 5, "engine": [], "parts": {}, "slots": "x", "owner": "me"})",
        R"({"position": [1, 2, 3], "rotation": 1, "counts": [], "engine": {"id": 12.9, "wear": {}, "name": null}})",
        R"({"position": {"x": "a", "y": null}, "owner": {"id": 1}})",
    };
    for (const char* text : cases) {
        Car car;
        // The read still succeeds: a bad field costs that field, not the record.
        ASSERT_TRUE(FromJsonText(text, car)) << text;
        EXPECT_EQ(ToJsonText(car), untouched) << text;
    }
}

TEST_F(JsonTest, ReadsWhatIsUsableAndIgnoresTheRest) {
    Car car;
    // Set beforehand so the null in the text can be seen to clear it. For an optional, null means
    // empty; for other fields it is a value they cannot take.
    car.owner = 5;
    ASSERT_TRUE(FromJsonText(R"({
        "unknown": {"deep": [1, 2]},
        "counts": {"x": 3, "y": "three"},
        "parts": [{"id": 4, "bogus": 1}, 17, {"name": "z"}],
        "slots": [10, "x"],
        "owner": null,
        "doors": 127, "mileage": 4294967295, "serial": 1500.0,
        "position": {"z": 9},
        "speed": 2, "price": -3
    })", car));
    // The text replaces the map, so the default "k" is gone. A bad value keeps its key and reads
    // as 0.
    EXPECT_EQ(car.counts, (std::map<std::string, int>{{"x", 3}, {"y", 0}}));
    // A bad element becomes a default element: positions in the list stay meaningful.
    EXPECT_EQ(car.parts, (std::vector<Part>{Part{4, 0.25f, "part"}, Part{}, Part{0, 0.25f, "z"}}));
    // A fixed array keeps what it is not given: the 2 stays because "x" is no number, the 3
    // because the list ends before it.
    EXPECT_EQ(car.slots, (std::array<int, 3>{10, 2, 3}));
    EXPECT_FALSE(car.owner.has_value());
    EXPECT_EQ(car.doors, 127);
    EXPECT_EQ(car.mileage, 4294967295u);
    EXPECT_EQ(car.serial, 1500);  // a whole number written with a point is still whole
    EXPECT_EQ(car.position, glm::vec3(1, 2, 9));
    EXPECT_EQ(car.speed, 2.0f);
    EXPECT_EQ(car.price, -3.0);
}

TEST_F(JsonTest, TextThatIsNotARecordIsReportedAndChangesNothing) {
    const Car defaults;
    const std::string untouched = ToJsonText(defaults);
    // Broken syntax, empty text and an invalid UTF-8 byte stand beside valid JSON of the wrong
    // kind: a list and a string parse well, yet are no record.
    for (const char* text : {"{\"sold\": true", "", "nul", "[1, 2]", "\"text\"", "{\"a\": \"\xff\"}"}) {
        Car car;
        std::string error;
        EXPECT_FALSE(FromJsonText(text, car, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(ToJsonText(car), untouched) << text;
    }
    std::string error;
    EXPECT_FALSE(ParseJson("{\"a\": }", &error).has_value());
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
}

TEST_F(JsonTest, TextNestedTooDeepOrTooLargeIsRefusedUnparsed) {
    auto nested = [](int depth, char open, char close) {
        return std::string(depth, open) + std::string(depth, close);
    };
    // Real depth is 1. The escaped quote in the middle catches a depth count that takes it for the
    // end of the string and then counts the thousand braces after it.
    const std::string deepInString = "[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]";
    const struct {
        const char* name;
        std::string text;
        const char* refusal;  // nullptr: parses
    } cases[] = {
        {"a hundred thousand arrays", nested(100000, '[', ']'), "nested deeper than 256"},
        {"as deep as allowed", nested(kJsonMaxDepth, '[', ']'), nullptr},
        {"one level more", nested(kJsonMaxDepth + 1, '[', ']'), "nested deeper than 256"},
        {"objects count too", std::string(300, '{') + std::string(300, '}'), "nested deeper than 256"},
        {"brackets inside a string", deepInString, nullptr},
        {"past the size limit", std::string(kJsonMaxBytes + 1, ' '), "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::optional<Json> j = ParseJson(c.text, &error);
        if (!c.refusal) {
            EXPECT_TRUE(j.has_value()) << error;
            continue;
        }
        EXPECT_FALSE(j.has_value());
        // The expected message spells out 256 while two inputs are sized from kJsonMaxDepth, so
        // changing the limit means changing these texts too. The 300 bare braces are not valid
        // JSON either; getting the depth message shows that depth is checked before syntax.
        EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
        Car car;
        EXPECT_FALSE(FromJsonText(c.text, car));
        EXPECT_EQ(car, Car{});
    }
    // A field of a record that carries JSON as it stands is held to the same depth.
    Car car;
    EXPECT_FALSE(FromJsonText("{\"extra\": " + nested(100000, '[', ']') + "}", car));
}

TEST_F(JsonTest, FieldsThatCannotBeUsedAreLoggedOnceWithTheFile) {
    Car car;
    ASSERT_TRUE(FromJsonText(R"({"sold": 1, "doors": 300, "title": null, "engine": {"wear": "worn"},
                                "parts": [{"id": 1}, 17], "counts": {"k": "one"}, "position": {"y": true}})",
                             car, nullptr, "cars/car.json"));
    const std::vector<Log::Entry> entries = Log::Entries();
    // Six bad fields make one entry, so a badly damaged file does not flood the log.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, LogLevel::Warning);
    // The text gives counts before position, but the warning names 'position.y' first, because the
    // fields are visited in the order of Car::Fields.
    EXPECT_EQ(entries[0].text,
              "Json: cars/car.json: 6 fields hold values they cannot take and keep their defaults: 'sold', 'doors', "
              "'engine.wear', 'parts[1]', 'position.y', 'counts.k'");  // in the record's order

    // Nothing to say about a good record; a read of a value without a file still names the field.
    Log::ClearCapture();
    ASSERT_TRUE(FromJsonText(ToJsonText(Changed()), car, nullptr, "cars/car.json"));
    EXPECT_TRUE(Log::Entries().empty());
    FromJson(Json::parse(R"({"speed": "fast"})"), car);
    // Without a file the message says "a record", and a single field gets the singular wording.
    EXPECT_TRUE(Log::Contains("Json: a record: a field holds a value it cannot take and keeps its default: 'speed'"));
}

TEST_F(JsonTest, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    Car car;
    // The space after \xfe matters: a hex escape swallows the hex digits that follow, and the e of
    // "end" is one.
    car.title = "bad \xff\xfe end";
    const std::string text = ToJsonText(car);
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character.
    EXPECT_NE(text.find("bad \xEF\xBF\xBD"), std::string::npos) << text;
    Car back;
    ASSERT_TRUE(FromJsonText(text, back));
    EXPECT_EQ(back.title.substr(0, 4), "bad ");
}

struct Empty {
    template <class V> void Fields(V&) {}
};

// Empty values lie between filled ones, and note comes last, so a comma or line break misplaced
// after an empty list or record changes the text.
struct Wrapper {
    Json carried = Json::object();
    std::vector<Part> none;
    Part part;
    Empty nothing;
    std::string note = "n";

    template <class V> void Fields(V& v) {
        v("carried", carried);
        v("none", none);
        v("part", part);
        v("nothing", nothing);
        v("note", note);
    }
};

// A record's text is written field by field (a carried sub-record where it lies); it must be the
// text of the whole tree, byte for byte, in both layouts, with the same warnings.
TEST_F(JsonTest, RecordTextIsTheTextOfItsTree) {
    Car odd = Changed();
    odd.title = "bad \xff end \"quoted\"\n";
    odd.speed = std::numeric_limits<float>::quiet_NaN();
    odd.parts[1].wear = std::numeric_limits<float>::infinity();
    odd.owner.reset();
    odd.extra = nullptr;
    Wrapper carrying;
    carrying.carried = Json::parse(R"({"z": [], "a": {}, "cars": [{"n": "ş", "v": [1.5, -2, true]}]})");
    Wrapper emptyCarried;
    emptyCarried.carried = Json::array();
    for (int indent : {-1, 0, 4}) {
        SCOPED_TRACE(indent);
        EXPECT_EQ(ToJsonText(Car{}, indent), Dump(ToJson(Car{}), indent));
        EXPECT_EQ(ToJsonText(Changed(), indent), Dump(ToJson(Changed()), indent));
        EXPECT_EQ(ToJsonText(odd, indent), Dump(ToJson(odd), indent));
        EXPECT_EQ(ToJsonText(carrying, indent), Dump(ToJson(carrying), indent));
        EXPECT_EQ(ToJsonText(emptyCarried, indent), Dump(ToJson(emptyCarried), indent));
        EXPECT_EQ(ToJsonText(Empty{}, indent), "{}");
    }
    // The comparisons above have already logged these fields through ToJson. Without clearing, the
    // check would pass even if ToJsonText warned of nothing.
    Log::ClearCapture();
    ToJsonText(odd, 4);
    for (const char* field : {"'speed'", "'parts[1].wear'"}) EXPECT_TRUE(Log::Contains(field)) << field;

    Wrapper back;
    ASSERT_TRUE(FromJsonText(ToJsonText(carrying, 4), back));
    EXPECT_EQ(back.carried, carrying.carried) << "the carried record is read back whole";
}

// Written over an older tree (the last save's), a record gives what writing it afresh and setting
// its fields over that tree gives: keys it does not know stay in place, everything of its own is
// as new, whatever shape the older tree had.
TEST_F(JsonTest, RecordWrittenOverAnOlderTreeIsTheFreshRecordMergedIn) {
    Car shorter = Changed();
    shorter.parts.resize(1);
    shorter.title = "short";
    Car longer = Changed();
    longer.parts.push_back(Part{4, 0.3f, "z"});
    const Json olderTrees[] = {
        nullptr,
        Json::array({1, 2}),
        Json::parse(R"({"unknown": {"k": 1}, "title": 5, "parts": [{"name": "q", "id": "x", "more": 1}, 7, {}, {}],
                        "position": {"y": 1, "x": 2}, "extra": [1], "later": true})"),
        ToJson(longer),
        ToJson(shorter),
    };
    for (const Car& record : {Changed(), shorter, longer, Car{}}) {
        for (const Json& older : olderTrees) {
            SCOPED_TRACE(Dump(older));
            // An older tree that is not an object has no keys to keep, so the result starts from
            // an empty one.
            Json expected = older.is_object() ? older : Json::object();
            const Json fresh = ToJson(record);
            // Assigning to a key already there keeps its place, and new keys go to the end. For
            // the third tree the order is unknown, title, parts, position, extra, later, then
            // sold, doors and so on. Each value is replaced whole, so "more" inside the old first
            // part disappears.
            for (const auto& [key, value] : fresh.items()) expected[key] = value;
            Json over = older;
            ToJsonOver(record, over);
            EXPECT_EQ(Dump(over), Dump(expected));
        }
    }
    Car odd;
    odd.speed = std::numeric_limits<float>::quiet_NaN();
    // The older tree holds a good speed, which must not hide that the new one cannot be written.
    Json over = ToJson(Car{});
    ToJsonOver(odd, over);
    EXPECT_TRUE(Log::Contains("'speed'")) << "a value it cannot write is named as ToJson names it";
}

TEST_F(JsonTest, ContainersWorkAtTheTopLevel) {
    std::vector<Part> parts{Part{1, 0.7f, "a"}, Part{2, 0.1f, "b"}};
    EXPECT_EQ(ToJsonText(parts), R"([{"id":1,"wear":0.7,"name":"a"},{"id":2,"wear":0.1,"name":"b"}])");
    std::vector<Part> back;
    ASSERT_TRUE(FromJsonText(ToJsonText(parts), back));
    EXPECT_EQ(back, parts);
    // The reverse of a list offered to a record: an object is no list, so the read fails and the
    // elements already held stay.
    EXPECT_FALSE(FromJsonText(R"({"id": 1})", back));
    EXPECT_EQ(back, parts);
}

}  // namespace
