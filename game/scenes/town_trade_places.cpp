/*
 * Builds the town's auction hall, junkyard, black market and tow lot: design values come from
 * shipped JSON, and named layout points say where things stand. Each builder creates an object
 * with a managing component, makes simple shapes, colliders and behaviour components around it,
 * and hands the manager pointers to the parts it must drive. Interface panels get their text and
 * button pointers the same way, and their buttons call back into the panel component. A missing
 * layout point or canvas drops the parts that depend on it, while the rest is still built. Panels,
 * the audience, the hall camera and the tow slots start inactive.
 */
#include "game/scenes/town_trade_places.h"

#include <string>
#include <vector>

#include "game/business/tow_manager.h"
#include "game/business/tow_slot.h"
#include "game/cars/rust_metal_part.h"
#include "game/cars/material_changer.h"
#include "game/cars/rust_object.h"
#include "game/cars/rust_part_object.h"
#include "game/frame/game_layers.h"
#include "game/scenes/scene_audio.h"
#include "game/scenes/scene_widgets.h"
#include "game/scenes/shipped_data.h"
#include "game/scenes/trading_interface.h"
#include "game/scenes/town_layout.h"
#include "game/trading/auction_enter_trigger.h"
#include "game/trading/auction_room.h"
#include "game/trading/auction_ticket_saler.h"
#include "game/trading/black_market_man.h"
#include "game/trading/black_market_panel.h"
#include "game/trading/car_auction_manager.h"
#include "game/trading/car_auction_panel.h"
#include "game/trading/car_damage_panel.h"
#include "game/trading/car_information_panel.h"
#include "game/trading/junkyard.h"
#include "game/trading/junkyard_man.h"
#include "game/ui/ui_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {

// Design values of the auction hall. The initialisers are what a default-built object holds. Room
// points are found by prefix, so the layout decides how many rooms there are, while the seats and
// the ticket seller are single points found by their full name.
struct AuctionData {
    std::vector<int> openDays{3, 6};
    float waitNewBidTime = 6;
    float ticketPrice = 250;
    std::string roomPrefix = "auctionRoom_";
    std::string ticketSaler = "auctionTicketSaler";
    std::string seats = "auctionSeats";
    glm::vec3 showOffset{0, 0, 6};
    glm::vec3 exitOffset{0, 0, 24};
    int audienceSeats = 12;
    int audienceGroups = 3;
    std::vector<std::string> bidderNames{"Kemal", "Aylin"};

    // Hands each value to a visitor together with its JSON key. A new member has to be added here
    // as well, or the visitor never sees it and it keeps its initialiser. The key is a separate
    // string, so renaming the C++ member leaves the data format alone.
    template <class V>
    void Fields(V& v) {
        v("openDays", openDays);
        v("waitNewBidTime", waitNewBidTime);
        v("ticketPrice", ticketPrice);
        v("roomPrefix", roomPrefix);
        v("ticketSaler", ticketSaler);
        v("seats", seats);
        v("showOffset", showOffset);
        v("exitOffset", exitOffset);
        v("audienceSeats", audienceSeats);
        v("audienceGroups", audienceGroups);
        v("bidderNames", bidderNames);
    }
};

// Shared by two builders that each load it for themselves: BuildJunkyard uses the yard, dealer and
// price values, BuildTowLot just towSlotPrefix.
struct JunkyardData {
    std::string carPrefix = "junkyardCar_";
    std::string metalPrefix = "junkyardMetal_";
    std::string dealer = "junkyardMan";
    glm::vec2 spawnCarRange{1, 3};
    glm::vec2 metalRange{3, 7};
    glm::vec2 spawnBreakableRange{1, 2};
    std::string blackMarketDealer = "blackMarketMan";
    float tabletPrice = 1500;
    float hammerPrice = 500;
    std::string towSlotPrefix = "towSlot_";

