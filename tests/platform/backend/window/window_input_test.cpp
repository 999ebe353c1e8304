// The real window's input, settings and sound: SDL events in, the platform's state out.

#include <cstdlib>

#include <SDL.h>

#include "platform/audio/audio_source.h"
#include "platform/backend/sdl/sdl_audio_backend.h"
#include "platform/backend/sdl/sdl_input.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "window_fixture.h"

namespace {
// Queues SDL events by hand, has the window pump them, and checks what reaches the input layer,
// the widgets, the cursor, the screen settings and the sound device. An event has no effect until
// PumpEvents has run, so each check follows a pump. Engine frames are run between steps where the
// state of one frame must not be taken for that of the next. The window is shared by the suite, so
// size and mode changes are undone within the tests that make them. Widget positions are given
// from the bottom-left, while SDL's clicks count down from the top.
void pushKey(SDL_Scancode sc, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(SDL_GetKeyboardFocus());
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = sc;
    SDL_PushEvent(&e);
}

// A click at a point of the window (SDL's y-down pixels).
void pushClick(int x, int y) {
    // Press and release are queued together, so one pump delivers the whole click.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
}

// The listener keeps a reference to clicks, so the caller's counter has to live as long as the
// button can be clicked.
GameObject* canvasWithButton(Button*& button, int& clicks) {
    GameObject* top = GameObject::Create("Canvas");
    top->AddComponent<Canvas>();
    GameObject* go = GameObject::Create("Play", &top->transform());
    button = go->AddComponent<Button>();
    // With anchors and pivot at zero the position is the button's bottom-left corner, so it covers
    // x 100 to 220 and y 100 to 140 in pixels.
    button->anchorMin = button->anchorMax = button->pivot = glm::vec2(0);
    button->anchoredPosition = WindowTest::Units(glm::vec2(100, 100));  // pixels from the bottom-left
    button->sizeDelta = WindowTest::Units(glm::vec2(120, 40));
    button->onClick.AddListener([&clicks] { ++clicks; });
    return top;
}
}  // namespace

TEST_F(WindowTest, KeysAndTheMouseReachTheInputLayer) {
    pushKey(SDL_SCANCODE_E, true);
    window().PumpEvents();
    EXPECT_TRUE(RawInput::Held("e"));
    EXPECT_TRUE(RawInput::PressedThisFrame("e"));
    // The frame closes the one in which E was pressed, so that the release is seen in a frame of
    // its own.
    Engine::Get().Frame();
    pushKey(SDL_SCANCODE_E, false);
    pushKey(SDL_SCANCODE_LSHIFT, true);
    window().PumpEvents();
    EXPECT_FALSE(RawInput::Held("e"));
    EXPECT_TRUE(RawInput::ReleasedThisFrame("e"));
    EXPECT_TRUE(RawInput::Held("leftShift"));
    Engine::Get().Frame();

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 200;
    move.motion.y = 50;
    move.motion.xrel = 5;
    move.motion.yrel = 3;  // down the window
    SDL_PushEvent(&move);
    window().PumpEvents();
    // SDL's y grows downwards and the input layer's upwards, so 3 down the window becomes -3, and
    // y 50 from the top becomes 310 from the bottom.
    EXPECT_EQ(RawInput::mouseDelta(), glm::vec2(5, -3));
    EXPECT_EQ(RawInput::mousePosition(), glm::vec2(200, kHeight - 50));

    // Losing the focus lets go of everything held, so no key sticks.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    window().PumpEvents();
    // No key-up was sent for the shift key; the lost focus alone has to release it.
    EXPECT_FALSE(RawInput::Held("leftShift"));
}

TEST_F(WindowTest, AClickGoesToTheWidgetUnderThePointer) {
    Button* button = nullptr;
    int clicks = 0;
    GameObject* top = canvasWithButton(button, clicks);
    Shot(1);
    // The height is 360, so SDL's y is 240, which is 120 from the bottom and within the button's
    // 100 to 140.
    pushClick(160, kHeight - 120);  // inside the button
    window().PumpEvents();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(RawInput::PressedThisFrame("leftButton"));  // the game hears the button too
    Engine::Get().Frame();
    pushClick(20, 20);  // nowhere near it
    window().PumpEvents();
    EXPECT_EQ(clicks, 1);

    // A panel drawn over the button takes the click.
    GameObject* cover = GameObject::Create("Cover", &top->transform());
    Image* image = cover->AddComponent<Image>();
    // Anchors at opposite corners with no extra size stretch the cover over the whole canvas,
    // button included.
    image->anchorMin = glm::vec2(0);
    image->anchorMax = glm::vec2(1);
    image->sizeDelta = glm::vec2(0);
    pushClick(160, kHeight - 120);
    window().PumpEvents();
    EXPECT_EQ(clicks, 1);
    image->raycastTarget = false;  // unless it lets the pointer through
    pushClick(160, kHeight - 120);
    window().PumpEvents();
    EXPECT_EQ(clicks, 2);

    // With the cursor locked the pointer is not over the widgets at all.
    Cursor::lockState = Cursor::LockMode::Locked;
    // The lock is pumped before the click is queued, so the click already meets a locked cursor.
    window().PumpEvents();
    pushClick(160, kHeight - 120);
    window().PumpEvents();
    EXPECT_EQ(clicks, 2);
}

