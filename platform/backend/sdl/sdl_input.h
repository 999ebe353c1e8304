#pragma once
// SDL's keyboard, mouse and game-controller events turned into the platform's InputEvents (the
// same events the --script driver feeds), and pointer presses handed to the widget trees.

#include <map>
#include <optional>
#include <set>
#include <string>

#include <SDL.h>
#include <glm/glm.hpp>

// Control names as the bindings spell them ("a", "leftShift", "buttonSouth", "leftStick/x").
std::optional<std::string> KeyControlName(SDL_Scancode scancode);
std::optional<std::string> GamepadButtonName(SDL_GameControllerButton button);
std::optional<std::string> GamepadAxisName(SDL_GameControllerAxis axis);
// -1..1 with y up for the sticks, 0..1 for the triggers.
float GamepadAxisValue(SDL_GameControllerAxis axis, Sint16 raw);
std::optional<std::string> MouseButtonName(Uint8 button);
// A point in SDL's window coordinates (y down) in the platform's screen space: drawable pixels, y up.
glm::vec2 WindowPointToScreen(int x, int y, glm::ivec2 window, glm::ivec2 drawable);

class SdlInput {
public:
    static constexpr float kAxisThreshold = 0.01f;  // smaller changes are noise, not sent

    ~SdlInput();
    // `window` is the window size in SDL's mouse coordinates (y down), `drawablePixels` its
    // framebuffer size (the platform's screen; the window size when not given, as without HiDPI);
    // `locked` the cursor's lock state.
    void Handle(const SDL_Event& event, glm::ivec2 window, bool locked,
                std::optional<glm::ivec2> drawablePixels = std::nullopt);
    // After a batch of events: the widgets hear where the pointer ended up (once, not per motion).
    void Flush(glm::ivec2 screen);
    // Lets go of every key and mouse button held (the window lost the focus).
    void ReleaseAll();
    void CloseControllers();
    int controllerCount() const { return static_cast<int>(pads_.size()); }

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        std::set<std::string> held;
    };
    void key(const SDL_KeyboardEvent& e);
    void padButton(SDL_JoystickID id, SDL_GameControllerButton button, bool down);
    void padAxis(SDL_JoystickID id, SDL_GameControllerAxis axis, Sint16 raw);
    void padAdded(int deviceIndex);
    void padRemoved(SDL_JoystickID id);
    bool heldByAnyPad(const std::string& control) const;

    std::optional<glm::vec2> pendingMove_;  // screen point the widgets have not heard yet
    std::map<SDL_JoystickID, Pad> pads_;
    std::map<std::string, float> axes_;  // last value sent
};
