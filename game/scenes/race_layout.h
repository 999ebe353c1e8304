#pragma once
// The drag-race map as design-time data: <content>/race/layout.json. Boxes are drawn (and solid
// unless "collider" is false) as in the town; points are the places the race needs: the race
// point and start point, the two cars' start positions, the starter, the intro cameras
// ("startCamera_...") and the finish cameras ("endCamera_...", placed relative to the finish).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/scenes/town_layout.h"

struct RaceLayout {
    float introSeconds = 4;  // how long the intro camera's move lasts
    std::vector<TownLayout::Box> boxes;
    std::vector<TownLayout::Point> points;

    template <class V>
    void Fields(V& v) {
        v("introSeconds", introSeconds);
        v("boxes", boxes);
        v("points", points);
    }

    static const std::vector<std::string>& RequiredPoints();
    const TownLayout::Point* FindPoint(const std::string& name) const;
    std::vector<const TownLayout::Point*> PointsStartingWith(const std::string& prefix) const;
    std::optional<std::string> Check() const;
    static std::optional<RaceLayout> FromFile(const std::filesystem::path& file, std::string& error);

    // The shipped map, read once at start-up; a broken file stops the start (the reason is
    // returned and logged).
    static std::optional<std::string> LoadShipped();
    static const RaceLayout& Shipped();
};
