// The tablet's sale post, feedback form and photo names, through the screen the town builds.
#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <stdlib.h>
#include <unistd.h>

#include "game/business/office.h"
#include "game/business/tax_manager_tax.h"
#include "game/frame/save_id.h"
#include "game/player/player_inventory.h"
#include "game/scenes/inventory_items.h"
#include "game/trading/new_photo_capturer.h"
#include "game/trading/photo_album.h"
#include "game/trading/tablet.h"
#include "game/trading/tablet_car_slot.h"
#include "game/trading/tablet_panel.h"
#include "game/trading/tablet_photo_slot.h"
#include "game/trading/tablet_post_panel.h"
#include "game/ui/panel_opener.h"
#include "game/trading/tablet_feed_backs_panel.h"
#include "game/trading/tablet_price.h"
#include "game/trading/tablet_web_site.h"
#include "platform/anim/animator.h"
#include "platform/camera/camera.h"
#include "platform/core/application.h"
#include "platform/core/transform.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/render/screen.h"
#include "platform/widgets/widget.h"
#include "platform/core/files.h"
#include "platform/core/main_thread_queue.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "platform/widgets/ui_query.h"
#include "tests/game/cars/car_scene_test_support.h"

namespace {

// UIQuery takes these as paths down the object tree, so renaming any object on the way makes Find
// miss the page.
constexpr const char* kPost = "TabletCanvas/TabletMainPanel/PostPage";
constexpr const char* kForm = "TabletCanvas/TabletMainPanel/FeedbackPage";
constexpr const char* kSite = "TabletCanvas/TabletMainPanel/CarSaleSite";
constexpr const char* kHome = "TabletCanvas/TabletMainPanel/HomePage";

// Starts each test with the tablet already in the player's hand and with a data folder of its own,
// so photos and settings written by one test cannot show up in another.
class TabletTest : public CarSceneTest {
protected:
    void SetUp() override {
        CarSceneTest::SetUp();
        // The process id keeps test processes that run at the same time in separate folders. The
        // folder is removed first because an earlier run that ended abruptly may have left files
        // under the same id.
        dataDir = std::filesystem::temp_directory_path() / ("torvane_tablet_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        // This comes before the inventory is built, so whatever the tablet reads or stores under
        // the persistent path lands in the test's folder.
        Application::SetPersistentDataPath(dataDir);
        inventory = BuildPlayerInventory();
        inventory->AddTablet();
        Frames(1);
        inventory->SwitchItem(PlayerInventory::TabletItem);
        // Switching items takes some frames. The assertion below stops the test here if the tablet
        // is not in hand by then, since every page lookup depends on it.
        Frames(30);
        ASSERT_TRUE(inventory->HoldsTablet());
        post = UIQuery::Find(kPost)->GetComponent<Tablet_PostPanel>();
    }
    // The scene goes first, while the path and folder still exist for anything that uses them as
    // it is destroyed. Then the global path is cleared, and only then are the files deleted.
    void TearDown() override {
        CarSceneTest::TearDown();
        Application::SetPersistentDataPath({});
        std::filesystem::remove_all(dataDir);
    }
    // Goes through the tablet's own opener, which knows pages by number. The tests here use 0 for
    // home, 1 for the sale post, 2 for feedback, 3 for the sale site, 4 for tax and 5 for the web
    // page.
    void OpenPage(int page) { inventory->tablet->opener->OpenPanel(page); }
    static std::string P(const std::string& rest) { return std::string(kPost) + "/" + rest; }
    PlayerInventory* inventory = nullptr;
    Tablet_PostPanel* post = nullptr;
    std::filesystem::path dataDir;
};

// Walks one car through the whole life of a post: refused away from the garage, refused for
// unreadable prices, accepted, then withdrawn.
TEST_F(TabletTest, ASalePostPutsTheCarOnSaleOnlyInTheGarage) {
    Car* car = LoadOwned(Model(), 0);
    OpenPage(1);
    post->Init(car);
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find(P("parkText")))) << "not parked at the dealership";
    EXPECT_FALSE(UIQuery::IsShown(UIQuery::Find(P("addPostButton"))));

