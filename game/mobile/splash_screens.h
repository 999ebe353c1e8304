#pragma once
// The layer's small scene pieces: the splash that moves on to the ad test scene, the timed scene
// loader that asks the ad controller for the next scene, and the cloud key-value facade of the
// cloud-save sample screen (stored preferences under the caller's keys).

#include <string>

#include "platform/core/component.h"
#include "platform/core/routine.h"

class NQSplashScreen : public Component {
public:
    static constexpr const char* kNextScene = "AdsTestScene";

protected:
    void Start() override;

private:
    Routine Next();
};

class SceneLoaderScript : public Component {
public:
    float sceneLoadingTime = 5;

protected:
    void Start() override;

private:
    Routine SceneLoad();
};

// Every setter stores its value, text included, so what the sample saves reads back.
struct ICloudPrefs {
    static std::string GetString(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key);
    static void SetFloat(const std::string& key, float value, bool alertOnFailure = false);
};