    template <class V>
    void Fields(V& v) {
        v("carPrefix", carPrefix);
        v("metalPrefix", metalPrefix);
        v("dealer", dealer);
        v("spawnCarRange", spawnCarRange);
        v("metalRange", metalRange);
        v("spawnBreakableRange", spawnBreakableRange);
        v("blackMarketDealer", blackMarketDealer);
        v("tabletPrice", tabletPrice);
        v("hammerPrice", hammerPrice);
        v("towSlotPrefix", towSlotPrefix);
    }
};

// T appears in the return type alone, so the caller must spell it out, as in
// ReadShipped<AuctionData>. The file name is taken relative to the trading folder, and what is the
// label passed on to the shared reader.
template <class T>
T ReadShipped(const char* fileName, const char* what) {
    return ReadShippedData<T>(what, std::filesystem::path("trading") / fileName);
}

// These names tie the registered templates to the lists the junkyard picks from. Using the
// constants in both places keeps the two sides from drifting apart.
constexpr const char* kScrapMetal = "ScrapMetal";
constexpr const char* kRustWreck = "RustWreck";

// The size is applied as the object's own scale, so a shape works best as a leaf: children and
// explicitly sized colliders belong on an unscaled parent. Callers pass false for collider when
// the shape is mere decoration or when the parent carries a box of its own.
GameObject* Shape(const std::string& name, Transform* parent, glm::vec3 local, glm::vec3 size, Color colour,
                  bool collider = true) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().setLocalPosition(local);
    go->transform().setLocalScale(size);
    Renderer* look = go->AddComponent<Renderer>();
    look->shape = Renderer::Shape::Box;
    look->material().setColor(colour);
    if (collider) go->AddComponent<BoxCollider>();
    return go;
}

// A standing person: a body the interaction ray finds.
GameObject* Person(const std::string& name, const TownLayout::Point& at, Color colour) {
    // The root stands at the feet, on the layout point. A body 1.8 high centred at 0.9 therefore
    // reaches from 0 to 1.8, and the collider repeats the same numbers on the unscaled root, next
    // to the behaviour component the caller adds. Change the two together, or the ray will hit
    // something other than what is drawn.
    GameObject* go = GameObject::Create(name);
    go->transform().SetPositionAndRotation(at.position, Transform::FromEuler(glm::vec3(0, at.rotationY, 0)));
    Shape("Body", &go->transform(), {0, 0.9f, 0}, {0.6f, 1.8f, 0.4f}, colour, false);
    BoxCollider* body = go->AddComponent<BoxCollider>();
    body->center = {0, 0.9f, 0};
    body->size = {0.6f, 1.8f, 0.4f};
    return go;
}

// Takes the point's name, position and heading. The pose is set after parenting and not through
// the local setters, since layout points are given in town coordinates.
GameObject* PointObject(const TownLayout::Point& p, Transform* parent) {
    GameObject* go = GameObject::Create(p.name, parent);
    go->transform().SetPositionAndRotation(p.position, Transform::FromEuler(glm::vec3(0, p.rotationY, 0)));
    return go;
}

// Works for any component that has anchoredPosition and sizeDelta. It is used for plain widgets
// that SceneWidgets is not asked to make here, such as the time bar.
template <class T>
T* Widget(Transform* parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
    T* w = GameObject::Create(name, parent)->template AddComponent<T>();
    w->anchoredPosition = at;
    w->sizeDelta = size;
    return w;
}