    car->carStates.inGarage = true;  // the office's sale area marks it
    // The flag was written straight into the car's state, so the page is initialised again to pick
    // its controls from the new value.
    post->Init(car);
    ASSERT_TRUE(UIQuery::Type(P("namePanel/postNameField"), "Clean family car"));
    // Each entry fails for its own reason: no digits, zero, negative, too large for a float, not a
    // number, and two decimal points. All must leave the car unsold and tell the player something.
    for (const char* bad : {"abc", "0", "-5", "1e999", "nan", "12,5.3.1"}) {
        ASSERT_TRUE(UIQuery::Type(P("sellPricePanel/postSellPriceField"), bad));
        ASSERT_TRUE(UIQuery::Click(P("addPostButton")));
        EXPECT_FALSE(car->carStates.isSelling) << bad;
        EXPECT_FALSE(UIQuery::Find(P("messageText"))->GetComponent<Text>()->text.empty()) << bad;
    }
    // Commas count as thousands separators and the point as the decimal mark, so this reads as
    // 12500.5, a value a float holds exactly.
    ASSERT_TRUE(UIQuery::Type(P("sellPricePanel/postSellPriceField"), "12,500.5"));
    ASSERT_TRUE(UIQuery::Click(P("addPostButton")));
    EXPECT_TRUE(car->carStates.isSelling);
    EXPECT_FLOAT_EQ(car->carData.sellPrice, 12500.5f);
    EXPECT_EQ(car->carData.postName, "Clean family car");
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find(P("removePostBttn"))));

    ASSERT_TRUE(UIQuery::Click(P("removePostBttn")));
    EXPECT_FALSE(car->carStates.isSelling);
    // Withdrawing the post also puts the price back to zero, so a car that is not on sale carries
    // no old asking price.
    EXPECT_FLOAT_EQ(car->carData.sellPrice, 0);
}

// Checks the state in the very frame of a page change as well as after the transition, because
// input and visibility switch at once while the scale takes time.
TEST_F(TabletTest, PagesGrowInAndALeavingPageShrinksAwayWithoutTakingClicks) {
    // Hooks the animated panels into the openers. The hook is shared state outside the scene,
    // which is why the test ends by resetting the seams.
    TabletPanel::LinkToOpeners();
    GameObject* home = UIQuery::Find(kHome);
    GameObject* site = UIQuery::Find(kSite);
    ASSERT_TRUE(home && site);
    const std::vector<GameObject*> buttons = UIQuery::FindAllByName("carSaleSiteButton");
    // Exactly one match makes buttons[0] unambiguous. The pointer is kept to ask later whether the
    // button on the leaving page can be pressed.
    ASSERT_EQ(buttons.size(), 1u);
    GameObject* toSite = buttons[0];
    Frames(30);
    EXPECT_FLOAT_EQ(home->transform().localScale().x, 1.0f) << "grown in";

    OpenPage(3);
    EXPECT_TRUE(UIQuery::IsShown(site)) << "usable in the frame it is shown";
    // The new page starts from scale zero, so being shown must not be judged by its size.
    EXPECT_FLOAT_EQ(site->transform().localScale().x, 0.0f);
    EXPECT_TRUE(home->activeSelf()) << "on its way out";
    std::string why;
    EXPECT_FALSE(UIQuery::CanPress(toSite, &why));
    // The reason matters: the home page is still active, so the press has to be refused because
    // the leaving page stopped taking input, not because it is hidden.
    EXPECT_EQ(why, "not interactable");
    Frames(30);
    EXPECT_FALSE(home->activeSelf());
    EXPECT_FLOAT_EQ(site->transform().localScale().x, 1.0f);

    // Back to a page still leaving: it comes back and stays.
    OpenPage(0);
    // Five frames are well short of the thirty that complete a transition, so each call here
    // interrupts one in progress. A leftover shrink that still switched its page off at the end
    // would leave home inactive.
    Frames(5);
    OpenPage(3);
    Frames(5);
    OpenPage(0);
    Frames(40);
    EXPECT_TRUE(home->activeSelf());
    EXPECT_TRUE(UIQuery::CanPress(toSite));
    EXPECT_FLOAT_EQ(home->transform().localScale().x, 1.0f);
    EXPECT_FALSE(site->activeSelf());
    PanelOpenerSeams::Reset();
}

// Covers the reader on its own, without a scene. Zero and negative prices are refused along with
// malformed text, and 1e40 is refused because the largest float is about 3.4e38.
TEST(TabletPriceTest, PricesAreReadTheSameEverywhere) {
    EXPECT_FLOAT_EQ(*TabletPrice::Read("1,234.5").value, 1234.5f);
    EXPECT_FLOAT_EQ(*TabletPrice::Read("800").value, 800.f);
    for (const char* bad : {"", "1.2.3", "inf", "0.0", "12a", "-1", "1e40"}) EXPECT_FALSE(TabletPrice::Read(bad).value) << bad;
}

