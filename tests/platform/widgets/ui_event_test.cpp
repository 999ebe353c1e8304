/*
 * Checks what a UIEvent does when its listeners change it, or free it, while Invoke is still
 * running, and that copies are independent.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/widgets/ui_event.h"

TEST(UIEventTest, ListenersRunInOrderOverASnapshot) {
    UIEvent0 ev;
    std::vector<std::string> calls;
    int b = 0;
    ev.AddListener([&] {
        calls.push_back("a");
        ev.RemoveListener(b);                               // removed during Invoke: skipped
        ev.AddListener([&] { calls.push_back("late"); });  // added during Invoke: next time
    });
    b = ev.AddListener([&] { calls.push_back("b"); });
    ev.AddListener([&] { calls.push_back("c"); });

    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    calls.clear();
    ev.Invoke();
    // Each run of the first listener adds another "late", so a second one is now waiting for a
    // third Invoke.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "late"}));
}

TEST(UIEventTest, ListenerMayClearTheEventOrDestroyItsOwner) {
    auto owned = std::make_unique<UIEvent1<std::string>>();
    std::vector<std::string> got;
    owned->AddListener([&](std::string s) { got.push_back("first " + s); });
    owned->AddListener([&](std::string) { owned.reset(); });  // the owner goes away mid-Invoke
    owned->AddListener([&](std::string s) { got.push_back("third " + s); });
    owned->Invoke("x");  // runs under ASan: nothing freed is touched
    // Losing the event does not stop the round, unlike RemoveAllListeners below, which drops the
    // listeners still to come.
    EXPECT_EQ(got, (std::vector<std::string>{"first x", "third x"}));

    UIEvent1<int> ev;
    int seen = 0;
    ev.AddListener([&](int) { ev.RemoveAllListeners(); });
    ev.AddListener([&](int v) { seen = v; });
    ev.Invoke(3);
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(ev.listenerCount(), 0);
}

TEST(UIEventTest, CopyHasItsOwnListeners) {
    UIEvent0 a;
    int calls = 0;
    const int id = a.AddListener([&] { ++calls; });
    UIEvent0 b = a;
    // Ids carry over to the copy, so the id a gave out removes b's listener and leaves a's to make
    // the one call.
    b.RemoveListener(id);
    a.Invoke();
    b.Invoke();
    EXPECT_EQ(calls, 1);
}