// Builds one full-size root with three parts: waiting, bidding and the car on show. Titles are
// filled from the localization table once, here, while the texts that change are created empty and
// stored in the panel component. Every field of the panel set here points into this same tree.
void BuildAuctionPanel(Transform* canvas, CarAuctionManager* auction) {
    GameObject* root = SceneWidgets::MakePanel(canvas, "CarAuctionPanel", glm::vec2(0), glm::vec2(1920, 1080));
    CarAuctionPanel* panel = root->AddComponent<CarAuctionPanel>();
    Transform* r = &root->transform();

    GameObject* waiting = SceneWidgets::MakePanel(r, "waitingPanel", glm::vec2(0, 300), glm::vec2(900, 160));
    SceneWidgets::MakeText(&waiting->transform(), "waitingTitle", Localization::Get("ui_auction_waiting"),
                           glm::vec2(0, 40), glm::vec2(900, 60), 32);
    panel->remaingTimeText =
        SceneWidgets::MakeText(&waiting->transform(), "remaingTimeText", "", glm::vec2(0, -30), glm::vec2(900, 60));
    panel->waitingPanel = waiting;

    GameObject* main = SceneWidgets::MakePanel(r, "mainAuctionPanel", glm::vec2(0, -300), glm::vec2(1600, 420));
    Transform* m = &main->transform();
    SceneWidgets::MakeText(m, "startCashTitle", Localization::Get("ui_auction_startPrice"), glm::vec2(-560, 170),
                           glm::vec2(360, 40), 24);
    panel->startCashText = SceneWidgets::MakeText(m, "startCashText", "", glm::vec2(-560, 130), glm::vec2(360, 44));
    SceneWidgets::MakeText(m, "currentCashTitle", Localization::Get("ui_auction_currentPrice"), glm::vec2(-160, 170),
                           glm::vec2(360, 40), 24);
    panel->currentCashText = SceneWidgets::MakeText(m, "currentCashText", "", glm::vec2(-160, 130), glm::vec2(360, 44));
    panel->lastBidText = SceneWidgets::MakeText(m, "lastBidText", "", glm::vec2(280, 170), glm::vec2(480, 40), 24);
    panel->lastPlayerText = SceneWidgets::MakeText(m, "lastPlayerText", "", glm::vec2(280, 130), glm::vec2(480, 40), 24);
    Image* bar = Widget<Image>(m, "timeBar", glm::vec2(0, 60), glm::vec2(1200, 16));
    bar->fillMethod = Image::FillMethod::Horizontal;
    // The bar starts empty; the panel component moves it through the stored pointer.
    bar->fillAmount = 0;
    panel->timeBar = bar;
    // Four bid buttons are centred at x = -450, -150, 150 and 450. Each is 260 wide with a step of
    // 300, which leaves gaps of 40. The index i is captured by value, so button 2 calls
    // ClickBid(2) and also sits in bidBttns[2]; the two numberings must stay equal.
    for (int i = 0; i < 4; ++i) {
        panel->bidBttns[static_cast<std::size_t>(i)] = SceneWidgets::MakeButton(
            m, "bidBttn" + std::to_string(i), "", glm::vec2(-450 + 300 * i, -40), glm::vec2(260, 80),
            [panel, i] { panel->ClickBid(i); });
    }
    SceneWidgets::MakeButton(m, "auctionExitBttn", Localization::Get("ui_auction_leave"), glm::vec2(0, -160),
                             glm::vec2(300, 70), [panel] { panel->Close(); });
    panel->mainAuctionPanel = main;
    // Leaving before the start too.
    SceneWidgets::MakeButton(&waiting->transform(), "auctionWaitExitBttn", Localization::Get("ui_auction_leave"),
                             glm::vec2(0, -100), glm::vec2(300, 60), [panel] { panel->Close(); });

    GameObject* look = SceneWidgets::MakePanel(r, "lookCarPanel", glm::vec2(0, 200), glm::vec2(1600, 560));
    panel->carInfoPanel = BuildCarInfoCard(&look->transform(), glm::vec2(-420, 0));
    panel->carDamagePanel = BuildCarDamageDiagram(&look->transform(), glm::vec2(420, 0));
    panel->lookCarPanel = look;

    panel->manager = auction;
    // Runs after the last button is made, so the whole tree is in place when the sounds are added.
    // A button created below this call would not be there for it.
    AddClickSounds(root);
    // The bidding and car parts are switched off one by one, but the waiting part stays active
    // under the hidden root. Unless the panel decides otherwise, showing the root therefore shows
    // the waiting view first.
    look->SetActive(false);
    main->SetActive(false);
    root->SetActive(false);
}

}  // namespace