// A loopback form answering with `status`, or a port nobody answers on (status 0).
struct Form {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    // Binding happens before the thread starts, so the port is known when the constructor returns.
    // The wait for is_running then ensures that a test cannot post to, or stop, a server that is
    // not yet listening.
    explicit Form(int status) {
        // The status is captured by value because the handler runs on the server's thread after
        // this constructor's parameter is gone.
        server.Post("/f", [status](const httplib::Request&, httplib::Response& res) { res.status = status; });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Stopping makes listen_after_bind return, which lets the join finish. Destroying a
    // std::thread that is still joinable would end the whole process.
    ~Form() {
        server.stop();
        thread.join();
    }
};

// Runs the form against a server that accepts, one that answers with an error, and a port without
// a server. Only the first may lead to the thanks panel.
TEST_F(TabletTest, AFeedbackPostThatFailsIsNeverShownAsSent) {
    struct Case {
        int status;  // 0: nothing listens
        bool thanked;
    };
    OpenPage(2);
    auto* form = UIQuery::Find(kForm)->GetComponent<TabletFeedBacksPanel>();
    const std::string f = kForm;
    ASSERT_FALSE(UIQuery::Click(f + "/thanksPanel")) << "hidden at first";
    EXPECT_TRUE(UIQuery::Click(f + "/sendPanel/sendButton"));
    EXPECT_FALSE(form->posting()) << "an empty form posts nothing";

    for (const Case c : {Case{200, true}, Case{500, false}, Case{0, false}}) {
        // Owned by the loop body, so each case's server is stopped and joined before the next case
        // begins.
        std::unique_ptr<Form> server;
        int port = 1;  // nothing listens on port 1
        if (c.status) {
            server = std::make_unique<Form>(c.status);
            port = server->port;
        }
        form->URL = "http://127.0.0.1:" + std::to_string(port) + "/f";
        // Bounds the wait below when no answer comes, so the test does not hang on the posting
        // loop.
        form->timeoutSeconds = 2;
        // Leaving the page and returning brings the send panel back after the previous case ended
        // on the thanks or failed panel. The typing below needs it.
        OpenPage(0);
        OpenPage(2);
        ASSERT_TRUE(UIQuery::Type(f + "/sendPanel/bugsField", "the car fell through the road"));
        ASSERT_TRUE(UIQuery::Click(f + "/sendPanel/sendButton"));
        EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find(f + "/sendingPanel")));
        // Frames advance the game so it can notice the result, while the sleep gives the network
        // thread real time. Frames alone could pass much faster than the request completes.
        while (form->posting()) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Exactly one of the two outcome panels may be visible, and the status in the message
        // tells which case broke.
        EXPECT_EQ(UIQuery::IsShown(UIQuery::Find(f + "/thanksPanel")), c.thanked) << c.status;
        EXPECT_EQ(UIQuery::IsShown(UIQuery::Find(f + "/failedPanel")), !c.thanked) << c.status;
        EXPECT_FALSE(UIQuery::IsShown(UIQuery::Find(f + "/sendingPanel")));
    }
}

