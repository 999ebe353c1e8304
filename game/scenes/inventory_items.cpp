/*
 * Builds the player's inventory with its held items, their tools and sounds, and the tablet with
 * its pages and camera views. The central structure is the inventory list, indexed by item id: the
 * entry function fills it first, and the helpers then fetch their item from it to add components.
 * Widgets are created, stored in the fields of the component that uses them, and given callbacks
 * that lead back into it. Most panels are left inactive at the end, so the town starts with
 * nothing held and no page open.
 */
#include "game/scenes/inventory_items.h"

#include <string>

#include "game/frame/skill_data.h"
#include "game/frame/game_layers.h"
#include "game/player/hammer.h"
#include "game/player/player_inventory.h"
#include "game/player/sponge_hand.h"
#include "game/player/wash_machine.h"
#include "game/scenes/scene_audio.h"
#include "game/scenes/scene_data.h"
#include "game/scenes/scene_widgets.h"
#include "game/scenes/tablet_pages.h"
#include "game/trading/tablet_panel.h"
#include "game/trading/new_photo_capturer.h"
#include "platform/audio/audio_source.h"
#include "game/trading/tablet.h"
#include "game/trading/tablet_feed_backs_panel.h"
#include "game/trading/tablet_post_panel.h"
#include "game/ui/panel_opener.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"
#include "platform/widgets/widget.h"