// Each function passed to Register fills in an empty root object. The names must be registered
// before anything is created from them, which is why BuildJunkyard calls this ahead of filling its
// lists.
void RegisterJunkyardTemplates() {
    Templates::Register(kScrapMetal, [](GameObject& root) {
        Renderer* look = root.AddComponent<Renderer>();
        look->shape = Renderer::Shape::Box;
        look->material().setColor(Color(0.55f, 0.35f, 0.2f));
        root.transform().setLocalScale({0.5f, 0.15f, 0.35f});
        root.AddComponent<BoxCollider>();
        root.AddComponent<Rigidbody>()->setMass(3);
        root.AddComponent<RustMetalPart>();
    });
    Templates::Register(kRustWreck, [](GameObject& root) {
        // A rusted body with five dentable panels; the body itself takes blows too.
        const Color rust(0.45f, 0.26f, 0.14f);
        // The visible body is a scaled child without a collider, and the matching box sits on the
        // unscaled root. Scaling the root instead would distort the panels placed under it.
        Shape("WreckBody", &root.transform(), {0, 0.6f, 0}, {1.8f, 1.0f, 4.2f}, rust, false);
        BoxCollider* body = root.AddComponent<BoxCollider>();
        body->center = {0, 0.6f, 0};
        body->size = {1.8f, 1.0f, 4.2f};
        RustObject* wreck = root.AddComponent<RustObject>();
        wreck->metalParts = {kScrapMetal};
        struct Panel {
            const char* name;
            glm::vec3 at, size;
        };
        // Positions are relative to the wreck and chosen so that the panels lie outside the body's
        // box. The body's top is at 0.6 + 0.5 = 1.1, and the hood, 0.1 thick at 1.15, starts
        // exactly there; the doors at x = 0.95 begin at the body's side, 0.9. A panel sunk into
        // the box would be hidden behind the body's collider.
        const Panel panels[] = {
            {"Hood", {0, 1.15f, 1.4f}, {1.6f, 0.1f, 1.2f}},
            {"Roof", {0, 1.45f, -0.3f}, {1.5f, 0.1f, 1.6f}},
            {"LeftDoor", {-0.95f, 0.8f, 0}, {0.1f, 0.7f, 1.6f}},
            {"RightDoor", {0.95f, 0.8f, 0}, {0.1f, 0.7f, 1.6f}},
            {"Trunk", {0, 1.15f, -1.7f}, {1.6f, 0.1f, 0.8f}},
        };
        // Ids follow the array order: Hood is 0 and Trunk is 4. Reordering the array renumbers the
        // panels.
        int id = 0;
        for (const Panel& p : panels) {
            GameObject* go = Shape(p.name, &root.transform(), p.at, p.size, Color(0.5f, 0.3f, 0.18f));
            RustPartObject* part = go->AddComponent<RustPartObject>();
            part->rust = wreck;
            part->id = id++;
        }
        // After the loop id equals the number of panels, here 5, so there is one zero weight for
        // each id. Adding a panel to the array lengthens this list by itself.
        wreck->blendWeights.assign(static_cast<std::size_t>(id), 0);
        // Years in the yard: the whole wreck, panels too, is drawn weathered.
        root.AddComponent<MaterialChanger>()->_value = 1;
    });
}