// Settles where the address comes from and in which order, then shows what the player sees when
// there is none.
TEST_F(TabletTest, TheFormAddressIsASettingAndWithoutOneNothingIsPosted) {
    ::unsetenv(FeedbackFormSettings::kEnvironmentVariable);
    const auto own = dataDir / FeedbackFormSettings::kPlayerFile;
    std::string problem;
    EXPECT_EQ(FeedbackFormSettings::Address(&problem), "") << "the shipped address is empty";
    // The problem text has to name the environment variable, so whoever reads it learns how to
    // supply an address.
    EXPECT_NE(problem.find(FeedbackFormSettings::kEnvironmentVariable), std::string::npos) << problem;

    // An empty expected address means the setting must be refused. The rows cover a scheme other
    // than http, a valid file, the environment winning over a valid file, and a file that cannot
    // be parsed.
    struct Case {
        const char* file;  // the player's own setting, or none
        const char* env;
        std::string expected;
    } cases[] = {
        {R"({"url": "file:///etc/passwd"})", nullptr, ""},
        {R"({"url": "http://127.0.0.1:5/f"})", nullptr, "http://127.0.0.1:5/f"},
        {R"({"url": "http://127.0.0.1:5/f"})", "https://forms.test/x", "https://forms.test/x"},
        {"not json", nullptr, ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Files::WriteAll(own, c.file));
        if (c.env) ::setenv(FeedbackFormSettings::kEnvironmentVariable, c.env, 1);
        // Cleared for each row, so a message left from an earlier refusal cannot be mistaken for a
        // new one.
        problem.clear();
        EXPECT_EQ(FeedbackFormSettings::Address(&problem), c.expected) << c.file;
        // The two results go together: a problem is reported exactly when no address is returned.
        EXPECT_EQ(problem.empty(), !c.expected.empty()) << c.file << ": " << problem;
        ::unsetenv(FeedbackFormSettings::kEnvironmentVariable);
    }

    OpenPage(2);
    Frames(30);
    auto* form = UIQuery::Find(kForm)->GetComponent<TabletFeedBacksPanel>();
    form->URL = FeedbackFormSettings::Address(&form->addressProblem);  // "not json": unset
    const std::string f = kForm;
    ASSERT_TRUE(UIQuery::Type(f + "/sendPanel/bugsField", "the car fell through the road"));
    EXPECT_TRUE(UIQuery::Click(f + "/sendPanel/sendButton"));
    EXPECT_FALSE(form->posting());
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find(f + "/failedPanel")));
    EXPECT_FALSE(UIQuery::IsShown(UIQuery::Find(f + "/thanksPanel")));
    EXPECT_NE(UIQuery::TextOf(f + "/failedPanel").find("no feedback form address"), std::string::npos)
        << UIQuery::TextOf(f + "/failedPanel");
    // A failed send keeps what the player typed, so the report can be sent again without writing
    // it anew.
    EXPECT_EQ(UIQuery::Find(f + "/sendPanel/bugsField")->GetComponent<InputField>()->text,
              "the car fell through the road");
}

// Follows the tablet and its hand through three states: held with the mouse on the screen, mouse
// off the screen, and camera mode.
TEST_F(TabletTest, TheTabletIsHeldInViewAndItsHandFollowsTheMouseOverTheScreen) {
    GameObject* eye = GameObject::Create("Eye");
    eye->tag = "MainCamera";
    // A position away from the origin and a tilted, turned view make sure that the tablet really
    // takes its place from the camera. At the origin, a tablet that never moved would pass.
    eye->transform().SetPositionAndRotation({3, 1.6f, -2}, Transform::FromEuler({10, 30, 0}));
    Camera* view = eye->AddComponent<Camera>();
    Tablet* tablet = inventory->tablet.get();
    tablet->cam = view;
    tablet->handMinDis = 0.01f;
    const glm::vec2 screen(Screen::width(), Screen::height());
    RawInput::SetMousePosition(screen / 2.0f);
    Frames(3);
    EXPECT_LT(glm::distance(tablet->transform().position(), eye->transform().position()), 1e-4f) << "it follows the view";
    // The resting place in local space, kept to check that closing the camera brings the model
    // back to precisely this point.
    const glm::vec3 held = tablet->defPos->transform().localPosition();
    EXPECT_EQ(tablet->tabletModel->transform().localPosition(), held);

    GameObject* hand = tablet->handPos.get();
    ASSERT_TRUE(hand->activeSelf()) << "the mouse is over the screen";
    // The pointer sits at the middle of the window and the tablet is held in front of the view, so
    // the model's own position is where the hand should arrive.
    const glm::vec3 screenCentre = tablet->tabletModel->transform().position();
    Engine::Get().RunSeconds(1);
    EXPECT_LT(glm::distance(hand->transform().position(), screenCentre), 0.03f) << "the hand went to the pointer";
    EXPECT_FALSE(tablet->handAnim->GetBool("Click"));
    RawInput::Feed(InputEvent{InputEvent::Kind::MouseButtonDown, "leftButton", 0, 0});
    Frames(1);
    EXPECT_TRUE(tablet->handAnim->GetBool("Click"));
    // The button is released before the pointer leaves, so no press carries over into the camera
    // part below.
    RawInput::Feed(InputEvent{InputEvent::Kind::MouseButtonUp, "leftButton", 0, 0});
    RawInput::SetMousePosition({2, 2});  // a corner of the screen, far off the tablet
    Frames(2);
    EXPECT_FALSE(hand->activeSelf()) << "off the screen the hand is hidden";

    // Back over the middle, where the hand would normally appear. Its absence after this can only
    // come from the camera mode.
    RawInput::SetMousePosition(screen / 2.0f);
    tablet->OpenCamera();
    Frames(2);
    EXPECT_FALSE(hand->activeSelf()) << "the camera mode has no hand";
    EXPECT_NE(tablet->tabletModel->transform().localPosition(), tablet->photoPos->transform().localPosition())
        << "it moves, not jumps";
    Engine::Get().RunSeconds(0.5);
    // Compared for equality, not closeness: the move has to finish on the target itself, so that
    // no small offset remains.
    EXPECT_EQ(tablet->tabletModel->transform().localPosition(), tablet->photoPos->transform().localPosition());
    tablet->CloseCamera();
    Engine::Get().RunSeconds(0.5);
    EXPECT_EQ(tablet->tabletModel->transform().localPosition(), held);
    EXPECT_TRUE(hand->activeSelf());
}

// Measures the transition by time instead of frames, and also checks that a page opened again
// during its own departure ends up whole.
TEST_F(TabletTest, PagesGrowInAndShrinkAwayAndAPageOpenedAgainRefreshes) {
    TabletPanel::LinkToOpeners();  // as the game's start-up does
    OpenPage(3);
    Engine::Get().RunSeconds(0.5);
    GameObject* site = UIQuery::Find(kSite);
    GameObject* home = UIQuery::Find(kHome);
    EXPECT_EQ(site->transform().localScale(), glm::vec3(1));
    OpenPage(0);
    EXPECT_TRUE(UIQuery::IsShown(home)) << "usable from the frame it opens";
    EXPECT_LT(home->transform().localScale().x, 0.01f);
    // At 0.15 seconds both pages are caught midway, which is why the checks are ranges. Another
    // 0.3 seconds is enough for both to finish.
    Engine::Get().RunSeconds(0.15);
    EXPECT_TRUE(site->activeSelf()) << "still shrinking";
    EXPECT_GT(home->transform().localScale().x, 0.2f);
    EXPECT_LT(home->transform().localScale().x, 1);
    EXPECT_LT(site->transform().localScale().x, 0.8f);
    Engine::Get().RunSeconds(0.3);
    EXPECT_FALSE(site->activeSelf()) << "gone once shrunk";
    EXPECT_EQ(home->transform().localScale(), glm::vec3(1));
    EXPECT_FLOAT_EQ(home->GetComponent<CanvasGroup>()->alpha, 1);

    // Opened again while it shrinks away, a page shows anew and stays.
    OpenPage(3);
    Frames(3);
    OpenPage(0);
    Frames(3);
    OpenPage(3);
    Engine::Get().RunSeconds(0.5);
    EXPECT_TRUE(site->activeSelf());
    EXPECT_FALSE(home->activeSelf());
    EXPECT_EQ(site->transform().localScale(), glm::vec3(1));
}

// Photo files are identified by the number in their name. The test covers how a new number is
// picked, how the list is ordered, and what may be deleted.
TEST_F(TabletTest, PhotoNamesNeverRepeatAndTheGalleryGoesByTimeTaken) {
    const auto folder = PhotoAlbum::Folder();
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // album lies under the persistent path.
    EXPECT_TRUE(folder.string().rfind(Application::persistentDataPath().string(), 0) == 0);
    EXPECT_TRUE(PhotoAlbum::List(folder).empty());
    std::vector<std::filesystem::path> taken;
    for (int i = 0; i < 3; ++i) {
        // Each file is written before the next name is requested, because the next name depends on
        // which photos are already in the folder.
        taken.push_back(PhotoAlbum::NextPhotoPath(folder));
        ASSERT_TRUE(Files::WriteAll(taken.back(), "png"));
    }
    ASSERT_TRUE(Files::WriteAll(folder / "screen_shot10.png", "png"));  // a later one, numbered past 9
    ASSERT_TRUE(Files::WriteAll(folder / "notes.txt", "x"));
    // The next number is one above the highest present: with 0, 1, 2 and 10 it is 11, not the free
    // 3. The text file does not count.
    EXPECT_EQ(PhotoAlbum::NextPhotoPath(folder).filename(), "screen_shot11.png");
    ASSERT_TRUE(PhotoAlbum::Delete(folder, taken[1]));
    const auto listed = PhotoAlbum::List(folder);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].filename(), "screen_shot0.png");
    EXPECT_EQ(listed[1].filename(), "screen_shot2.png");
    // Sorting the names as text would put screen_shot10 before screen_shot2.
    EXPECT_EQ(listed[2].filename(), "screen_shot10.png") << "by number, not by name";
    EXPECT_NE(PhotoAlbum::NextPhotoPath(folder).filename(), "screen_shot1.png") << "never an older photo's name";
    // Deleting is limited to photos that lie directly in the album. The first path has the wrong
    // kind of name, and the second has a photo's name but leads out through the parent folder.
    EXPECT_FALSE(PhotoAlbum::Delete(folder, folder / "notes.txt"));
    EXPECT_FALSE(PhotoAlbum::Delete(folder, folder / ".." / "screen_shot0.png"));

    // Headless the camera says plainly that there is no picture, and saves nothing.
    inventory->tablet->OpenCamera();
    inventory->tablet->Capture();
    Frames(1);
    NewPhotoCapturer* capture = inventory->tablet->photoCapturer.get();
    EXPECT_EQ(capture->messageText->text, FrameCapture::kNoWindow);
    // With no captured picture there is nothing to store, so saving reports failure and the album
    // keeps its three files.
    EXPECT_FALSE(capture->SavePhoto());
    EXPECT_EQ(PhotoAlbum::List(folder).size(), 3u);
}

