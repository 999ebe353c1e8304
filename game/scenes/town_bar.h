#pragma once
// The town's bar as the player finds it: the room (walls from the layout), the counter selling
// beer, chairs with patrons, tables, the card table and its panel, the dance stage in the back
// and the billboard over the door; and the town-wide drunkenness, fainting, held beer and
// lock-pick. Design values come from data/activities/bar.json.

#include <string>
#include <vector>

#include "platform/core/color.h"

class GameObject;
class PlayerInventory;
struct TownLayout;

struct BarData {
    struct Advert {
        std::string advert;
        std::string color = "FFFFFF";
        template <class V>
        void Fields(V& v) {
            v("advert", advert);
            v("color", color);
        }
    };
    float beerPrice = 3;
    float beerMaxValue = 10;
    float faintingValue = 6;
    float openDistance = 40;
    std::vector<std::string> patrons{"BarPatron_Red"};
    int maxCombo = 4;
    float lineSpeed = 600;
    float lockpickHealth = 2.5f;
    int lockpickAngle = 25;
    float lockpickFoundRightTime = 1.5f;
    float advertMinSeconds = 5, advertMaxSeconds = 10;
    std::vector<Advert> adverts;

    template <class V>
    void Fields(V& v) {
        v("beerPrice", beerPrice);
        v("beerMaxValue", beerMaxValue);
        v("faintingValue", faintingValue);
        v("openDistance", openDistance);
        v("patrons", patrons);
        v("maxCombo", maxCombo);
        v("lineSpeed", lineSpeed);
        v("lockpickHealth", lockpickHealth);
        v("lockpickAngle", lockpickAngle);
        v("lockpickFoundRightTime", lockpickFoundRightTime);
        v("advertMinSeconds", advertMinSeconds);
        v("advertMaxSeconds", advertMaxSeconds);
        v("adverts", adverts);
    }

    // The shipped file; its defaults (logged) when it cannot be read.
    static BarData Shipped();
};

// The bar, its panels below the interface's "GameCanvas", and the held beer and lock-pick on
// the inventory's items.
void BuildTownBar(const TownLayout& layout, PlayerInventory* inventory);
