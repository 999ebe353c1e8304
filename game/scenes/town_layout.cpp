/*
 * Reads the town's layout from JSON, refuses it at the first broken rule, and looks up places in
 * it by name. FromFile chains the steps: read the text, turn it into a layout, run Check; a layout
 * leaves it once all three succeed. LoadShipped keeps the shipped one in a slot, and Shipped hands
 * out that shared copy, loading it first if need be. Lookups return pointers into the layout's own
 * vectors, so they hold only while those vectors stay unchanged.
 */
#include "game/scenes/town_layout.h"

#include <cctype>
#include <cmath>
#include <memory>
#include <set>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace {

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// One leading # is optional, then exactly 6 or 8 hex digits must follow. "#80FF00" is cut to
// "80FF00" and passes; "#FFF" leaves three digits and fails, as does an empty string.
bool IsHexColour(const std::string& s) {
    const std::string hex = !s.empty() && s[0] == '#' ? s.substr(1) : s;
    if (hex.size() != 6 && hex.size() != 8) return false;
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// A static inside the function is built at the first call, so the slot is ready whenever it is
// first asked for. It stays null until a load has succeeded.
std::unique_ptr<TownLayout>& ShippedSlot() {
    static std::unique_ptr<TownLayout> slot;
    return slot;
}

}  // namespace

const std::vector<std::string>& TownLayout::RequiredPoints() {
    // A name ending in an underscore is a prefix: Check wants at least one point that starts with
    // it, so "busStop_1" satisfies "busStop_". The other names must match exactly.
    static const std::vector<std::string> names = {
        "playerTutorialSP", "containerBed", "containerBedExit", "houseBed",  "houseBedExit", "officeDoor",
        "repairBay1",       "repairBay2",   "paintBay",         "tuningBay", "washBay",      "fuelStation",
        "carMarket",        "auctionHall",  "junkyard",         "bar",       "house",        "busStop_",
        "parking_",         kRespawnPoint,  "customerSP_",      "customerExit",
    };
    return names;
}

const TownLayout::Point* TownLayout::FindPoint(const std::string& name) const {
    for (const Point& p : points)
        if (p.name == name) return &p;
    return nullptr;
}

const TownLayout::Box* TownLayout::FindArea(const std::string& name) const {
    for (const Box& a : areas)
        if (a.name == name) return &a;
    return nullptr;
}

std::vector<const TownLayout::Point*> TownLayout::PointsStartingWith(const std::string& prefix) const {
    std::vector<const Point*> found;
    // rfind with position 0 can match at the very start and nowhere else, which makes it a
    // starts-with test. An empty prefix matches every point.
    for (const Point& p : points)
        if (p.name.rfind(prefix, 0) == 0) found.push_back(&p);
    return found;
}

std::optional<std::string> TownLayout::Check() const {
    // The comparisons are strict, so a layout whose bounds are still at their zero defaults is
    // refused here.
    if (!Finite(boundsMin) || !Finite(boundsMax) || !(boundsMin.x < boundsMax.x) || !(boundsMin.y < boundsMax.y) ||
        !(boundsMin.z < boundsMax.z))
        return std::string("the town's bounds are not a box (boundsMin must lie below boundsMax)");
    auto inside = [this](const glm::vec3& p) {
        return p.x >= boundsMin.x && p.y >= boundsMin.y && p.z >= boundsMin.z && p.x <= boundsMax.x &&
               p.y <= boundsMax.y && p.z <= boundsMax.z;
    };

    // One set serves boxes, areas and points together, because a name must be unique across all
    // three kinds. insert().second is false when the name was already there.
    std::set<std::string> names;
    for (const Box& b : boxes) {
        if (b.name.empty()) return std::string("a box has no name");
        if (!names.insert(b.name).second) return "the name '" + b.name + "' is used twice";
        if (b.shape != "Box" && b.shape != "Plane" && b.shape != "Cylinder")
            return "box '" + b.name + "' has the shape '" + b.shape + "' (Box, Plane or Cylinder)";
        if (!Finite(b.position) || !std::isfinite(b.rotationY)) return "box '" + b.name + "' is not placed";
        if (!Finite(b.size) || !(b.size.x > 0) || !(b.size.y > 0) || !(b.size.z > 0))
            return "box '" + b.name + "' has a size that is not positive";
        if (!IsHexColour(b.color)) return "box '" + b.name + "' has the colour '" + b.color + "' (RRGGBB)";
    }
    for (const Box& a : areas) {
        if (a.name.empty()) return std::string("an area has no name");
        if (!names.insert(a.name).second) return "the name '" + a.name + "' is used twice";
        if (!Finite(a.position) || !std::isfinite(a.rotationY)) return "area '" + a.name + "' is not placed";
        if (!Finite(a.size) || !(a.size.x > 0) || !(a.size.y > 0) || !(a.size.z > 0))
            return "area '" + a.name + "' has a size that is not positive";
    }
    for (const Point& p : points) {
        if (p.name.empty()) return std::string("a point has no name");
        if (!names.insert(p.name).second) return "the name '" + p.name + "' is used twice";
        if (!Finite(p.position) || !std::isfinite(p.rotationY)) return "point '" + p.name + "' is not placed";
        // Points are held to the bounds, with the border itself counting as inside; boxes and
        // areas may reach beyond them.
        if (!inside(p.position)) return "point '" + p.name + "' lies outside the town's bounds";
    }
    // A group is an object of the scene too: found by name, it must not be mistaken for a place.
    for (const Box& b : boxes)
        if (names.count(b.group)) return "the name '" + b.group + "' is both a group and a box or point";
    // An empty group cannot clash, because empty names were refused before they could enter the
    // set.
    for (const Point& p : points)
        if (names.count(p.group)) return "the name '" + p.group + "' is both a group and a box or point";
    for (const std::string& name : RequiredPoints()) {
        const bool prefix = name.back() == '_';
        if (prefix ? PointsStartingWith(name).empty() : FindPoint(name) == nullptr)
            return prefix ? "the town has no point named " + name + "..." : "the town has no point '" + name + "'";
    }
    return std::nullopt;
}

std::optional<TownLayout> TownLayout::FromFile(const std::filesystem::path& file, std::string& error) {
    const std::optional<std::string> text = Files::ReadAll(file);
    if (!text) {
        error = "The town layout " + file.string() + " cannot be read";
        return std::nullopt;
    }
    TownLayout layout;
    std::string why;
    if (!FromJsonText(*text, layout, &why)) {
        error = "The town layout " + file.string() + " is not usable: " + why;
        return std::nullopt;
    }
    if (const std::optional<std::string> problem = layout.Check()) {
        error = "The town layout " + file.string() + " is not usable: " + *problem;
        return std::nullopt;
    }
    return layout;
}

std::filesystem::path TownLayout::ShippedPath() { return Application::contentPath() / "town" / "layout.json"; }

// An empty result means success. Once the slot is filled, further calls return at once; after a
// failure it stays empty, so the next call reads the file again.
std::optional<std::string> TownLayout::LoadShipped() {
    if (ShippedSlot()) return std::nullopt;
    std::string error;
    std::optional<TownLayout> layout = FromFile(ShippedPath(), error);
    if (!layout) {
        Log::Error(error);
        return error;
    }
    ShippedSlot() = std::make_unique<TownLayout>(std::move(*layout));
    return std::nullopt;
}

const TownLayout& TownLayout::Shipped() {
    if (!ShippedSlot() && LoadShipped()) {
        static const TownLayout empty;
        return empty;
    }
    return *ShippedSlot();
}