// The sale site as a player reaches it: the home page's link, the office's cars by category.
class TabletSiteTest : public TabletTest {
protected:
    void SetUp() override {
        TabletTest::SetUp();
        GameObject* root = GameObject::Create("Office");
        // Kept inactive until the name is set, so the office never becomes active without it.
        root->SetActive(false);
        office = root->AddComponent<Office>();
        office->officeName = "Blue Lot";
        root->SetActive(true);
        Frames(1);
    }
    // Adds the car to the office's list by hand, so the order of calls decides the order on the
    // site. Callers pass x values six units apart to keep the cars from overlapping.
    Car* Owned(int model, bool inGarage, float x) {
        Car* car = LoadOwned(Model(model), 0, 50, 0, {x, 0.6f, 0});
        car->carStates.inGarage = inGarage;
        office->allCars.push_back(car);
        return car;
    }
    static std::string S(const std::string& rest) { return std::string(kSite) + "/" + rest; }
    Office* office = nullptr;
};

TEST_F(TabletSiteTest, TheSiteListsTheOfficesCarsByCategory) {
    OpenPage(0);  // the home page greets the office that now exists
    EXPECT_NE(UIQuery::TextOf(std::string(kHome) + "/officeNameText").find("Blue Lot"), std::string::npos);
    ASSERT_TRUE(UIQuery::Click(std::string(kHome) + "/carSaleSiteButton"));
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find(S("noHaveCarText")))) << "no cars yet";

    Car* selling = Owned(0, true, -6);
    Car* parked = Owned(0, true, 0);
    Car* away = Owned(0, false, 6);
    ASSERT_TRUE(selling->carSellableState->ToSell(9000));
    // The page is opened again so that it reads the cars and the sale made since it was last
    // shown.
    OpenPage(0);
    ASSERT_TRUE(UIQuery::Click(std::string(kHome) + "/carSaleSiteButton"));
    EXPECT_FALSE(UIQuery::IsShown(UIQuery::Find(S("noHaveCarText"))));
    EXPECT_EQ(UIQuery::TextOf(S("allCarsButton/Text")), "All cars (3)");
    EXPECT_EQ(UIQuery::TextOf(S("salesCarsButton/Text")), "On sale (1)");
    EXPECT_EQ(UIQuery::TextOf(S("notSalesCarsButton/Text")), "Not on sale (2)");

    struct Case {
        const char* category;
        std::vector<Car*> listed;
    };
    for (const Case& c : {Case{"allCarsButton", {selling, parked, away}}, Case{"salesCarsButton", {selling}},
                          Case{"notSalesCarsButton", {parked, away}}}) {
        ASSERT_TRUE(UIQuery::Click(S(std::string(c.category))));
        // Goes through all eight slots, not just the filled ones, since a slot left visible from a
        // longer category would show a car that does not belong.
        for (std::size_t i = 0; i < 8; ++i) {
            GameObject* slot = UIQuery::Find(S("carSlot" + std::to_string(i)));
            ASSERT_EQ(UIQuery::IsShown(slot), i < c.listed.size()) << c.category << " slot " << i;
            if (i < c.listed.size()) {
                EXPECT_EQ(slot->GetComponent<Tablet_CarSlot>()->car.get(), c.listed[i]) << c.category;
            }
        }
    }
    // The last category tried was another one, so the full list is restored. Slots 0, 1 and 2 are
    // then the selling, parked and away cars.
    ASSERT_TRUE(UIQuery::Click(S("allCarsButton")));
    EXPECT_NE(UIQuery::TextOf(S("carSlot0/carState")).find("On sale"), std::string::npos);
    EXPECT_NE(UIQuery::TextOf(S("carSlot0/carState")).find("9,000"), std::string::npos) << "the asking price";
    EXPECT_EQ(UIQuery::TextOf(S("carSlot1/carState")), "Not on sale");
    EXPECT_EQ(UIQuery::TextOf(S("carSlot2/carState")), "Not at the dealership");
}

