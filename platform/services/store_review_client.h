#pragma once
// The app store's in-app review flow as this machine has it: a request that answers on the next
// frame (through the MainThreadQueue) with review information or an error, and a launch that
// shows a stand-in "StoreReviewPanel" with a "closeReviewButton" and answers once it is closed.
// The store never says whether the player rated.

#include <functional>

class StoreReviewClient {
public:
    struct ReviewInfo {
        int id = 0;
    };
    // `onDone(ok, info)`; a store that cannot review (see available) answers ok = false.
    static void RequestReviewFlow(std::function<void(bool ok, ReviewInfo info)> onDone);
    static void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> onDone);
    static inline bool available = true;  // tests: a store that refuses
    static int launches();
    static void Reset();
};
