// The tablet's sale post, feedback form and photo names, through the screen the town builds.
#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <unistd.h>

#include "game/player/player_inventory.h"
#include "game/scenes/inventory_items.h"
#include "game/trading/new_photo_capturer.h"
#include "game/trading/photo_album.h"
#include "game/trading/tablet.h"
#include "game/trading/tablet_post_panel.h"
#include "game/ui/panel_opener.h"
#include "game/trading/tablet_feed_backs_panel.h"
#include "game/trading/tablet_price.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/main_thread_queue.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/text.h"
#include "platform/widgets/ui_query.h"
#include "tests/game/cars/car_scene_test_support.h"

namespace {

constexpr const char* kPost = "TabletCanvas/TabletMainPanel/PostPage";
constexpr const char* kForm = "TabletCanvas/TabletMainPanel/FeedbackPage";

class TabletTest : public CarSceneTest {
protected:
    void SetUp() override {
        CarSceneTest::SetUp();
        dataDir = std::filesystem::temp_directory_path() / ("torvane_tablet_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        Application::SetPersistentDataPath(dataDir);
        inventory = BuildPlayerInventory();
        inventory->AddTablet();
        Frames(1);
        inventory->SwitchItem(PlayerInventory::TabletItem);
        Frames(30);
        ASSERT_TRUE(inventory->HoldsTablet());
        post = UIQuery::Find(kPost)->GetComponent<Tablet_PostPanel>();
    }
    void TearDown() override {
        CarSceneTest::TearDown();
        Application::SetPersistentDataPath({});
        std::filesystem::remove_all(dataDir);
    }
    void OpenPage(int page) { inventory->tablet->opener->OpenPanel(page); }
    static std::string P(const std::string& rest) { return std::string(kPost) + "/" + rest; }
    PlayerInventory* inventory = nullptr;
    Tablet_PostPanel* post = nullptr;
    std::filesystem::path dataDir;
};

TEST_F(TabletTest, ASalePostPutsTheCarOnSaleOnlyInTheGarage) {
    Car* car = LoadOwned(Model(), 0);
    OpenPage(1);
    post->Init(car);
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find(P("parkText")))) << "not parked at the dealership";
    EXPECT_FALSE(UIQuery::IsShown(UIQuery::Find(P("addPostButton"))));

    car->carStates.inGarage = true;  // the office's sale area marks it
    post->Init(car);
    ASSERT_TRUE(UIQuery::Type(P("namePanel/postNameField"), "Clean family car"));
    for (const char* bad : {"abc", "0", "-5", "1e999", "nan", "12,5.3.1"}) {
        ASSERT_TRUE(UIQuery::Type(P("sellPricePanel/postSellPriceField"), bad));
        ASSERT_TRUE(UIQuery::Click(P("addPostButton")));
        EXPECT_FALSE(car->carStates.isSelling) << bad;
        EXPECT_FALSE(UIQuery::Find(P("messageText"))->GetComponent<Text>()->text.empty()) << bad;
    }
    ASSERT_TRUE(UIQuery::Type(P("sellPricePanel/postSellPriceField"), "12,500.5"));
    ASSERT_TRUE(UIQuery::Click(P("addPostButton")));
    EXPECT_TRUE(car->carStates.isSelling);
    EXPECT_FLOAT_EQ(car->carData.sellPrice, 12500.5f);
    EXPECT_EQ(car->carData.postName, "Clean family car");
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find(P("removePostBttn"))));

    ASSERT_TRUE(UIQuery::Click(P("removePostBttn")));
    EXPECT_FALSE(car->carStates.isSelling);
    EXPECT_FLOAT_EQ(car->carData.sellPrice, 0);
}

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
    explicit Form(int status) {
        server.Post("/f", [status](const httplib::Request&, httplib::Response& res) { res.status = status; });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Form() {
        server.stop();
        thread.join();
    }
};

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
        std::unique_ptr<Form> server;
        int port = 1;  // nothing listens on port 1
        if (c.status) {
            server = std::make_unique<Form>(c.status);
            port = server->port;
        }
        form->URL = "http://127.0.0.1:" + std::to_string(port) + "/f";
        form->timeoutSeconds = 2;
        OpenPage(0);
        OpenPage(2);
        ASSERT_TRUE(UIQuery::Type(f + "/sendPanel/bugsField", "the car fell through the road"));
        ASSERT_TRUE(UIQuery::Click(f + "/sendPanel/sendButton"));
        EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find(f + "/sendingPanel")));
        while (form->posting()) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(UIQuery::IsShown(UIQuery::Find(f + "/thanksPanel")), c.thanked) << c.status;
        EXPECT_EQ(UIQuery::IsShown(UIQuery::Find(f + "/failedPanel")), !c.thanked) << c.status;
        EXPECT_FALSE(UIQuery::IsShown(UIQuery::Find(f + "/sendingPanel")));
    }
}

TEST_F(TabletTest, PhotoNamesNeverRepeatAndTheGalleryGoesByTimeTaken) {
    const auto folder = PhotoAlbum::Folder();
    EXPECT_TRUE(folder.string().rfind(Application::persistentDataPath().string(), 0) == 0);
    EXPECT_TRUE(PhotoAlbum::List(folder).empty());
    std::vector<std::filesystem::path> taken;
    for (int i = 0; i < 3; ++i) {
        taken.push_back(PhotoAlbum::NextPhotoPath(folder));
        ASSERT_TRUE(Files::WriteAll(taken.back(), "png"));
    }
    ASSERT_TRUE(Files::WriteAll(folder / "screen_shot10.png", "png"));  // a later one, numbered past 9
    ASSERT_TRUE(Files::WriteAll(folder / "notes.txt", "x"));
    EXPECT_EQ(PhotoAlbum::NextPhotoPath(folder).filename(), "screen_shot11.png");
    ASSERT_TRUE(PhotoAlbum::Delete(folder, taken[1]));
    const auto listed = PhotoAlbum::List(folder);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].filename(), "screen_shot0.png");
    EXPECT_EQ(listed[1].filename(), "screen_shot2.png");
    EXPECT_EQ(listed[2].filename(), "screen_shot10.png") << "by number, not by name";
    EXPECT_NE(PhotoAlbum::NextPhotoPath(folder).filename(), "screen_shot1.png") << "never an older photo's name";
    EXPECT_FALSE(PhotoAlbum::Delete(folder, folder / "notes.txt"));
    EXPECT_FALSE(PhotoAlbum::Delete(folder, folder / ".." / "screen_shot0.png"));

    // Headless the camera says plainly that there is no picture, and saves nothing.
    inventory->tablet->OpenCamera();
    inventory->tablet->Capture();
    Frames(1);
    NewPhotoCapturer* capture = inventory->tablet->photoCapturer.get();
    EXPECT_EQ(capture->messageText->text, FrameCapture::kNoWindow);
    EXPECT_FALSE(capture->SavePhoto());
    EXPECT_EQ(PhotoAlbum::List(folder).size(), 3u);
}

}  // namespace