// Follows a post from the site's sell button through the photo gallery to the finished listing,
// with a car away from the lot as the refused case.
TEST_F(TabletSiteTest, APostFromTheSitePutsAGarageCarOnSaleWithItsPhotos) {
    Car* away = Owned(0, false, -6);
    Car* parked = Owned(0, true, 0);
    const auto folder = PhotoAlbum::Folder();
    std::vector<std::filesystem::path> photos;
    for (int i = 0; i < 3; ++i) {
        photos.push_back(PhotoAlbum::NextPhotoPath(folder));
        ASSERT_TRUE(Files::WriteAll(photos.back(), "png"));
    }
    OpenPage(3);
    // Slot 0 holds the away car because it was added to the office first.
    ASSERT_TRUE(UIQuery::Click(S("carSlot0/sellButton")));
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find(P("parkText")))) << "a car away from the lot cannot be posted";
    EXPECT_FALSE(UIQuery::IsShown(UIQuery::Find(P("addPostButton"))));
    EXPECT_FALSE(away->carStates.isSelling);

    OpenPage(3);
    ASSERT_TRUE(UIQuery::Click(S("carSlot1/sellButton")));
    ASSERT_EQ(post->car.get(), parked);
    EXPECT_FALSE(UIQuery::TextOf(P("showCarPrice/averageText")).empty()) << "the gauge is drawn";

    // The gallery lists the photos oldest first; choosing one fills the post photo that was clicked.
    ASSERT_TRUE(UIQuery::Click(P("postPhotos/photo0")));
    EXPECT_FALSE(UIQuery::IsShown(UIQuery::Find(P("postPhotos"))));
    for (std::size_t i = 0; i < 12; ++i) {
        GameObject* slot = UIQuery::Find(P("photoPanel/photoSlot" + std::to_string(i)));
        ASSERT_EQ(UIQuery::IsShown(slot), i < photos.size()) << i;
        if (i < photos.size()) {
            EXPECT_EQ(slot->GetComponent<TabletPhotoSlot>()->path, photos[i]);
        }
    }
    // Removing here deletes the file on disk and closes the gap: photos[1] moves to slot 0 and
    // photos[2] to slot 1, so slot 1 below selects photos[2].
    ASSERT_TRUE(UIQuery::Click(P("photoPanel/photoSlot0/removeBttn")));
    EXPECT_FALSE(std::filesystem::exists(photos[0]));
    EXPECT_EQ(UIQuery::Find(P("photoPanel/photoSlot0"))->GetComponent<TabletPhotoSlot>()->path, photos[1]) << "moved up";
    EXPECT_FALSE(UIQuery::IsShown(UIQuery::Find(P("photoPanel/photoSlot2"))));
    ASSERT_TRUE(UIQuery::Click(P("photoPanel/photoSlot1/selectBttn")));
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find(P("postPhotos"))));
    ASSERT_EQ(parked->carData.icons, std::vector<std::string>{photos[2].string()});
    EXPECT_EQ(post->carIcons[0]->sprite, photos[2].string());
    // A post photo with nothing chosen shows the add icon, so only the first picture changes.
    EXPECT_EQ(post->carIcons[1]->sprite, post->addPhotoIcon);
    ASSERT_TRUE(UIQuery::Click(P("postPhotos/removePhoto0")));
    EXPECT_TRUE(parked->carData.icons.empty());

    ASSERT_TRUE(UIQuery::Type(P("namePanel/postNameField"), "One owner, low miles"));
    ASSERT_TRUE(UIQuery::Type(P("sellPricePanel/postSellPriceField"), "14000"));
    ASSERT_TRUE(UIQuery::Click(P("addPostButton")));
    EXPECT_TRUE(parked->carStates.isSelling);
    EXPECT_FLOAT_EQ(parked->carData.sellPrice, 14000);
    EXPECT_EQ(parked->carData.postName, "One owner, low miles");
    ASSERT_EQ(toSell.size(), 1u);
    EXPECT_EQ(toSell[0], parked);

    OpenPage(3);
    ASSERT_TRUE(UIQuery::Click(S("salesCarsButton")));
    EXPECT_EQ(UIQuery::TextOf(S("carSlot0/carInfo")), "One owner, low miles");
}