TEST_F(WindowTest, TypingIntoAFieldKeepsTheKeysFromTheGame) {
    GameObject* top = GameObject::Create("Canvas");
    top->AddComponent<Canvas>();
    InputField* field = GameObject::Create("Name", &top->transform())->AddComponent<InputField>();
    field->anchorMin = field->anchorMax = field->pivot = glm::vec2(0);
    field->anchoredPosition = Units(glm::vec2(10, 10));
    field->sizeDelta = Units(glm::vec2(200, 30));
    std::string ended;
    field->onEndEdit.AddListener([&](std::string t) { ended = t; });

    // This is 25 pixels from the bottom, inside the field's 10 to 40.
    pushClick(50, kHeight - 25);
    window().PumpEvents();
    ASSERT_TRUE(UIPointer::editingText());
    EXPECT_TRUE(SDL_IsTextInputActive());

    pushKey(SDL_SCANCODE_A, true);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The second letter takes two bytes in UTF-8. A backspace that removed one byte would leave a
    // broken character behind the "a".
    SDL_strlcpy(text.text.text, "aş", sizeof text.text.text);
    SDL_PushEvent(&text);
    pushKey(SDL_SCANCODE_BACKSPACE, true);
    window().PumpEvents();
    EXPECT_EQ(field->text, "a");  // ş went, whole
    // The A key went down while the field was being edited, so the game must not see it as held.
    EXPECT_FALSE(RawInput::Held("a"));
    pushKey(SDL_SCANCODE_A, false);
    pushKey(SDL_SCANCODE_RETURN, true);
    window().PumpEvents();
    EXPECT_EQ(ended, "a");
    EXPECT_FALSE(UIPointer::editingText());
    // Return ends the editing, yet that same press must not reach the game as Enter.
    EXPECT_FALSE(RawInput::Held("enter"));
    EXPECT_FALSE(SDL_IsTextInputActive());

    // With the field closed the same key goes to the game again, which shows that the block ends
    // with the editing.
    pushKey(SDL_SCANCODE_A, true);
    window().PumpEvents();
    EXPECT_TRUE(RawInput::Held("a"));
}

TEST_F(WindowTest, AGamepadPlugsInPressesAndUnplugsWithoutStuckInput) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    // The attached pad becomes known to the window's input only through the pump.
    window().PumpEvents();
    ASSERT_EQ(window().input().controllerCount(), 1);
    // The test needs a handle of its own to set the virtual buttons and axes; it is closed again
    // before the pad is detached.
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr) << SDL_GetError();

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed away: up
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    window().PumpEvents();
    EXPECT_TRUE(RawInput::Held("buttonSouth"));
    // SDL reports a stick pushed up as negative, so -32768 has to come out as exactly 1, not -1 or
    // slightly over 1.
    EXPECT_FLOAT_EQ(RawInput::axis("leftStick/y"), 1.0f);
    EXPECT_FLOAT_EQ(RawInput::axis("rightTrigger"), 1.0f);
    EXPECT_EQ(RawInput::lastDevice(), "Gamepad");
    Engine::Get().Frame();

    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
    window().PumpEvents();
    EXPECT_EQ(window().input().controllerCount(), 0);
    // The button was never released and the stick never centred; unplugging alone has to clear
    // both.
    EXPECT_FALSE(RawInput::Held("buttonSouth"));
    EXPECT_EQ(RawInput::axis("leftStick/y"), 0.0f);
    EXPECT_EQ(RawInput::lastDevice(), "Keyboard");
}

TEST_F(WindowTest, TheCursorSettingsActOnTheWindow) {
    Cursor::lockState = Cursor::LockMode::Locked;
    window().PumpEvents();
    EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_TRUE);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    Cursor::lockState = Cursor::LockMode::None;
    window().PumpEvents();
    EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_FALSE);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    // The cursor is unlocked by now, so here it is the visible flag alone that hides it.
    Cursor::visible = false;
    window().PumpEvents();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

TEST_F(WindowTest, ScreenSizeAndFullScreenActOnTheWindow) {
    EXPECT_FALSE(Screen::resolutions().empty());
    Screen::SetResolution(400, 300, false);
    window().PumpEvents();
    window().PumpEvents();
    EXPECT_EQ(window().size(), glm::ivec2(400, 300));
    EXPECT_EQ(Screen::currentResolution(), (Screen::Resolution{400, 300}));
    EXPECT_EQ(Shot(1).width, 400);

    Screen::SetResolution(400, 300, true);
    window().PumpEvents();
    window().PumpEvents();
    // Desktop full screen contains this flag bit too, so the check accepts either kind of full
    // screen.
    EXPECT_NE(SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN, 0u);

    Screen::SetResolution(kWidth, kHeight, false);
    window().PumpEvents();
    window().PumpEvents();
    EXPECT_EQ(SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN, 0u);
    EXPECT_EQ(window().size(), glm::ivec2(kWidth, kHeight));

    // Vsync cannot be set under a virtual display: said once, and the frames go on.
    QualitySettings::vSyncCount = 0;
    window().PumpEvents();
    QualitySettings::vSyncCount = 1;
    window().PumpEvents();
    EXPECT_EQ(Shot(1).width, kWidth);
}

