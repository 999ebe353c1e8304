/*
 * Moves a simulated pointer over widgets and checks which enter, exit and down events they hear.
 * Listening builds a widget whose trigger writes each event into one shared list, so the order
 * across widgets can be compared as well. Take hands that list over and empties it, which lets a
 * test check one stretch at a time.
 */
#include "platform/widgets/pointer_events.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/raw_input.h"
#include "platform/widgets/widget.h"
#include "support/engine_fixture.h"

namespace {

class PointerEventsTest : public EngineTest {
protected:
    // A widget that writes what the pointer did to it into `heard`.
    GameObject* Listening(const std::string& name, GameObject* parent) {
        GameObject* go = GameObject::Create(name, &parent->transform());
        go->AddComponent<Widget>();
        PointerEventTrigger* t = go->AddComponent<PointerEventTrigger>();
        // The name is captured by value because the listener outlives this call and its reference
        // parameter.
        t->onPointerEnter.AddListener([this, name](const PointerEventData&) { heard.push_back("enter " + name); });
        t->onPointerExit.AddListener([this, name](const PointerEventData&) { heard.push_back("exit " + name); });
        t->onPointerDown.AddListener([this, name](const PointerEventData& e) {
            heard.push_back("down " + name + " " + std::to_string(e.button) + " at " +
                            std::to_string(static_cast<int>(e.position.x)));
        });
        return go;
    }
    GameObject* Top() {
        GameObject* top = GameObject::Create("Canvas");
        top->AddComponent<Canvas>();
        return top;
    }
    std::vector<std::string> Take() {
        // Swapping with an empty vector returns the events and clears the list in one step.
        std::vector<std::string> out;
        out.swap(heard);
        return out;
    }
    std::vector<std::string> heard;
};

TEST_F(PointerEventsTest, EnterExitAndDownFollowThePointer) {
    GameObject* top = Top();
    GameObject* a = Listening("A", top);
    GameObject* b = Listening("B", top);
    GameObject* label = GameObject::Create("Label", &b->transform());  // hears through its parent
    RawInput::SetMousePosition({100, 50});

    EXPECT_TRUE(Pointer::MoveTo(a));
    EXPECT_TRUE(Pointer::MoveTo(a));  // staying on it says nothing
    EXPECT_TRUE(Pointer::Down(1));
    // The label has no trigger, so its parent B hears the enter, yet hovered() still names the
    // label.
    EXPECT_TRUE(Pointer::MoveTo(label));
    EXPECT_EQ(Pointer::hovered(), label);
    EXPECT_TRUE(Pointer::MoveTo(nullptr));
    // With nothing under the pointer, Down reports false and no widget hears it.
    EXPECT_FALSE(Pointer::Down());
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter A", "down A 1 at 100", "exit A", "enter B", "exit B"}));
}

TEST_F(PointerEventsTest, HiddenOrBlockedWidgetsAreNeverReachedAndAHiddenOneIsLeft) {
    GameObject* top = Top();
    GameObject* a = Listening("A", top);
    GameObject* group = GameObject::Create("Group", &top->transform());
    CanvasGroup* g = group->AddComponent<CanvasGroup>();
    GameObject* b = Listening("B", group);
    std::string why;

    g->blocksRaycasts = false;
    EXPECT_FALSE(Pointer::MoveTo(b, &why));
    EXPECT_EQ(why, "blocked");
    // Raycasts are allowed again so that zero alpha is the only reason left for the refusal.
    g->blocksRaycasts = true;
    g->alpha = 0;
    EXPECT_FALSE(Pointer::MoveTo(b, &why));
    EXPECT_EQ(why, "hidden");
    EXPECT_TRUE(Take().empty());

    ASSERT_TRUE(Pointer::MoveTo(a));
    a->SetActive(false);
    // The pointer notices the hidden widget when a frame runs, and A still hears its exit.
    Frames(1);
    EXPECT_EQ(Pointer::hovered(), nullptr);
    ASSERT_TRUE(Pointer::MoveTo(b = Listening("C", top)));
    // A destroyed widget is dropped without an exit event, so the list below ends with "enter C".
    Destroy(b);
    Frames(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter A", "exit A", "enter C"}));
    EXPECT_EQ(Pointer::hovered(), nullptr);
}

}  // namespace
