/*
 * Exercises the two hook templates by themselves, without engine or components: an Action calls
 * its subscribers in turn, a Lookup returns the answer of the provider added last. Handlers are
 * added under an owner pointer, here the address of a local variable, and withdrawn by that owner
 * or by the id that Add returned. The tests fix the order of calls, the effect of changes made
 * during a raise and the answer of an unset hook.
 */
#include "game/frame/hooks.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

TEST(ActionTest, CallsSubscribersInOrderAndUnsetDoesNothing) {
    Action<int> hook;
    hook.Invoke(1);  // unset: nothing to call, nothing breaks
    EXPECT_FALSE(hook.isSet());

    std::vector<std::string> calls;
    int a = 0, b = 0, c = 0;
    hook.Add(&a, [&](int v) { calls.push_back("a" + std::to_string(v)); });
    hook.Add(&b, [&](int v) { calls.push_back("b" + std::to_string(v)); });
    hook.Add(&c, [&](int v) { calls.push_back("c" + std::to_string(v)); });
    EXPECT_EQ(hook.Add(&c, nullptr), 0);  // an empty handler is not a subscriber
    hook.Invoke(7);
    EXPECT_TRUE(hook.isSet());
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "c7"}));
}

TEST(ActionTest, RemoveWithdrawsOnlyThatOwnerAndOnlyOnce) {
    Action<> hook;
    int office = 0, userData = 0;
    int officeCalls = 0, userDataCalls = 0;
    hook.Add(&office, [&] { ++officeCalls; });
    hook.Add(&userData, [&] { ++userDataCalls; });
    // The office now owns two handlers, and one Remove must take both. The id is kept to show that
    // removing by a stale id does no harm to the other owner.
    const int second = hook.Add(&office, [&] { ++officeCalls; });

    hook.Remove(&office);
    hook.Remove(&office);  // disabled twice: removes nothing more
    hook.Invoke();
    EXPECT_EQ(officeCalls, 0);
    EXPECT_EQ(userDataCalls, 1);
    EXPECT_EQ(hook.subscriberCount(), 1);

    hook.RemoveId(second);  // already gone with its owner
    EXPECT_EQ(hook.subscriberCount(), 1);
    // A handler added without an owner is withdrawn through the id that Add returned.
    const int id = hook.Add(nullptr, [&] { ++officeCalls; });
    hook.RemoveId(id);
    hook.Invoke();
    EXPECT_EQ(officeCalls, 0);
    EXPECT_EQ(userDataCalls, 2);
}

TEST(ActionTest, RaiseRunsOnTheSubscribersItStartedWith) {
    Action<> hook;
    int first = 0, second = 0, late = 0;
    int firstCalls = 0, secondCalls = 0, lateCalls = 0;
    // The first raise gives the counts 1, 0, 0: second is removed before its turn and late is not
    // yet in the list. The second raise gives 2, 0, 1, and the check on firstCalls keeps late from
    // being added twice.
    hook.Add(&first, [&] {
        ++firstCalls;
        hook.Remove(&second);  // removed during the raise: skipped
        if (firstCalls == 1) hook.Add(&late, [&] { ++lateCalls; });  // added: waits for the next raise
    });
    hook.Add(&second, [&] { ++secondCalls; });

    hook.Invoke();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(lateCalls, 0);

    hook.Invoke();
    EXPECT_EQ(firstCalls, 2);
    EXPECT_EQ(lateCalls, 1);
}

TEST(ActionTest, HandlerMayWithdrawItselfWhileItRuns) {
    Action<std::string> hook;
    int owner = 0;
    std::string seen;
    // The captured string lives in the handler; it must survive the handler's own removal.
    std::string suffix = "-done";
    hook.Add(&owner, [&hook, &owner, &seen, suffix](std::string text) {
        hook.Remove(&owner);
        seen = text + suffix;
    });
    hook.Invoke("sell");
    EXPECT_EQ(seen, "sell-done");
    EXPECT_FALSE(hook.isSet());
}

TEST(LookupTest, LastProviderAnswersAndWithdrawalFallsBack) {
    Lookup<int*> office;
    EXPECT_EQ(office.Invoke(), nullptr);  // unset: no object

    int firstOffice = 1, secondOffice = 2;
    // The variable's address is both the owner key and the answer, so the pointer returned tells
    // which provider was asked.
    office.Add(&firstOffice, [&] { return &firstOffice; });
    office.Add(&secondOffice, [&] { return &secondOffice; });
    EXPECT_EQ(office.Invoke(), &secondOffice);

    office.Remove(&secondOffice);
    EXPECT_EQ(office.Invoke(), &firstOffice);
    office.Remove(&firstOffice);
    EXPECT_EQ(office.Invoke(), nullptr);

    Lookup<std::vector<bool>> slots;
    EXPECT_TRUE(slots.Invoke().empty());
    slots.Add(&firstOffice, [] { return std::vector<bool>{true, false}; });
    EXPECT_EQ(slots.Invoke(), (std::vector<bool>{true, false}));
}
