#pragma once
// The engine's clocks. Scaled time stops while timeScale is 0; unscaled and real time run on.
// Headless runs advance every clock by a fixed frame step, so "real" time there is simulated.

struct TimeState {
    double delta = 0, unscaledDelta = 0, time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0;
    double fixedAccumulator = 0;
    float timeScale = 1.0f;
    int frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float deltaTime() { return static_cast<float>(s_.delta); }
    static float unscaledDeltaTime() { return static_cast<float>(s_.unscaledDelta); }
    static float time() { return static_cast<float>(s_.time); }
    static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
    static float realtimeSinceStartup() { return static_cast<float>(s_.realtime); }
    static float timeScale() { return s_.timeScale; }
    static void setTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
    static int frameCount() { return s_.frameCount; }
    static float fixedDeltaTime() { return static_cast<float>(kFixedStep); }
    static float fixedTime() { return static_cast<float>(s_.fixedTime); }
    static bool inFixedTimeStep() { return s_.inFixedStep; }

    static double timeAsDouble() { return s_.time; }
    static double realtimeAsDouble() { return s_.realtime; }

    static constexpr double kFixedStep = 0.02;
    static constexpr double kMaxDelta = 1.0 / 3.0;  // a stalled frame never counts for more

private:
    friend class Engine;
    using State = TimeState;
    static inline TimeState s_{};
};
