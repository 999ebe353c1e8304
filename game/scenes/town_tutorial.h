#pragma once
// The guided first day's pieces of the town (data/town/tutorial.json): the steps in their order,
// the trash of the first step (the office's restoreObjs, hidden until a new game shows it), the
// invisible walls that keep the player on the lot until the bus step, the step panel on the
// head-up display with its first hint pages, the wake-up overlay, and the TutorialManager with
// its references to the rest of the town. Built after the navigation mesh, so the walls never
// shape the walkers' paths.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

class Office;
class TownLayout;
class TutorialManager;

struct TutorialDesign {
    struct Step {
        std::string id;  // a TutorialID member's name
        int totalCount = 1;
        bool showCount = true;

        template <class V>
        void Fields(V& v) {
            v("id", id);
            v("totalCount", totalCount);
            v("showCount", showCount);
        }
    };
    struct Box {
        glm::vec3 centre{0.0f};
        glm::vec3 size{1.0f};

        template <class V>
        void Fields(V& v) {
            v("centre", centre);
            v("size", size);
        }
    };

    std::vector<Step> steps;
    std::vector<Box> trash;   // the piles to clear
    std::vector<Box> walls;   // the invisible walls of the first steps
    std::vector<std::string> hintPages;  // localisation keys of the first hint pages
    std::string hintKey = "tutorialHints";
    std::string bedPoint = "containerBed";
    std::string dealershipPoint = "officeDoor";
    std::string busStationPoint = "busStop_Dealership";

    template <class V>
    void Fields(V& v) {
        v("steps", steps);
        v("trash", trash);
        v("walls", walls);
        v("hintPages", hintPages);
        v("hintKey", hintKey);
        v("bedPoint", bedPoint);
        v("dealershipPoint", dealershipPoint);
        v("busStationPoint", busStationPoint);
    }
    // The shipped file; a broken or missing one is logged and gives no steps (no tutorial).
    static TutorialDesign LoadShipped();
};

TutorialManager* BuildTownTutorial(const TownLayout& layout, Office& office);
