// A photo taken with the tablet's camera in the window: the frame just drawn is cropped, written to
// the data folder's photos as a PNG, and listed in the gallery.

#include "game/player/player_inventory.h"
#include "game/trading/new_photo_capturer.h"
#include "game/trading/photo_album.h"
#include "game/trading/tablet.h"
#include "platform/render/frame_capture.h"
#include "window_town_fixture.h"

TEST_F(WindowTownTest, ATabletPhotoIsTheDrawnFrameSavedAsAPng) {
    // The game's loop serves the capture between drawing a frame and showing it; so does this one.
    FrameCapture::SetReader([] {
        ScreenImage shot = window().ReadPixels();
        return FrameImage{shot.width, shot.height, std::move(shot.rgba)};
    });
    struct Unset {
        ~Unset() { FrameCapture::SetReader(nullptr); }
    } unset;
    auto frames = [](int n) {
        for (int i = 0; i < n; ++i) {
            window().PumpEvents();
            Engine::Get().Frame();
            FrameCapture::ServePending();
            window().Present();
        }
    };

    PlayerInventory* inventory = FindObjectOfType<PlayerInventory>();
    ASSERT_NE(inventory, nullptr);
    inventory->AddTablet();
    inventory->SwitchItem(PlayerInventory::TabletItem);
    frames(30);
    ASSERT_TRUE(inventory->HoldsTablet());
    const auto folder = PhotoAlbum::Folder();
    ASSERT_TRUE(PhotoAlbum::List(folder).empty());

    inventory->tablet->OpenCamera();
    frames(5);
    inventory->tablet->Capture();
    frames(5);
    NewPhotoCapturer* capture = inventory->tablet->photoCapturer.get();
    ASSERT_NE(capture, nullptr);
    ASSERT_TRUE(capture->SavePhoto());
    const auto photos = PhotoAlbum::List(folder);
    ASSERT_EQ(photos.size(), 1u);
    const auto [w, h] = PngFileSize(photos[0]);
    EXPECT_GT(w, 100) << photos[0];
    EXPECT_EQ(w, h) << "a centred square of the frame";
}