// Builds the hall in the order rooms, seating and camera, ticket seller, sounds, interface. The
// manager is created first because nearly every later step stores a pointer in it or gives it to a
// component. With a null mainCanvas the hall in the town is still complete, but it has no
// indicator and no auction panel.
void BuildAuctionHall(const TownLayout& layout, Transform* mainCanvas) {
    const AuctionData data = ReadShipped<AuctionData>("auction.json", "Auction");
    GameObject* hall = GameObject::Create("CarAuction");
    CarAuctionManager* auction = hall->AddComponent<CarAuctionManager>();
    // The manager's own list is emptied first, so the data replaces it instead of adding to it.
    // Numbers outside 1 to 7 are dropped before the cast: {0, 3, 6, 9} leaves days 3 and 6, and an
    // empty list leaves no open day.
    auction->openDays.clear();
    for (int d : data.openDays)
        if (d >= 1 && d <= 7) auction->openDays.push_back(static_cast<TimeManager_Day>(d));
    // A zero or negative wait falls back to 6 seconds, the same value as the initialiser in
    // AuctionData.
    auction->waitNewBidTime = data.waitNewBidTime > 0 ? data.waitNewBidTime : 6;
    auction->ticketPrice = data.ticketPrice;
    auction->bidderNames = data.bidderNames;

    for (const TownLayout::Point* p : layout.PointsStartingWith(data.roomPrefix)) {
        GameObject* roomObject = PointObject(*p, &hall->transform());
        AuctionRoom* room = roomObject->AddComponent<AuctionRoom>();
        const glm::quat turn = Transform::FromEuler(glm::vec3(0, p->rotationY, 0));
        // The offset is turned by the room's heading before it is added, so the data can describe
        // one room facing forward and fit them all. A room turned by 180 degrees gets its show
        // point at z - 6 instead of z + 6. The markers are children of the hall, not of the room.
        auto point = [&](const std::string& name, glm::vec3 offset) {
            GameObject* go = GameObject::Create(name, &hall->transform());
            go->transform().SetPositionAndRotation(p->position + turn * offset, turn);
            return go;
        };
        room->carSpawnPoint = point(p->name + "_spawn", glm::vec3(0));
        room->carShowPoint = point(p->name + "_show", data.showOffset);
        room->carExitPoint = point(p->name + "_exit", data.exitOffset);
        // Being a child of the room, the door turns with it. At 2.6 along the room's axis it
        // stands between the spawn point at 0 and the default show point at 6.
        room->door = Shape(p->name + "_door", &roomObject->transform(), {0, 1.5f, 2.6f}, {3.4f, 3, 0.2f},
                           Color(0.35f, 0.3f, 0.28f), false);
        GameObject* lamp = Shape(p->name + "_lamp", &roomObject->transform(), {0, 3.4f, 2.6f}, {0.4f, 0.4f, 0.4f},
                                 Color(1, 1, 1), false);
        room->auctionState = lamp->GetComponent<Renderer>();
        // The lamp starts off. The room keeps its renderer, through which both the colour and the
        // object can be reached later.
        lamp->SetActive(false);
        // A thin slab on the floor, hidden at first. Its distance of 6 is written here and equals
        // the default showOffset, so look at both when moving the place where cars are shown.
        GameObject* rare = Shape(p->name + "_rare", &roomObject->transform(), {0, 0.05f, 6}, {3, 0.05f, 5},
                                 Color(1, 0.85f, 0.2f), false);
        rare->SetActive(false);
        room->rareEffects = rare;
        auction->rooms.push_back(room);
    }

    const TownLayout::Point* seats = layout.FindPoint(data.seats);
    const TownLayout::Point* saler = layout.FindPoint(data.ticketSaler);
    // The audience, the player's figure and the hall camera are all placed relative to the seats,
    // so without that point none of them is made and auctionMainCam and playerModel are not set
    // here.
    if (seats) {
        GameObject* bench = PointObject(*seats, &hall->transform());
        Shape("Bench", &bench->transform(), {0, 0.45f, 0}, {3, 0.9f, 0.8f}, Color(0.4f, 0.25f, 0.15f), false);
        BoxCollider* c = bench->AddComponent<BoxCollider>();
        c->center = {0, 0.45f, 0};
        c->size = {3, 0.9f, 0.8f};
        bench->AddComponent<AuctionEnterTrigger>()->carAuctionManager = auction;
        // Replaces the name taken from the layout point with a fixed one, whatever the data calls
        // the seats.
        bench->setName("AuctionSeats");

        // The audience: seats in rows between the bench and the rooms, groups standing aside.
        const glm::vec3 centre = seats->position + glm::vec3(-10, 0, -4);
        // Six seats to a row, 1.5 apart, with rows 2 apart. Seat 8 is column 8 % 6 = 2 in row 8 /
        // 6 = 1, which gives x = -7.5 + 3 = -4.5 and z = -2. Integer division is what starts a new
        // row, so i must not be converted to float before it.
        for (int i = 0; i < data.audienceSeats; ++i) {
            GameObject* seat = GameObject::Create("AuctionPeople_" + std::to_string(i), &hall->transform());
            seat->transform().SetPositionAndRotation(
                centre + glm::vec3(-7.5f + 1.5f * static_cast<float>(i % 6), 0, -2.0f * static_cast<float>(i / 6)),
                Transform::FromEuler(glm::vec3(0, 180, 0)));
            Shape("Figure", &seat->transform(), {0, 0.7f, 0}, {0.5f, 1.4f, 0.4f}, Color(0.3f, 0.3f, 0.5f), false);
            seat->AddComponent<Animator>();
            seat->SetActive(false);
            auction->peoples.push_back(seat);
        }
        // Groups stand 10 to the side of the centre and 3 apart, at z = 0, -3 and -6 for the
        // default three.
        for (int i = 0; i < data.audienceGroups; ++i) {
            GameObject* group = GameObject::Create("AuctionGroup_" + std::to_string(i), &hall->transform());
            group->transform().setPosition(centre + glm::vec3(10, 0, -3.0f * static_cast<float>(i)));
            Shape("A", &group->transform(), {0, 0.9f, 0}, {0.5f, 1.8f, 0.4f}, Color(0.5f, 0.3f, 0.3f), false);
            Shape("B", &group->transform(), {0.8f, 0.9f, 0.3f}, {0.5f, 1.8f, 0.4f}, Color(0.3f, 0.5f, 0.3f), false);
            group->SetActive(false);
            auction->groups.push_back(group);
        }
        GameObject* figure = GameObject::Create("AuctionPlayerModel", &hall->transform());
        Shape("Figure", &figure->transform(), {0, 0.7f, 0}, {0.5f, 1.4f, 0.4f}, Color(0.8f, 0.7f, 0.2f), false);
        figure->AddComponent<Animator>();
        figure->SetActive(false);
        auction->playerModel = figure;

        // The hall camera looks from behind the audience at the rooms.
        GameObject* cam = GameObject::Create("AuctionMainCam", &hall->transform());
        cam->transform().SetPositionAndRotation(centre + glm::vec3(0, 4, 8),
                                                Transform::FromEuler(glm::vec3(15, 180, 0)));
        // Tagged like the player's view and deeper, so it is the one drawn while it is on.
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->depth = 5;
        // Must start off: being deeper than the player's view, it would otherwise cover it from
        // the moment the town is built.
        cam->SetActive(false);
        auction->auctionMainCam = cam;
    } else {
        Log::Warning("Town: no " + data.seats + " point; nobody can sit in the auction hall");
    }
    if (saler) {
        GameObject* man = Person("AuctionTicketSaler", *saler, Color(0.2f, 0.35f, 0.6f));
        // Person creates its object without a parent, so the seller is moved under the hall
        // afterwards.
        man->transform().SetParent(&hall->transform(), true);
        man->AddComponent<AuctionTicketSaler>()->carAuctionManager = auction;
        auction->ticketSaler = man;
    } else {
        Log::Warning("Town: no " + data.ticketSaler + " point; no auction tickets are sold");
    }

    // One source per manager field, each on its own child object. The final else takes whatever
    // name is left, so a seventh name needs its own branch, or it would overwrite aiBidSound.
    for (const char* name : {"speakPeoplesSource", "jazzMusicSource", "startBidSource", "endBidSource", "bidSound",
                             "aiBidSound"}) {
        AudioSource* s = GameObject::Create(name, &hall->transform())->AddComponent<AudioSource>();
        // Copied into a std::string so that == compares the text; on two const char pointers it
        // would compare addresses.
        const std::string n = name;
        if (n == "speakPeoplesSource") auction->speakPeoplesSource = s;
        else if (n == "jazzMusicSource") auction->jazzMusicSource = s;
        else if (n == "startBidSource") auction->startBidSource = s;
        else if (n == "endBidSource") auction->endBidSource = s;
        else if (n == "bidSound") auction->bidSound = s;
        else auction->aiBidSound = s;
    }

    // Everything below needs the canvas. World objects have to be built above this return to exist
    // without an interface.
    if (!mainCanvas) return;
    // The indicator on the head-up display: when today's auction starts.
    Transform* hud = mainCanvas;
    // The indicator goes under GamePanel when there is one, otherwise straight onto the canvas.
    // The auction panel below is put on the canvas in either case, so it does not depend on the
    // head-up display being visible.
    if (Transform* game = mainCanvas->Find("GamePanel")) hud = game;
    GameObject* indicator = SceneWidgets::MakePanel(hud, "auctionPanel", glm::vec2(-760, 300), glm::vec2(380, 70));
    auction->openUIText =
        SceneWidgets::MakeText(&indicator->transform(), "auctionTimeText", "", glm::vec2(0), glm::vec2(380, 70), 22);
    auction->openUIPanel = indicator;
    indicator->SetActive(false);
    BuildAuctionPanel(mainCanvas, auction);
}

