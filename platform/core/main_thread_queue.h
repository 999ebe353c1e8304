#pragma once

#include <functional>

// Work handed to the main thread from any thread (web replies, store callbacks), run once per frame.
class MainThreadQueue {
public:
    static void Enqueue(std::function<void()> task);  // thread-safe, any thread
    // Main thread, once per frame: runs what was queued before the call, in order. Tasks queued while
    // it runs wait for the next frame, so a task that re-queues itself cannot stall the frame.
    static void Drain();
    static void Clear();
};
