/*
 * Checks input action assets, the JSON that ties named actions to device controls. Text that
 * cannot be used is refused with a message saying where and why, and the game's own asset is
 * loaded and held to rules of its own. The remaining tests cover the display text of bindings and
 * the overrides that replace a binding's control, including saving them, loading them into a
 * second asset and refusing bad ones. Binding indices run over the flattened list, in which a
 * composite takes one entry for itself, followed by its parts.
 */
#include "platform/input/input_action_asset.h"

#include <gtest/gtest.h>

#include <set>

#include "input_fixture.h"
#include "platform/core/application.h"

namespace {
class InputAssetTest : public InputTest {};

TEST_F(InputAssetTest, BadFilesAreRejectedWithWhereAndWhy) {
    struct Case {
        const char* json;
        // A fragment that the error must contain, so the wording around it is free to change.
        const char* message;
    };
    // The cases go inward from the file to the map, the action and the binding. Positions in
    // messages count from 1, so a nameless first map is "map 1" and a bad second path is "binding
    // 2". Control paths are case-sensitive: <keyboard>/e is refused.
    const Case cases[] = {
        {"{", "not JSON"},
        {R"({"maps": {}})", "needs a \"maps\" list"},
        {R"({"maps": [{"actions": []}]})", "map 1: needs a \"name\""},
        {R"({"maps": [{"name": "A", "actions": []}, {"name": "A", "actions": []}]})", "map 'A': appears twice"},
        {R"({"maps": [{"name": "A/B", "actions": []}]})", "may not contain '/'"},
        {R"({"maps": [{"name": "A", "actions": [{"name": "X", "type": "Toggle"}]}]})",
         "map 'A', action 'X': type 'Toggle'"},
        {R"({"maps": [{"name": "A", "actions": [{"name": "X", "type": "Value", "valueType": "Vector3"}]}]})",
         "valueType 'Vector3'"},
        {R"({"maps": [{"name": "A", "actions": [{"name": "X", "type": "Button"}, {"name": "X", "type": "Button"}]}]})",
         "action 'X': appears twice"},
        {R"({"maps": [{"name": "A", "actions": [{"name": "X", "type": "Button",
             "bindings": [{"path": "<Keyboard>/space"}, {"path": "<Keyboard>/spacebar"}]}]}]})",
         "map 'A', action 'X', binding 2: unknown control '<Keyboard>/spacebar'"},
        {R"({"maps": [{"name": "A", "actions": [{"name": "X", "type": "Button",
             "bindings": [{"path": "<keyboard>/e"}]}]}]})",
         "unknown control '<keyboard>/e'"},
        {R"({"maps": [{"name": "A", "actions": [{"name": "X", "type": "Value", "valueType": "Vector2",
             "bindings": [{"composite": "2DVector", "parts": {"up": "<Keyboard>/w"}}]}]}]})",
         "lacks its 'down' part"},
        {R"({"maps": [{"name": "A", "actions": [{"name": "X", "type": "Value",
             "bindings": [{"composite": "1DAxis", "parts": {"negative": "<Keyboard>/a", "positive": "<Keyboard>/d",
                                                           "middle": "<Keyboard>/s"}}]}]}]})",
         "has no part 'middle'"},
        {R"({"maps": [{"name": "A", "actions": [{"name": "X", "type": "Value", "bindings": [{"composite": "3D"}]}]}]})",
         "unknown composite '3D'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputActionAsset::FromJsonText(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    std::string error;
    // A file that cannot be read is reported the same way as bad content, with a false result and
    // a filled error.
    EXPECT_FALSE(InputActionAsset::Load("/nonexistent/actions.json", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST_F(InputAssetTest, TheGamesAssetHasEveryControlModeAndNoSharedControlWithinAMap) {
    std::string error;
    // This is the game's real file, so renaming or reordering its maps, or dropping an action
    // named below, fails here.
    auto asset = InputActionAsset::Load(Application::contentPath() / "input" / "actions.json", &error);
    ASSERT_TRUE(asset) << error;
    std::vector<std::string> maps;
    for (const auto& m : asset->actionMaps()) maps.push_back(m->name());
    EXPECT_EQ(maps, (std::vector<std::string>{"Player", "Car", "GameUI", "Tablet", "Computer", "Sleep"}));
    ASSERT_TRUE(asset->FindAction("Car/NOS"));
    EXPECT_EQ(asset->FindAction("Car/NOS")->type(), InputActionType::Value);
    for (const char* name : {"Player/Move", "Player/Look"})
        EXPECT_EQ(asset->FindAction(name)->valueType(), InputValueType::Vector2) << name;
    // Sleep is absent from this list, so it is not required to have an Escape action.
    for (const char* map : {"Player", "Car", "GameUI", "Tablet", "Computer"})
        EXPECT_TRUE(asset->FindAction(std::string(map) + "/Escape")) << map;

    for (const auto& m : asset->actionMaps()) {
        // The set is made anew for each map, because two maps may well use the same control.
        std::set<std::string> used;
        for (const auto& a : m->actions()) {
            bool keyboardOrMouse = false;
            for (const InputBinding& b : a->bindings()) {
                // A composite's own entry names no control; its parts come as bindings of their
                // own and are checked as such.
                if (b.isComposite) continue;
                // Searching backwards from position 0 can only match at the start, so this is a
                // prefix test. Whatever is not a gamepad path counts as keyboard or mouse.
                keyboardOrMouse |= b.path.rfind("<Gamepad>", 0) != 0;
                // Rebinding refuses a control used twice in a map, so the defaults must not do it.
                EXPECT_TRUE(used.insert(b.path).second) << m->name() << ": " << b.path << " used twice";
            }
            EXPECT_TRUE(keyboardOrMouse) << a->fullName() << " has no keyboard or mouse binding";
        }
    }
}

TEST_F(InputAssetTest, DisplayTextOfBindings) {
    // The order of the paths must match the expected names below index by index, and 6, 7 and 10
    // are also used by number.
    auto asset = Asset(R"({"maps": [{"name": "M", "actions": [
      {"name": "A", "type": "Button", "bindings": [
        {"path": "<Keyboard>/e"}, {"path": "<Keyboard>/space"}, {"path": "<Keyboard>/leftShift"},
        {"path": "<Keyboard>/f1"}, {"path": "<Keyboard>/semicolon"}, {"path": "<Keyboard>/numpad7"},
        {"path": "<Mouse>/leftButton"}, {"path": "<Gamepad>/buttonSouth"}, {"path": "<Gamepad>/leftStick/left"},
        {"path": "<Gamepad>/dpad/up"}, {"path": "<Gamepad>/rightTrigger"}]},
      {"name": "Move", "type": "Value", "valueType": "Vector2", "bindings": [
        {"composite": "2DVector", "parts": {"up": "<Keyboard>/w", "down": "<Keyboard>/s",
                                            "left": "<Keyboard>/a", "right": "<Keyboard>/d"}}]}]}]})");
    ASSERT_TRUE(asset);
    const InputAction& a = *asset->FindAction("M/A");
    // Without a particular pad style, names split into words, a punctuation key shows its
    // character, and a pad button keeps its position as its name.
    const std::vector<std::string> generic{"E",           "Space",           "Left Shift",     "F1",
                                           ";",           "Numpad 7",        "Left Button",    "Button South",
                                           "Left Stick Left", "D-Pad Up",    "Right Trigger"};
    for (size_t i = 0; i < generic.size(); ++i)
        EXPECT_EQ(a.GetBindingDisplayString(static_cast<int>(i)), generic[i]);
    // Index 7 is buttonSouth, whose label depends on the pad style; index 10 is rightTrigger.
    EXPECT_EQ(a.GetBindingDisplayString(7, GamepadStyle::Xbox), "A");
    EXPECT_EQ(a.GetBindingDisplayString(7, GamepadStyle::PlayStation), "Cross");
    EXPECT_EQ(a.GetBindingDisplayString(10, GamepadStyle::Xbox), "RT");
    std::string layout, path;
    // The two optional outputs give the device and the full control path behind the text.
    EXPECT_EQ(a.GetBindingDisplayString(6, GamepadStyle::Generic, &layout, &path), "Left Button");
    EXPECT_EQ(layout, "Mouse");
    EXPECT_EQ(path, "<Mouse>/leftButton");
    // An index past the end gives empty text, not a failure.
    EXPECT_EQ(a.GetBindingDisplayString(99), "");
    // Index 0 is the composite itself, shown as its parts joined in the order up, left, down,
    // right, although the JSON lists down before left. The action is also found without its map's
    // name.
    EXPECT_EQ(asset->FindAction("Move")->GetBindingDisplayString(0, GamepadStyle::Generic, &layout), "W/A/S/D");
    EXPECT_EQ(layout, "Keyboard");
}

