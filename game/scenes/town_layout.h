#pragma once
// The town as design-time data: <content>/town/layout.json. Boxes are the ground, roads and
// buildings (drawn, and solid unless "collider" is false); points are the named places the game
// puts things at: the tutorial start, the beds and their exit points, the office door and the
// anchors of the places later parts of the game fill in. Areas are invisible trigger volumes
// (the office's grounds). All may sit in a "group", an object of that name that holds them in
// the scene. The bounds are the town's edge: walls hold the player inside, and a fall below them
// brings the player back to the respawn point.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

struct TownLayout {
    struct Box {
        std::string name;
        std::string group;
        std::string shape = "Box";  // Box, Plane or Cylinder
        glm::vec3 position{0.0f};   // centre
        glm::vec3 size{1.0f};       // whole extents
        float rotationY = 0;        // degrees
        std::string color = "808080";
        bool collider = true;

        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("group", group);
            v("shape", shape);
            v("position", position);
            v("size", size);
            v("rotationY", rotationY);
            v("color", color);
            v("collider", collider);
        }
    };

    struct Point {
        std::string name;
        std::string group;
        glm::vec3 position{0.0f};
        float rotationY = 0;  // degrees; the way someone placed here faces

        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("group", group);
            v("position", position);
            v("rotationY", rotationY);
        }
    };

    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
    std::vector<Box> boxes;
    std::vector<Box> areas;  // shape, colour and collider unused: an area is a trigger box
    std::vector<Point> points;

    static constexpr const char* kOfficeArea = "OfficeArea";
    static constexpr const char* kRespawnPoint = "Player Respawn Pos";

    template <class V>
    void Fields(V& v) {
        v("boundsMin", boundsMin);
        v("boundsMax", boundsMax);
        v("boxes", boxes);
        v("areas", areas);
        v("points", points);
    }

    // The points every town must have: what the code places things at, and the anchors of the
    // places that come later.
    static const std::vector<std::string>& RequiredPoints();

    const Point* FindPoint(const std::string& name) const;
    const Box* FindArea(const std::string& name) const;
    // Every point whose name starts with prefix, in file order (bus stops, parking spots).
    std::vector<const Point*> PointsStartingWith(const std::string& prefix) const;

    // What is wrong with the layout, or nothing.
    std::optional<std::string> Check() const;
    // Nothing (and `error` set) when the file cannot be read, is not a layout or fails Check.
    static std::optional<TownLayout> FromFile(const std::filesystem::path& file, std::string& error);

    // The shipped layout, read once. Start-up stops when it is broken (the reason is returned and
    // logged); asked for before that, a broken layout gives an empty town.
    static std::optional<std::string> LoadShipped();
    static const TownLayout& Shipped();
    static std::filesystem::path ShippedPath();
};
