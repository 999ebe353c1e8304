#pragma once
// The dealership's service areas in the town: a repair bay at each anchor the layout names (lift,
// mechanic, master, trigger, car place), the bays' group (RepairMainArea), the placeholder cars'
// manager and the service building's door; and the repair panel under the interface canvas.
// Prices, speeds, skills and chances are data/business/service_areas.json.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

class Transform;
struct TownLayout;

struct ServiceAreasData {
    struct Repair {
        float priceLowByOneDamage = 15;
        float priceHighByOneDamage = 20;
        float repairLowSpeed = 0.1f;
        float repairHighSpeed = 0.4f;
        std::string speedSkill = "repairSpeed";
        std::string priceSkill = "repairPrice";
        std::string startSound, workSound;

        template <class V>
        void Fields(V& v) {
            v("priceLowByOneDamage", priceLowByOneDamage);
            v("priceHighByOneDamage", priceHighByOneDamage);
            v("repairLowSpeed", repairLowSpeed);
            v("repairHighSpeed", repairHighSpeed);
            v("speedSkill", speedSkill);
            v("priceSkill", priceSkill);
            v("startSound", startSound);
            v("workSound", workSound);
        }
    };

    std::vector<std::string> repairBays{"repairBay1", "repairBay2"};
    Repair repair;
    float areaSpawnRange = 0.75f;
    float spawnPointSpawnRange = 0.5f;
    float fakeCarTimeMin = 60;
    float fakeCarTimeMax = 240;
    glm::vec3 repairDoor{-28, 1.1f, 54.95f};

    template <class V>
    void Fields(V& v) {
        v("repairBays", repairBays);
        v("repair", repair);
        v("areaSpawnRange", areaSpawnRange);
        v("spawnPointSpawnRange", spawnPointSpawnRange);
        v("fakeCarTimeMin", fakeCarTimeMin);
        v("fakeCarTimeMax", fakeCarTimeMax);
        v("repairDoor", repairDoor);
    }

    // The shipped file; its defaults (logged) when it cannot be read.
    static ServiceAreasData Shipped();
};

// The bays, their group, the placeholder manager and the door.
void BuildServiceAreas(const TownLayout& layout);
// The repair panel below the interface's canvas.
void BuildServicePanels(Transform* canvas);