// Builds the yard, then the scrap dealer, then the black market. The first two need no interface.
void BuildJunkyard(const TownLayout& layout, Transform* mainCanvas) {
    const JunkyardData data = ReadShipped<JunkyardData>("junkyard.json", "Junkyard");
    RegisterJunkyardTemplates();
    GameObject* yardObject = GameObject::Create("Junkyard");
    Junkyard* yard = yardObject->AddComponent<Junkyard>();
    yard->spawnCarRange = data.spawnCarRange;
    yard->metalRange = data.metalRange;
    yard->spawnBreakableRange = data.spawnBreakableRange;
    // The yard receives template names, not objects, and these must match the names registered a
    // few lines earlier.
    yard->metalPrefabs = {kScrapMetal};
    yard->rustCarPrefab = {kRustWreck};
    yard->wreckTemplate = kRustWreck;
    for (const TownLayout::Point* p : layout.PointsStartingWith(data.carPrefix))
        yard->carSP.push_back(PointObject(*p, &yardObject->transform()));
    for (const TownLayout::Point* p : layout.PointsStartingWith(data.metalPrefix))
        yard->metalSP.push_back(PointObject(*p, &yardObject->transform()));

    if (const TownLayout::Point* at = layout.FindPoint(data.dealer)) {
        GameObject* man = Person("JunkyardMan", *at, Color(0.35f, 0.3f, 0.2f));
        man->AddComponent<JunkyardMan>();
    } else {
        Log::Warning("Town: no " + data.dealer + " point; nobody buys scrap");
    }

    const TownLayout::Point* at = layout.FindPoint(data.blackMarketDealer);
    // The dealer and his panel are made together or not at all. This return ends the whole
    // function, so new junkyard parts that do not concern the black market belong above it.
    if (!at || !mainCanvas) {
        Log::Warning("Town: no " + data.blackMarketDealer + " point or no interface; no black market");
        return;
    }
    GameObject* man = Person("BlackMarketMan", *at, Color(0.12f, 0.12f, 0.12f));
    man->AddComponent<BlackMarketMan>();

    GameObject* root = SceneWidgets::MakePanel(mainCanvas, "BlackMarketPanel", glm::vec2(0), glm::vec2(900, 560));
    BlackMarketPanel* panel = root->AddComponent<BlackMarketPanel>();
    panel->tabletPrice = data.tabletPrice;
    panel->hammerPrice = data.hammerPrice;
    Transform* r = &root->transform();
    SceneWidgets::MakeText(r, "blackMarketTitle", Localization::Get("blackMarket_title"), glm::vec2(0, 220),
                           glm::vec2(800, 60), 34);
    SceneWidgets::MakeText(r, "tabletName", Localization::Get("blackMarket_tablet"), glm::vec2(-200, 100),
                           glm::vec2(360, 50));
    panel->tabletPriceText = SceneWidgets::MakeText(r, "tabletPriceText", "", glm::vec2(-200, 40), glm::vec2(360, 50));
    // The number passed to UnLock picks the article: 0 for the tablet in the left column, 1 for
    // the hammer in the right one. The price texts and buttons are stored in the panel under the
    // same split.
    panel->tabletBttn = SceneWidgets::MakeButton(r, "tabletBttn", Localization::Get("blackMarket_buy"),
                                                 glm::vec2(-200, -40), glm::vec2(300, 70), [panel] { panel->UnLock(0); });
    SceneWidgets::MakeText(r, "hammerName", Localization::Get("blackMarket_hammer"), glm::vec2(200, 100),
                           glm::vec2(360, 50));
    panel->hammerPriceText = SceneWidgets::MakeText(r, "hammerPriceText", "", glm::vec2(200, 40), glm::vec2(360, 50));
    panel->hammerBttn = SceneWidgets::MakeButton(r, "hammerBttn", Localization::Get("blackMarket_buy"),
                                                 glm::vec2(200, -40), glm::vec2(300, 70), [panel] { panel->UnLock(1); });
    SceneWidgets::MakeButton(r, "blackMarketCloseBttn", Localization::Get("blackMarket_close"), glm::vec2(0, -200),
                             glm::vec2(300, 70), [panel] { panel->Close(); });
    AddClickSounds(root);
    // Hidden last, once all its parts are made and linked.
    root->SetActive(false);
}

