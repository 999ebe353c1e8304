#pragma once
// The dealership's trash: the bin at the layout's "trashBox" point, the pieces' templates and the
// manager that spawns them each day in the boxes of data/business/trash.json, and the dirt piles
// (`BigTrash`) that lie on the grounds from the start, listed in the same file. Also joins the
// inventory's and the office's trash seams to them.

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

struct TownLayout;
class TrashManager;

struct TrashDesign {
    struct Box {
        glm::vec3 centre{0.0f};
        float width = 0, depth = 0;
        template <class V>
        void Fields(V& v) {
            v("centre", centre);
            v("width", width);
            v("depth", depth);
        }
    };
    struct Piece {
        std::string name;
        glm::vec3 size{0.3f};
        std::string color = "808080";
        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("size", size);
            v("color", color);
        }
    };
    // A dirt pile lying on the grounds from the start, cleared in one go.
    struct Pile {
        glm::vec3 position{0.0f};
        float radius = 0.6f;
        template <class V>
        void Fields(V& v) {
            v("position", position);
            v("radius", radius);
        }
    };
    glm::vec2 minMax{3, 6};
    std::vector<Box> spawnBoxes;
    std::vector<Piece> pieces;
    std::vector<Pile> dirtPiles;

    template <class V>
    void Fields(V& v) {
        v("minMax", minMax);
        v("spawnBoxes", spawnBoxes);
        v("pieces", pieces);
        v("dirtPiles", dirtPiles);
    }
    // The shipped file; broken or missing, it is logged and the day brings no trash.
    static TrashDesign LoadShipped();
};

TrashManager* BuildTownTrash(const TownLayout& layout);
// The inventory carries and throws trash through these (also used by tests without a town).
void LinkTrashSeams();
