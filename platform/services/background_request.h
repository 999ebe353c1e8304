#pragma once
// One piece of blocking work (a web request) run on a worker thread, its answer handed to the
// main thread through the MainThreadQueue. An answer whose owner let go of the request before it
// came is answered to nobody; the destructor waits for the worker, which the work's own time-out
// bounds.

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "platform/core/main_thread_queue.h"

template <class Result>
class BackgroundRequest {
public:
    using Callback = std::function<void(const Result&)>;

    BackgroundRequest(std::function<Result()> work, Callback onDone) : state_(std::make_shared<State>()) {
        state_->onDone = std::move(onDone);
        worker_ = std::thread([state = state_, work = std::move(work)] {
            Result result = work();
            state->finished = true;
            MainThreadQueue::Enqueue([state, result = std::move(result)] {
                if (state->cancelled || !state->onDone) return;
                Callback onDone = state->onDone;  // the owner may let go of the request from inside
                onDone(result);
            });
        });
    }
    ~BackgroundRequest() {
        state_->cancelled = true;
        state_->onDone = nullptr;
        if (worker_.joinable()) worker_.join();
    }
    BackgroundRequest(const BackgroundRequest&) = delete;
    BackgroundRequest& operator=(const BackgroundRequest&) = delete;

    bool finished() const { return state_->finished.load(); }  // the worker is done

private:
    struct State {
        std::atomic<bool> finished{false};
        bool cancelled = false;  // main thread only
        Callback onDone;
    };
    std::shared_ptr<State> state_;
    std::thread worker_;
};