// Interact has bindings 0 and 1. In Move, 0 is the composite itself, 1 its up part and 2 its down
// part.
const char* kTwoActions = R"({"maps": [{"name": "Player", "actions": [
  {"name": "Interact", "type": "Button", "bindings": [{"path": "<Keyboard>/e"}, {"path": "<Gamepad>/buttonWest"}]},
  {"name": "Move", "type": "Value", "valueType": "Vector2", "bindings": [
    {"composite": "2DVector", "parts": {"up": "<Keyboard>/w", "down": "<Keyboard>/s",
                                        "left": "<Keyboard>/a", "right": "<Keyboard>/d"}}]}]}]})";

TEST_F(InputAssetTest, AnOverrideChangesWhatTriggersTheActionAndSurvivesAJsonRoundTrip) {
    auto asset = Asset(kTwoActions);
    ASSERT_TRUE(asset);
    asset->Enable();
    InputAction& interact = *asset->FindAction("Player/Interact");
    ASSERT_TRUE(interact.ApplyBindingOverride(0, "<Keyboard>/f"));
    ASSERT_TRUE(asset->FindAction("Player/Move")->ApplyBindingOverride(1, "<Keyboard>/upArrow"));  // "up"
    // The default key must now do nothing, since an override replaces the control and does not add
    // one.
    KeyDown("e");
    Frame();
    EXPECT_FALSE(interact.IsPressed());
    KeyUp("e");
    KeyDown("f");
    Frame();
    EXPECT_TRUE(interact.WasPressedThisFrame());
    EXPECT_EQ(interact.GetBindingDisplayString(0), "F");
    KeyUp("f");
    Frame();

    const std::string saved = asset->SaveBindingOverridesAsJson();
    // A second asset with the same defaults shows that the result comes from the saved text alone.
    auto fresh = Asset(kTwoActions);
    ASSERT_TRUE(fresh);
    ASSERT_TRUE(fresh->LoadBindingOverridesFromJson(saved));
    EXPECT_EQ(fresh->FindAction("Player/Interact")->bindings()[0].effectivePath(), "<Keyboard>/f");
    // The default path stays beside the override; effectivePath is the one that listens.
    EXPECT_EQ(fresh->FindAction("Player/Interact")->bindings()[0].path, "<Keyboard>/e");
    EXPECT_EQ(fresh->FindAction("Player/Move")->bindings()[1].effectivePath(), "<Keyboard>/upArrow");
    // Saving what was loaded gives identical text, so nothing is lost or reordered on the way.
    EXPECT_EQ(fresh->SaveBindingOverridesAsJson(), saved);
    fresh->Enable();
    KeyDown("upArrow");
    Frame();
    // The up arrow gives a full step up, so the override also reached a part inside the composite.
    EXPECT_EQ(fresh->FindAction("Player/Move")->ReadValue<glm::vec2>(), glm::vec2(0, 1));

    // Overriding with the binding's own path is no override.
    interact.ApplyBindingOverride(0, "<Keyboard>/e");
    // An empty overridePath is how a binding without an override looks.
    EXPECT_TRUE(interact.bindings()[0].overridePath.empty());
}

