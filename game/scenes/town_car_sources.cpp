/*
 * Builds three car sources and an inspection area as scene objects, from named layout points and
 * one set of tuning data. BuildTownCarSources reads the data once. MakeSource then turns a point
 * prefix and a centre name into a root object with spawn points and a distance centre, and the
 * builder copies the ranges and times into the component it gets back. BuildExpertiseArea shares
 * nothing with the sources but the layout. A point the layout lacks leaves a field unset, in most
 * cases with a warning, and building goes on.
 */
#include "game/scenes/town_car_sources.h"

#include <optional>
#include <string>
#include <vector>

#include "game/scenes/scene_widgets.h"
#include "game/scenes/shipped_data.h"
#include "game/scenes/town_layout.h"
#include "game/trading/buy_car_spawner.h"
#include "game/trading/car_trade_area.h"
#include "game/trading/expertise_manager.h"
#include "game/trading/town_car_spawner.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/renderer.h"
#include "platform/widgets/image.h"
#include "platform/widgets/widget.h"

namespace {

// Each Fields template pairs members with their keys, so one visitor can walk the whole structure,
// nested ones included. A new member is not visited until it has its own entry there.
struct CarSourcesData {
    struct Market {
        std::string pointPrefix = "carMarket_";
        std::string centre = "carMarket";
        std::vector<int> openDays{1, 3, 5, 6};  // weekdays, Monday 1
        glm::vec2 highRatio{1, 3};
        glm::vec2 midRatio{2, 4};
        float spawnTime = 2;
        template <class V>
        void Fields(V& v) {
            v("pointPrefix", pointPrefix);
            v("centre", centre);
            v("openDays", openDays);
            v("highRatio", highRatio);
            v("midRatio", midRatio);
            v("spawnTime", spawnTime);
        }
    };
    // pointPrefix and centre must stay the first two members: the roadside and town defaults below
    // set them by position and leave the rest to the initialisers here.
    struct Spawner {
        std::string pointPrefix;
        std::string centre;
        glm::vec2 randomMinMax{2, 4};
        glm::vec2 midCount{0, 2};
        glm::vec2 lowCount{1, 2};
        float minRange = 100;
        float spawnTime = 2;
        template <class V>
        void Fields(V& v) {
            v("pointPrefix", pointPrefix);
            v("centre", centre);
            v("randomMinMax", randomMinMax);
            v("midCount", midCount);
            v("lowCount", lowCount);
            v("minRange", minRange);
            v("spawnTime", spawnTime);
        }
    };
    Market market;
    Spawner roadside{"roadsideCar_", "roadsideCentre"};
    Spawner town{"townCar_", "townCentre"};
    std::string expertisePoint = "expertisePoint";
    template <class V>
    void Fields(V& v) {
        v("market", market);
        v("roadside", roadside);
        v("town", town);
        v("expertisePoint", expertisePoint);
    }

    static CarSourcesData Shipped() {
        CarSourcesData data = ReadShippedData<CarSourcesData>("CarSources", "trading/car_sources.json");
        return data;
    }
};

// The point supplies a position and a turn about the vertical axis; pitch and roll are set to 0.
GameObject* Place(const std::string& name, Transform* parent, const TownLayout::Point& p) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPositionAndRotation(p.position, Transform::FromEuler(glm::vec3(0, p.rotationY, 0)));
    return go;
}

// The source's object, its cars' parent, a spawn point per layout point and the distance centre.
template <class Source>
Source* MakeSource(const std::string& name, const TownLayout& layout, const std::string& prefix, const std::string& centre) {
    GameObject* root = GameObject::Create(name);
    Source* source = root->AddComponent<Source>();
    // This object is handed over as carParents and also holds the spawn points, so code that walks
    // its children meets more than cars.
    GameObject* parent = GameObject::Create(name + " Cars", &root->transform());
    source->carParents = parent;
    // Numbers follow the order in which the layout returns the points, not the digits in their
    // names: if carMarket_7 comes first, it becomes SpawnPoint0.
    int index = 0;
    for (const TownLayout::Point* p : layout.PointsStartingWith(prefix))
        source->spawnPoints.push_back(Place("SpawnPoint" + std::to_string(index++), &parent->transform(), *p));
    // A missing centre is not logged; disPoint is just left unset, so users of it have to check,
    // as the market's body does below.
    if (const TownLayout::Point* c = layout.FindPoint(centre))
        source->disPoint = Place("disPoint", &root->transform(), *c);
    // A source without spawn points is still returned, so callers can use the result without a
    // null check.
    if (source->spawnPoints.empty()) Log::Warning("CarSources: no points named " + prefix + "* for " + name);
    return source;
}

