#pragma once
// Engine tests that drive the input layer the way the window does: events fed before a frame.

#include <memory>
#include <string>
#include <vector>

#include "platform/input/input_action_asset.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "support/engine_fixture.h"

class InputTest : public EngineTest {
protected:
    using Kind = InputEvent::Kind;
    static void Feed(Kind kind, const std::string& control, float x = 0, float y = 0) {
        RawInput::Feed(InputEvent{kind, control, x, y});
    }
    static void KeyDown(const std::string& key) { Feed(Kind::KeyDown, key); }
    static void KeyUp(const std::string& key) { Feed(Kind::KeyUp, key); }
    static void Frame() { Engine::Get().Frame(); }

    // An asset from JSON text; fails the test when it does not load.
    static std::unique_ptr<InputActionAsset> Asset(const std::string& json) {
        std::string error;
        auto asset = InputActionAsset::FromJsonText(json, &error);
        EXPECT_TRUE(asset) << error;
        return asset;
    }

    // Every callback of an action as "phase value control device".
    struct Recorder {
        std::vector<std::string> calls;
        void Attach(InputAction& action) {
            action.Subscribe(this, [this](const InputActionCallbackContext& c) {
                const char* phase = c.started() ? "started" : c.performed() ? "performed" : "canceled";
                const glm::vec2 v = c.ReadValue<glm::vec2>();
                calls.push_back(std::string(phase) + " " + fmt(v.x) + "," + fmt(v.y) + " " + c.controlPath() +
                                " " + c.deviceDisplayName());
            });
        }
        static std::string fmt(float f) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.3g", f);
            return buf;
        }
        std::vector<std::string> Take() {
            std::vector<std::string> out;
            out.swap(calls);
            return out;
        }
    };
};