TEST_F(InputAssetTest, BadOverridesAreRefusedAndLoseNothing) {
    auto asset = Asset(kTwoActions);
    ASSERT_TRUE(asset);
    InputAction& interact = *asset->FindAction("Player/Interact");
    // A good override goes in first, so that the refusals below can be seen to leave it alone.
    ASSERT_TRUE(interact.ApplyBindingOverride(0, "<Keyboard>/f"));
    EXPECT_FALSE(interact.ApplyBindingOverride(0, "<Keyboard>/nothing"));
    // Interact has just two bindings, so index 5 points past the end.
    EXPECT_FALSE(interact.ApplyBindingOverride(5, "<Keyboard>/g"));
    EXPECT_FALSE(asset->FindAction("Player/Move")->ApplyBindingOverride(0, "<Keyboard>/g"));  // composite head
    EXPECT_EQ(interact.bindings()[0].effectivePath(), "<Keyboard>/f");

    std::string error;
    EXPECT_FALSE(asset->LoadBindingOverridesFromJson("{\"bindings\": [", &error));
    EXPECT_NE(error.find("not JSON"), std::string::npos);
    // Valid JSON, but a list where an object is needed. Like the broken text before it, this is
    // refused before the existing override is touched.
    EXPECT_FALSE(asset->LoadBindingOverridesFromJson("[]", &error));
    EXPECT_EQ(interact.bindings()[0].effectivePath(), "<Keyboard>/f");

    // Stale entries are skipped with a warning; a moved binding is found by its own path.
    ASSERT_TRUE(asset->LoadBindingOverridesFromJson(R"({"bindings": [
        {"action": "Player/Gone", "index": 0, "path": "<Keyboard>/e", "overridePath": "<Keyboard>/g"},
        {"action": "Player/Interact", "index": 0, "path": "<Gamepad>/buttonWest", "overridePath": "<Gamepad>/buttonNorth"},
        {"action": "Player/Interact", "index": 0, "path": "<Keyboard>/q", "overridePath": "<Keyboard>/r"},
        {"action": "Player/Move", "index": 2, "path": "<Keyboard>/s", "overridePath": "<Keyboard>/bogus"}]})"));
    // Three of the four entries are skipped, each with its own warning: an unknown action, a path
    // that no Interact binding has, and an override naming no known control. The load as a whole
    // still succeeds.
    EXPECT_TRUE(Log::Contains("'Player/Gone': no such action"));
    EXPECT_TRUE(Log::Contains("the binding it was made for is gone"));
    EXPECT_TRUE(Log::Contains("no control '<Keyboard>/bogus'"));
    EXPECT_EQ(interact.bindings()[0].effectivePath(), "<Keyboard>/e");  // replaced: earlier overrides go
    // The entry said index 0, but its path belongs to binding 1, and the path decides.
    EXPECT_EQ(interact.bindings()[1].effectivePath(), "<Gamepad>/buttonNorth");
    // The refused override leaves the down part on its default key.
    EXPECT_EQ(asset->FindAction("Player/Move")->bindings()[2].effectivePath(), "<Keyboard>/s");
}
}  // namespace
