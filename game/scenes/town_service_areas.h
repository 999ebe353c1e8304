#pragma once
// The dealership's service areas in the town: a repair bay at each anchor the layout names (lift,
// mechanic, master, trigger, car place), the paint booth and the car wash at theirs, the bays'
// group (RepairMainArea), the placeholder cars' manager and the service building's door; and the
// repair, paint and wash panels under the interface canvas.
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

    struct Paint {
        float priceLowByOnePart = 125, priceHighByOnePart = 200;
        float priceLowAllCar = 1200, priceHighAllCar = 1500;
        float priceLowPolish = 1200, priceHighPolish = 1500;
        std::string priceSkill = "paintPrice";
        std::string workSound;
        std::vector<std::string> colors;  // hex, the booth's colour buttons

        template <class V>
        void Fields(V& v) {
            v("priceLowByOnePart", priceLowByOnePart);
            v("priceHighByOnePart", priceHighByOnePart);
            v("priceLowAllCar", priceLowAllCar);
            v("priceHighAllCar", priceHighAllCar);
            v("priceLowPolish", priceLowPolish);
            v("priceHighPolish", priceHighPolish);
            v("priceSkill", priceSkill);
            v("workSound", workSound);
            v("colors", colors);
        }
    };
    struct Wash {
        float washLowTime = 80, washHighTime = 120;
        float washLowPrice = 65, washHighPrice = 100;
        std::string speedSkill = "washSpeed";
        std::string priceSkill = "washPrice";
        std::string workSound;

        template <class V>
        void Fields(V& v) {
            v("washLowTime", washLowTime);
            v("washHighTime", washHighTime);
            v("washLowPrice", washLowPrice);
            v("washHighPrice", washHighPrice);
            v("speedSkill", speedSkill);
            v("priceSkill", priceSkill);
            v("workSound", workSound);
        }
    };

    std::vector<std::string> repairBays{"repairBay1", "repairBay2"};
    Repair repair;
    std::string paintBay = "paintBay";
    Paint paint;
    std::string washBay = "washBay";
    Wash wash;
    float areaSpawnRange = 0.75f;
    float spawnPointSpawnRange = 0.5f;
    float fakeCarTimeMin = 60;
    float fakeCarTimeMax = 240;
    glm::vec3 repairDoor{-28, 1.1f, 54.95f};

    template <class V>
    void Fields(V& v) {
        v("repairBays", repairBays);
        v("repair", repair);
        v("paintBay", paintBay);
        v("paint", paint);
        v("washBay", washBay);
        v("wash", wash);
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
// The repair, paint and wash panels below the interface's canvas.
void BuildServicePanels(Transform* canvas);