// Full screen covers the display at the display's own size, whatever size the settings ask and
// with no window manager to honour it; the picture, the widget layout and the clicks all use the
// size really drawn, so a widget in the top-right corner (where the money and the clock sit) is
// drawn and clicked there.
TEST_F(WindowTest, FullScreenCoversTheDisplayAndTheWidgetsUseTheRealSize) {
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    // On a display no wider than the test window, the two corners compared below would not be far
    // enough apart to tell the sizes from each other.
    ASSERT_GT(display.w, kWidth);
    GameObject* top = GameObject::Create("Canvas");
    top->AddComponent<Canvas>();
    GameObject* corner = GameObject::Create("Money", &top->transform());
    Button* button = corner->AddComponent<Button>();
    // Anchors and pivot at one hang the button by its top-right corner, so it follows the canvas's
    // real size.
    button->anchorMin = button->anchorMax = button->pivot = glm::vec2(1);
    button->sizeDelta = glm::vec2(200, 100);
    Image* red = GameObject::Create("Ink", &corner->transform())->AddComponent<Image>();
    red->color = {0.9f, 0.05f, 0.05f, 1};
    red->anchorMin = glm::vec2(0);
    red->anchorMax = glm::vec2(1);
    red->sizeDelta = glm::vec2(0);
    red->raycastTarget = false;  // the button under it takes the click
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });

    Screen::SetResolution(kWidth, kHeight, true);
    window().PumpEvents();
    window().PumpEvents();
    const glm::ivec2 full(display.w, display.h);
    EXPECT_EQ(window().drawableSize(), full);
    EXPECT_EQ(Screen::currentResolution(), (Screen::Resolution{display.w, display.h}));
    EXPECT_EQ(RawInput::screenSize(), glm::vec2(full));
    const ScreenImage image = Shot(1);
    ASSERT_EQ(glm::ivec2(image.width, image.height), full);
    // The point lies 4 pixels in from the top and right edges, counted from the bottom-left.
    EXPECT_TRUE(Reddish(At(image, glm::vec2(full) - 4.0f))) << "drawn in the real top-right corner";
    EXPECT_FALSE(Reddish(At(image, {kWidth - 4.0f, kHeight - 4.0f}))) << "not where a small window's corner was";
    // The same corner in SDL's pixels: y is 4 because it counts from the top.
    pushClick(display.w - 4, 4);
    window().PumpEvents();
    EXPECT_EQ(clicks, 1);

    Screen::SetResolution(kWidth, kHeight, false);
    window().PumpEvents();
    window().PumpEvents();
    EXPECT_EQ(window().drawableSize(), glm::ivec2(kWidth, kHeight));
    EXPECT_EQ(Screen::currentResolution(), (Screen::Resolution{kWidth, kHeight}));
    EXPECT_TRUE(Reddish(At(Shot(1), {kWidth - 4.0f, kHeight - 4.0f}))) << "back in a window, in its corner";
}

TEST_F(WindowTest, TheAudioDeviceHearsThePlayingVoicesOrTheGameRunsSilent) {
    std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::Open();
    ASSERT_NE(backend, nullptr) << "SDL_AUDIODRIVER=dummy should give a device";
    // Ownership moves to Audio on the next line, so a plain pointer is kept to look at the device;
    // it is not used after the backend is replaced below.
    SdlAudioBackend* device = backend.get();
    Audio::SetBackend(std::move(backend));
    AudioSource* source = GameObject::Create("Horn")->AddComponent<AudioSource>();
    source->clip = "horn";
    // Looping keeps the voice playing whatever the clip's length, so it is still active when it is
    // counted.
    source->loop = true;
    source->Play();
    Shot(2);
    EXPECT_EQ(device->mixer().activeVoices(), 1);
    EXPECT_GT(device->sampleRate(), 0);
    Audio::SetBackend(nullptr);

    // No device: nothing to play through, and the game is told once.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because the setenv below may invalidate the pointer that getenv
    // returned.
    const std::string saved = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(SdlAudioBackend::Open(), nullptr);
    // The second failure is there for the count below: two failed opens must leave one warning.
    EXPECT_EQ(SdlAudioBackend::Open(), nullptr);
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    int warnings = 0;
    // Each matching line adds one. SetUp clears the captured log, so lines from earlier tests are
    // not counted.
    for (const std::string& line : Log::Lines()) warnings += line.find("no sound device") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}