namespace {

// Indexed by item id, so the order must match the ids in PlayerInventory. The names serve twice,
// as object names and in the menu data ids (\"Tablet\" gives \"inventory_Tablet\"), so renaming
// one changes its menu id too.
const char* const kItemNames[PlayerInventory::kItemCount] = {"EmptyHands", "Tablet", "Sponge", "WashMachine",
                                                             "Beer",       "Hammer", "ScrapMetal", "LockPick"};

// The editor component sits on the page object itself and is returned, because the post extras and
// the car-sale site are built around the same editor.
Tablet_PostPanel* BuildPostPage(Transform* page) {
    auto* post = page->gameObject()->AddComponent<Tablet_PostPanel>();
    post->brandText = SceneWidgets::MakeText(page, "brandText", "", {-300, 300}, {400, 40});
    post->modelText = SceneWidgets::MakeText(page, "modelText", "", {-300, 250}, {400, 40});
    post->yearText = SceneWidgets::MakeText(page, "yearText", "", {-300, 200}, {400, 40});
    post->milText = SceneWidgets::MakeText(page, "milText", "", {-300, 150}, {400, 40});
    GameObject* names = SceneWidgets::MakePanel(page, "namePanel", {200, 250}, {500, 60});
    post->namePanel = names;
    post->postNameField = SceneWidgets::Add<InputField>(&names->transform(), "postNameField", {0, 0}, {500, 60});
    // The listener keeps a plain pointer to the editor. The field is a descendant of the page that
    // carries the editor, so the two belong to one object tree; moving the field elsewhere would
    // break that.
    post->postNameField->onValueChanged.AddListener([post](std::string t) { post->UpdatePostName(t); });
    GameObject* prices = SceneWidgets::MakePanel(page, "sellPricePanel", {200, 150}, {500, 60});
    post->sellPricePanel = prices;
    post->postSellPriceField = SceneWidgets::Add<InputField>(&prices->transform(), "postSellPriceField", {0, 0}, {500, 60});
    post->postSellPriceField->onValueChanged.AddListener([post](std::string t) { post->UpdateSellPrice(t); });
    // The add and remove buttons take the same place, {200, 0}, so showing both at once would
    // stack them. The editor gets the objects, not the Button components, so that it can switch
    // each one as a whole.
    post->addPostButton =
        SceneWidgets::MakeButton(page, "addPostButton", "Put on sale", {200, 0}, {300, 64}, [post] { post->AddPostButton(); })
            ->gameObject();
    post->removePostBttn = SceneWidgets::MakeButton(page, "removePostBttn", "Take off sale", {200, 0}, {300, 64},
                                                    [post] { post->RemovePostButton(); })
                               ->gameObject();
    post->parkText =
        SceneWidgets::MakeText(page, "parkText", "Park the car at the dealership to put it on sale.", {0, -100}, {900, 40})
            ->gameObject();
    post->messageText = SceneWidgets::MakeText(page, "messageText", "", {0, -200}, {900, 40});
    return post;
}

// The form's inputs sit on a panel of their own, apart from the sending, thanks and failure texts.
// Those three share one position below the centre, so only one of them can be read at a time.
void BuildFeedbackPage(Transform* page) {
    auto* form = page->gameObject()->AddComponent<TabletFeedBacksPanel>();
    GameObject* send = SceneWidgets::MakePanel(page, "sendPanel", {0, 0}, {1200, 700});
    Transform* s = &send->transform();
    form->sendPanel = send;
    form->feedbackField = SceneWidgets::Add<InputField>(s, "feedbackField", {0, 200}, {900, 120});
    form->bugsField = SceneWidgets::Add<InputField>(s, "bugsField", {0, 50}, {900, 120});
    form->yes = SceneWidgets::Add<Toggle>(s, "yes", {-300, -80}, {120, 50});
    form->no = SceneWidgets::Add<Toggle>(s, "no", {-150, -80}, {120, 50});
    form->good = SceneWidgets::Add<Toggle>(s, "good", {150, -80}, {120, 50});
    form->bad = SceneWidgets::Add<Toggle>(s, "bad", {300, -80}, {120, 50});
    SceneWidgets::MakeButton(s, "sendButton", "Send", {0, -220}, {300, 64}, [form] { form->Send(); });
    form->sendingPanel = SceneWidgets::MakeText(page, "sendingPanel", "Sending...", {0, -300}, {600, 40})->gameObject();
    form->thanksPanel = SceneWidgets::MakeText(page, "thanksPanel", "Thank you!", {0, -300}, {600, 40})->gameObject();
    form->failedText = SceneWidgets::MakeText(page, "failedPanel", "", {0, -300}, {900, 40});
    // The failure text is its own panel: hiding the object hides the message, and the text is
    // filled in through failedText.
    form->failedPanel = form->failedText->gameObject();
}

// The tablet in the hand, in the view's frame (the tablet's object follows the camera): the
// model, its two held positions, its screen's collider for the pointing hand, and the hand.
void BuildTabletBody(Tablet* tablet) {
    Transform* item = &tablet->transform();
    // Makes an empty child that serves only as a marker; its local position is relative to the
    // tablet item and so moves with the view.
    auto point = [item](const char* name, glm::vec3 at) {
        GameObject* p = GameObject::Create(name, item);
        p->transform().setLocalPosition(at);
        return p;
    };
    tablet->defPos = point("defPos", {0, -0.02f, 0.42f});
    tablet->photoPos = point("photoPos", {0.16f, -0.2f, 0.36f});  // low and aside: the photo sees past it
    GameObject* model = GameObject::Create("TabletModel", item);
    // The model starts exactly at the default held position, so there is no jump when the tablet
    // is first shown.
    model->transform().setLocalPosition(tablet->defPos->transform().localPosition());
    GameObject* frame = GameObject::Create("Frame", &model->transform());
    frame->transform().setLocalScale({0.34f, 0.22f, 0.012f});
    Renderer* look = frame->AddComponent<Renderer>();
    look->shape = Renderer::Shape::Box;
    look->material().setColor(Color(0.1f, 0.1f, 0.12f));
    GameObject* glassFace = GameObject::Create("Screen", &model->transform());
    glassFace->layer = GameLayers::kTabletScreen;
    BoxCollider* face = glassFace->AddComponent<BoxCollider>();
    face->size = {0.32f, 0.2f, 0.01f};
    // The collider is 0.01 deep and centred at -0.004, so it reaches from -0.009 to 0.001. The
    // frame, 0.012 thick, ends at -0.006 on that side. The touch face therefore stands 0.003 in
    // front of the frame, towards the viewer, and a pointing ray meets it first.
    face->center = {0, 0, -0.004f};
    face->isTrigger = true;
    // The pairs are switched off for the layer as a whole, its own layer included, so this holds
    // for anything else placed on the tablet's screen layer too.
    for (int layer = 0; layer < Physics::kLayerCount; ++layer)
        Physics::IgnoreLayerCollision(GameLayers::kTabletScreen, layer, true);
    tablet->tabletModel = model;
    // A bit mask, not a layer number: layer 3, for example, would give 8. The collider's object
    // above takes the plain number instead.
    tablet->tabletLayer = 1 << GameLayers::kTabletScreen;

    GameObject* hand = GameObject::Create("TabletHand", item);
    // Works out to (0.05, -0.07, 0.39): slightly right of the default held position, below it and
    // 0.03 nearer to the view, so that the finger is in front of the screen.
    hand->transform().setLocalPosition(tablet->defPos->transform().localPosition() + glm::vec3(0.05f, -0.05f, -0.03f));
    GameObject* finger = GameObject::Create("Finger", &hand->transform());
    finger->transform().setLocalPosition({0, -0.03f, -0.01f});
    finger->transform().setLocalScale({0.018f, 0.06f, 0.018f});
    Renderer* skin = finger->AddComponent<Renderer>();
    skin->shape = Renderer::Shape::Capsule;
    skin->material().setColor(Color(0.87f, 0.7f, 0.58f));
    tablet->handPos = hand;
    tablet->handAnim = hand->AddComponent<Animator>();
    // The hand starts hidden; the tablet keeps both the object and its animator, to show and move
    // it.
    hand->SetActive(false);
}

// Builds the tablet's canvas: the tabbed main panel and, next to it, the camera views. The tablet
// component must exist already, since the buttons call it and the zoom slider reads its limits.
void BuildTabletScreen(Tablet* tablet) {
    GameObject* canvas = SceneWidgets::MakeCanvas("TabletCanvas", 5);
    GameObject* screen = SceneWidgets::MakePanel(&canvas->transform(), "TabletMainPanel", {0, 0}, {1500, 900});
    // The tablet's dark screen behind its pages keeps the white texts readable over the town.
    GameObject* glass = GameObject::Create("screenBacking", &screen->transform());
    Image* backing = glass->AddComponent<Image>();
    backing->sizeDelta = {1500, 900};
    backing->color = Color(0.08f, 0.09f, 0.11f, 0.92f);
    backing->raycastTarget = false;
    auto* opener = screen->AddComponent<PanelOpener>();
    Transform* sc = &screen->transform();
    // Page ids: the car-sale site opens the post editor (1) for a car.
    const char* pages[] = {"HomePage", "PostPage", "FeedbackPage", "CarSaleSite", "TaxPage", "WebPage"};
    // Parallel to the page names above: tab i opens opener->panels[i]. A new page needs an entry
    // in both arrays and a higher kPages. Put it at the end, because the builders below and the
    // car-sale site address pages by number.
    const char* tabs[] = {"Home", "Post", "Feedback", "Cars", "Taxes", "Web"};
    constexpr int kPages = 6;
    for (const char* name : pages) {
        GameObject* page = SceneWidgets::MakePanel(sc, name, {0, -50}, {1400, 760});
        page->AddComponent<TabletPanel>();
        opener->panels.push_back(page);
    }
    for (int i = 0; i < kPages; ++i) {
        // Tabs are 200 wide and 210 apart, so tab 0 is at -630 and tab 5 at 420. The next step,
        // 630, is where the camera button goes.
        SceneWidgets::MakeButton(sc, std::string("tab") + std::to_string(i), tabs[i], {-630.0f + 210 * i, 400}, {200, 50},
                                 [opener, i] { opener->OpenPanel(i); });
    }
    SceneWidgets::MakeButton(sc, "cameraButton", "Camera", {630, 400}, {200, 50}, [tablet] { tablet->OpenCamera(); });
    TabletPages::BuildHome(&opener->panels[0]->transform(), opener);
    // The post editor is built before the car-sale site, which takes it as an argument.
    Tablet_PostPanel* post = BuildPostPage(&opener->panels[1]->transform());
    TabletPages::BuildPostExtras(&opener->panels[1]->transform(), post);
    BuildFeedbackPage(&opener->panels[2]->transform());
    TabletPages::BuildCarSaleSite(&opener->panels[3]->transform(), opener, post);
    TabletPages::BuildTaxPage(&opener->panels[4]->transform());
    TabletPages::BuildWebPage(&opener->panels[5]->transform());
    // Only the opener shows a page, so that each page refreshes whenever it is opened.
    for (const Ref<GameObject>& page : opener->panels) page->SetActive(false);
    tablet->tabletPanel = screen;
    tablet->opener = opener;

    // A sibling of the main panel, not a child, so the camera views can be shown while the
    // tablet's pages are hidden.
    GameObject* cam = SceneWidgets::MakePanel(&canvas->transform(), "PhotoCapturer", {0, 0}, {1500, 900});
    auto* capture = cam->AddComponent<NewPhotoCapturer>();
    Transform* c = &cam->transform();
    capture->livePanel = SceneWidgets::MakePanel(c, "livePanel", {0, 0}, {600, 600});
    SceneWidgets::MakeButton(&capture->livePanel->transform(), "captureButton", "Take photo", {0, -350}, {300, 64},
                             [tablet] { tablet->Capture(); });
    capture->photoPanel = SceneWidgets::MakePanel(c, "photoPanel", {0, 0}, {600, 600});
    SceneWidgets::MakeButton(&capture->photoPanel->transform(), "saveButton", "Save", {-200, -350}, {300, 64},
                             [tablet] { tablet->SavePhoto(); });
    SceneWidgets::MakeButton(&capture->photoPanel->transform(), "removeButton", "Discard", {200, -350}, {300, 64},
                             [tablet] { tablet->RemovePhoto(); });
    capture->messageText = SceneWidgets::MakeText(c, "messageText", "", {0, 400}, {900, 40});
    capture->slider = SceneWidgets::Add<Slider>(c, "zoomSlider", {650, 0}, {40, 500});
    // The limits come from the tablet, so the slider and the camera share one zoom range. They are
    // set before the value, so that the starting field of view is placed within the right range.
    capture->slider->minValue = tablet->zoomMinMax.x;
    capture->slider->maxValue = tablet->zoomMinMax.y;
    capture->slider->setValue(Tablet::kDefaultFieldOfView, false);
    capture->slider->interactable = false;  // it shows the wheel's zoom
    GameObject* flash = GameObject::Create("flasEffect", c);
    Image* white = flash->AddComponent<Image>();
    white->sizeDelta = {1500, 900};
    flash->SetActive(false);
    capture->flasEffect = flash;
    capture->sound = MakeInterfaceSource(c, "sound", InterfaceSoundsData::Shipped().cameraShutter);
    // Only the photo panel is hidden inside the capturer; the live panel stays active. Activating
    // the capturer for the first time therefore shows the live view, with the save and discard
    // buttons out of sight.
    capture->photoPanel->SetActive(false);
    cam->SetActive(false);
    tablet->photoCapturer = capture;
    screen->SetActive(false);
    // Comes last, when each button made in this function is already under the canvas.
    AddClickSounds(canvas);
}

// Gives the sponge, the washer and the hammer their components. The inventory list must be filled
// before this, as the items are fetched by id and used without a null check.
void BuildHandTools(PlayerInventory* inventory) {
    // One dirt bar for the sponge and the washer, shown while they point at a dirty car.
    GameObject* canvas = SceneWidgets::MakeCanvas("HandToolCanvas", 4);
    GameObject* barPanel = SceneWidgets::MakePanel(&canvas->transform(), "dirtBarPanel", {0, -300}, {420, 40});
    Image* bar = SceneWidgets::Add<Image>(&barPanel->transform(), "dirtBar", {0, 0}, {400, 24});
    bar->fillMethod = Image::FillMethod::Horizontal;
    barPanel->SetActive(false);
    // One skill object is shared by both cleaners, so a change to it affects the sponge and the
    // washer alike.
    Skill* speed = SkillData::Shipped().GetSkill("speedWash");
    // Kept in a local on purpose: the table below holds c_str() pointers into its strings, and
    // they stay valid only while this object lives and its strings are unchanged.
    const InterfaceSoundsData sounds = InterfaceSoundsData::Shipped();
    const struct {
        int id;
        const char* clip;
    } cleaners[] = {{PlayerInventory::Sponge, sounds.spongeScrub.c_str()},
                    {PlayerInventory::WashGun, sounds.washerSpray.c_str()}};
    for (const auto& c : cleaners) {
        GameObject* item = inventory->inventoryList[c.id].get();
        // The cast to the base class gives the conditional a common type; SpongeHand* and
        // WashMachine* on their own would not compile as its two branches.
        HandCleaner* tool = c.id == PlayerInventory::Sponge ? static_cast<HandCleaner*>(item->AddComponent<SpongeHand>())
                                                             : item->AddComponent<WashMachine>();
        tool->barPanel = barPanel;
        tool->bar = bar;
        tool->speedSkill = speed;
        // A mask with a single bit set, so the tool's search is limited to that one layer.
        tool->layer = 1 << GameLayers::kCleaning;  // only the body parts' dirt colliders
        tool->source = MakeInterfaceSource(&item->transform(), "source", c.clip);
        GameObject* particle = GameObject::Create("particle", &item->transform());
        // Off from the start, so that picking up the tool does not show the effect before any
        // cleaning is done.
        particle->SetActive(false);
        tool->particle = particle;
    }
    GameObject* hammerItem = inventory->inventoryList[PlayerInventory::HammerItem].get();
    Hammer* hammer = hammerItem->AddComponent<Hammer>();
    hammer->source = MakeInterfaceSource(&hammerItem->transform(), "source", sounds.hammerHit);
    inventory->hammer = hammer;
}

}  // namespace