// The point decides whether there is a place to inspect cars. The fade is built either way, so
// fadeCanvas is set even when expertisePoint and expertiseArea are not.
void BuildExpertiseArea(const TownLayout& layout, const std::string& pointName) {
    GameObject* root = GameObject::Create("ExpertiseManager");
    ExpertiseManager* manager = root->AddComponent<ExpertiseManager>();
    const TownLayout::Point* p = layout.FindPoint(pointName);
    if (!p) {
        Log::Warning("CarSources: no point " + pointName + "; cars are inspected where they stand");
    } else {
        // The point and the area are separate objects with the same pose, so switching the area
        // off leaves the point active.
        manager->expertisePoint = Place("expertisePoint", &root->transform(), *p);
        GameObject* area = Place("expertiseArea", &root->transform(), *p);
        GameObject* floor = GameObject::Create("InspectionFloor", &area->transform());
        floor->transform().setLocalScale(glm::vec3(10, 0.02f, 10));
        Renderer* look = floor->AddComponent<Renderer>();
        look->shape = Renderer::Shape::Box;
        look->material().setColor(::Color(0.85f, 0.85f, 0.8f, 1));
        area->SetActive(false);
        manager->expertiseArea = area;
    }
    GameObject* canvas = SceneWidgets::MakeCanvas("ExpertiseFade", 50);
    canvas->transform().SetParent(&root->transform(), false);
    GameObject* fade = SceneWidgets::MakePanel(&canvas->transform(), "fadeCanvas", glm::vec2(0), glm::vec2(1920, 1080));
    Widget* rect = fade->GetComponent<Widget>();
    // Anchors on opposite corners with a zero size delta stretch the panel over its whole parent,
    // replacing the fixed 1920 by 1080 given above.
    rect->anchorMin = glm::vec2(0);
    rect->anchorMax = glm::vec2(1);
    rect->sizeDelta = glm::vec2(0);
    fade->AddComponent<Image>()->color = ::Color(0, 0, 0, 1);
    CanvasGroup* group = fade->AddComponent<CanvasGroup>();
    // The image itself is opaque black, so the group's alpha alone sets how dark the screen gets:
    // 0 shows nothing, 0.5 is half dark. Raycasts are off because an unseen panel of this size
    // would otherwise take the clicks meant for what lies under it.
    group->alpha = 0;
    group->blocksRaycasts = false;
    manager->fadeCanvas = group;
}

}  // namespace

void BuildTownCarSources(const TownLayout& layout) {
    const CarSourcesData data = CarSourcesData::Shipped();

    CarTradeArea* market = MakeSource<CarTradeArea>("CarTradeArea", layout, data.market.pointPrefix, data.market.centre);
    // Days outside 1 to 7 are dropped without a message, so the cast never sees them: {0, 3, 8}
    // leaves just 3. Duplicates are kept.
    for (int day : data.market.openDays)
        if (day >= 1 && day <= 7) market->openDays.push_back(static_cast<TimeManager_Day>(day));
    market->HighRatio = data.market.highRatio;
    market->MidRatio = data.market.midRatio;
    market->spawnTime = data.market.spawnTime;
    // The market's stalls and sign, shown while it is open.
    GameObject* body = GameObject::Create("CarMarketBody", &market->transform());
    // Without a centre the body stays where it was created. Only the position is copied, so a
    // turned centre point does not turn the sign.
    if (GameObject* centre = market->disPoint.get()) body->transform().setPosition(centre->transform().position());
    GameObject* sign = GameObject::Create("CarMarketSign", &body->transform());
    sign->transform().setLocalPosition(glm::vec3(0, 3, -6));
    sign->transform().setLocalScale(glm::vec3(8, 1.2f, 0.2f));
    Renderer* look = sign->AddComponent<Renderer>();
    look->shape = Renderer::Shape::Box;
    look->material().setColor(::Color(0.9f, 0.7f, 0.1f, 1));
    // The sign is a child of the body, so this one switch hides both; the market gets the body to
    // show it later.
    body->SetActive(false);
    market->body = body;

    // The two spawner classes need no common base for this: the lambda is instantiated for each
    // type and asks only that these five field names exist.
    auto spawner = [](auto* source, const CarSourcesData::Spawner& s) {
        source->randomMinMax = s.randomMinMax;
        source->midCount = s.midCount;
        source->lowCount = s.lowCount;
        source->minRange = s.minRange;
        source->spawnTime = s.spawnTime;
    };
    spawner(MakeSource<BuyCarSpawner>("BuyCarSpawner", layout, data.roadside.pointPrefix, data.roadside.centre), data.roadside);
    spawner(MakeSource<TownCarSpawner>("TownCarSpawner", layout, data.town.pointPrefix, data.town.centre), data.town);

    BuildExpertiseArea(layout, data.expertisePoint);
}