// Reads junkyard.json again for the slot prefix, so it can run before or after BuildJunkyard, or
// without it.
void BuildTowLot(const TownLayout& layout) {
    const JunkyardData data = ReadShipped<JunkyardData>("junkyard.json", "Tow lot");
    GameObject* lot = GameObject::Create("TowManager");
    TowManager* tow = lot->AddComponent<TowManager>();
    for (const TownLayout::Point* p : layout.PointsStartingWith(data.towSlotPrefix)) {
        GameObject* slotObject = PointObject(*p, &lot->transform());
        slotObject->layer = GameLayers::kCarTrigger;
        // The painted place and the volume that notices a car standing in it.
        Shape("TowMark", &slotObject->transform(), {0, 0.02f, 0}, {2.6f, 0.02f, 5}, Color(0.85f, 0.75f, 0.2f), false);
        // A trigger, so cars can drive in instead of bumping into it. At 2.4 by 4.6 it lies 0.1
        // and 0.2 inside the edges of the 2.6 by 5 mark, and with height 2 centred at 1 it starts
        // at the ground.
        BoxCollider* volume = slotObject->AddComponent<BoxCollider>();
        volume->isTrigger = true;
        volume->center = {0, 1, 0};
        volume->size = {2.4f, 2, 4.6f};
        TowSlot* slot = slotObject->AddComponent<TowSlot>();
        tow->towSlots.push_back(slot);
        // Slots start switched off, mark and volume together. The manager reaches them through
        // towSlots, which keeps the order in which the layout returned the points.
        slotObject->SetActive(false);
    }
}