// Payment is all or nothing. The taxes add up to 300 + 500 + 0 + 200 = 1000, so 900 in cash pays
// none of them and 5000 leaves 4000.
TEST_F(TabletTest, TheTaxPagePaysEverythingDueOrNothing) {
    TaxManager_Tax due{.carTax = 300, .officeTax = 500, .bankTax = 0, .employeeTax = 200};
    int paidRaised = 0;
    // The handler returns a pointer to a local variable, so it has to be removed before the test
    // returns. Otherwise a later call would reach a dead object.
    EventManager::TaxEvents.GetTaxs.Add(this, [&due] { return &due; });
    EventManager::TaxEvents.PayToTaxs.Add(this, [&paidRaised] { ++paidRaised; });
    const std::string t = "TabletCanvas/TabletMainPanel/TaxPage";
    struct Case {
        float money;
        bool paid;
    };
    for (const Case c : {Case{900, false}, Case{5000, true}}) {
        money->cash = c.money;
        OpenPage(4);
        // A tax of zero is shown as a dash, not as a number.
        EXPECT_EQ(UIQuery::TextOf(t + "/bankText"), "-");
        EXPECT_NE(UIQuery::TextOf(t + "/totalText").find("1,000"), std::string::npos);
        ASSERT_TRUE(UIQuery::Click(t + "/payAllTaxButton"));
        EXPECT_FLOAT_EQ(money->cash, c.paid ? c.money - 1000 : c.money) << c.money;
        EXPECT_EQ(paidRaised, c.paid ? 1 : 0) << c.money;
        EXPECT_FLOAT_EQ(Prefs::GetFloat(SaveIDKey(SaveID::DailySpend)), c.paid ? 1000 : 0) << c.money;
        EXPECT_EQ(UIQuery::TextOf(t + "/totalText") == "-", c.paid) << c.money;
        // Leaving the page makes the next OpenPage(4) a fresh opening that reads the taxes again.
        OpenPage(0);
    }
    due = {};
    money->cash = 5000;
    OpenPage(4);
    ASSERT_TRUE(UIQuery::Click(t + "/payAllTaxButton"));
    // The count stays at 1 from the paid case: with a total of zero the button must not raise the
    // payment event even though cash is available.
    EXPECT_EQ(paidRaised, 1) << "nothing due, nothing paid";
    EventManager::TaxEvents.GetTaxs.Remove(this);
    EventManager::TaxEvents.PayToTaxs.Remove(this);
}

TEST_F(TabletTest, AWebPageShowsAfterItsLoadingBar) {
    const std::string w = "TabletCanvas/TabletMainPanel/WebPage";
    auto* web = UIQuery::Find(w)->GetComponent<Tablet_WebSite>();
    // The test uses link 1, so the second address has to exist before it is indexed.
    ASSERT_GE(web->urls.size(), 2u);
    OpenPage(5);
    ASSERT_TRUE(UIQuery::Click(w + "/link1"));
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find(w + "/loadingPage")));
    EXPECT_FALSE(UIQuery::IsShown(UIQuery::Find(w + "/pages/webPage1")));
    EXPECT_EQ(UIQuery::TextOf(w + "/urlText"), web->urls[1]);
    // The frame limit turns a load that never finishes into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 200 && web->loading(); ++i) Frames(1);
    ASSERT_FALSE(web->loading()) << "two steps of at most a second each";
    EXPECT_FALSE(UIQuery::IsShown(UIQuery::Find(w + "/loadingPage")));
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find(w + "/pages/webPage1")));
    EXPECT_FALSE(UIQuery::IsShown(UIQuery::Find(w + "/pages/webPage0")));
}

}  // namespace
