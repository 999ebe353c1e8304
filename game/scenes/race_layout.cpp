/*
 * Reads the race map from JSON, checks it and keeps one shared copy for the rest of the run.
 * FromFile parses and then calls Check, so a layout it returns has positive box sizes and the
 * required points. LoadShipped stores such a layout in the slot, and Shipped hands out a reference
 * to it, loading on demand if start-up has not done so.
 */
#include "game/scenes/race_layout.h"

#include <cmath>
#include <memory>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace {
std::unique_ptr<RaceLayout>& Slot() {
    static std::unique_ptr<RaceLayout> slot;
    return slot;
}
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

const std::vector<std::string>& RaceLayout::RequiredPoints() {
    static const std::vector<std::string> names = {"racePoint", "raceStartPoint", "myStartPos", "aiStartPos",
                                                   "startCamera_", "endCamera_"};
    return names;
}

const TownLayout::Point* RaceLayout::FindPoint(const std::string& name) const {
    // With duplicate names the first in file order wins. The pointer leads into the points vector,
    // so changing that vector can leave it dangling.
    for (const TownLayout::Point& p : points)
        if (p.name == name) return &p;
    return nullptr;
}

std::vector<const TownLayout::Point*> RaceLayout::PointsStartingWith(const std::string& prefix) const {
    std::vector<const TownLayout::Point*> found;
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // prefix test. File order is kept, and an empty list means no match.
    for (const TownLayout::Point& p : points)
        if (p.name.rfind(prefix, 0) == 0) found.push_back(&p);
    return found;
}

std::optional<std::string> RaceLayout::Check() const {
    // The finite test is needed because NaN < 0 is false and would pass the range test.
    if (!std::isfinite(introSeconds) || introSeconds < 0) return std::string("introSeconds must be 0 or more");
    for (const TownLayout::Box& b : boxes)
        if (!Finite(b.position) || !Finite(b.size) || b.size.x <= 0 || b.size.y <= 0 || b.size.z <= 0)
            return "the box '" + b.name + "' has no finite size and place";
    for (const TownLayout::Point& p : points)
        if (!Finite(p.position)) return "the point '" + p.name + "' has no finite place";
    for (const std::string& name : RequiredPoints()) {
        // A trailing underscore marks a family of points: "startCamera_" is met by a point such as
        // "startCamera_1", while "racePoint" must match exactly.
        const bool prefix = name.back() == '_';
        if (prefix ? PointsStartingWith(name).empty() : FindPoint(name) == nullptr)
            return "the race map has no point " + name + (prefix ? "..." : "");
    }
    return std::nullopt;
}

std::optional<RaceLayout> RaceLayout::FromFile(const std::filesystem::path& file, std::string& error) {
    const std::optional<std::string> text = Files::ReadAll(file);
    if (!text) {
        error = "The race map " + file.string() + " cannot be read";
        return std::nullopt;
    }
    RaceLayout layout;
    std::string why;
    if (!FromJsonText(*text, layout, &why, file.string())) {
        error = "The race map " + file.string() + " is not usable: " + why;
        return std::nullopt;
    }
    if (const std::optional<std::string> problem = layout.Check()) {
        error = "The race map " + file.string() + " is not usable: " + *problem;
        return std::nullopt;
    }
    return layout;
}

std::optional<std::string> RaceLayout::LoadShipped() {
    // An empty result means success, here because the map is already loaded. A failed load leaves
    // the slot empty, so a later call reads the file again.
    if (Slot()) return std::nullopt;
    std::string error;
    std::optional<RaceLayout> layout = FromFile(Application::contentPath() / "race" / "layout.json", error);
    if (!layout) {
        Log::Error(error);
        return error;
    }
    Slot() = std::make_unique<RaceLayout>(std::move(*layout));
    return std::nullopt;
}

const RaceLayout& RaceLayout::Shipped() {
    // LoadShipped yields a value when it fails, so this branch is the failure case. Callers then
    // get a default layout with no boxes or points instead of a null dereference.
    if (!Slot() && LoadShipped()) {
        static const RaceLayout empty;
        return empty;
    }
    return *Slot();
}