// Works in a fixed order: item objects first, then the menu and the carried extras, then the tools
// and the tablet, which look their objects up in the finished list. The returned inventory belongs
// to the root object created here.
PlayerInventory* BuildPlayerInventory() {
    GameObject* root = GameObject::Create("PlayerInventory");
    auto* inventory = root->AddComponent<PlayerInventory>();
    for (int id = 0; id < PlayerInventory::kItemCount; ++id) {
        if (id == PlayerInventory::EmptyHands || id == PlayerInventory::ScrapMetal) {
            // Empty hands and scrap metal have no object, but still get an empty entry so that
            // index and id stay equal. Skipping the entry would shift the later items: with id 0
            // left out, id 1 would return the sponge. Code that reads the list by id must expect
            // null for these two.
            inventory->inventoryList.emplace_back();
            continue;
        }
        GameObject* item = GameObject::Create(kItemNames[id], &root->transform());
        // Held items start inactive, so that none is in the hand until one is chosen.
        item->SetActive(false);
        inventory->inventoryList.emplace_back(item);
    }
    for (int id = 0; id < PlayerInventory::kItemCount; ++id) {
        auto data = std::make_shared<CircleMenuData>();
        // The id is set before Localize, which takes no argument and so has only the object's own
        // data to go by.
        data->id = std::string("inventory_") + kItemNames[id];
        data->Localize();
        // The flag is true for the lock pick alone; the other slots get false.
        inventory->menu.slots.push_back({std::move(data), id == PlayerInventory::LockPick});
    }
    // Has no item id, so it is kept in a field of its own and does not enter the list.
    GameObject* carry = GameObject::Create("TrashParent", &root->transform());
    carry->SetActive(false);
    inventory->trashParent = carry;
    inventory->spongeSkill = SkillData::Shipped().GetSkill("sponge");
    inventory->carWashMachineSkill = SkillData::Shipped().GetSkill("carWashMachine");

    // The newspaper the police hand over, shown on empty hands until the next switch.
    GameObject* paperCanvas = SceneWidgets::MakeCanvas("NewspaperCanvas", 4);
    GameObject* paper = SceneWidgets::MakePanel(&paperCanvas->transform(), "Newspaper", {0, 0}, {900, 420});
    Image* sheet = paper->AddComponent<Image>();
    sheet->color = Color(0.93f, 0.91f, 0.84f, 0.97f);
    // The sheet is only there to be read, so it does not take the pointer from widgets behind it.
    sheet->raycastTarget = false;
    Text* news = SceneWidgets::MakeText(&paper->transform(), "paperText", "", {0, 0}, {820, 360}, 30);
    news->color = Color(0.1f, 0.1f, 0.1f);
    paper->SetActive(false);
    inventory->currentPaper = paper;
    inventory->paperText = news;

    BuildHandTools(inventory);
    // The component is added before the two builders run, because both write into its fields and
    // the screen builder also reads its zoom limits.
    Tablet* tablet = inventory->inventoryList[PlayerInventory::TabletItem]->AddComponent<Tablet>();
    inventory->tablet = tablet;
    BuildTabletScreen(tablet);
    BuildTabletBody(tablet);
    return inventory;
}
