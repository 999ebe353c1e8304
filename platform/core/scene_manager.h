#pragma once
// Numbered scenes, each made by a builder function. Loading a scene unloads the one before it,
// except for objects marked DontDestroyOnLoad.

#include <functional>
#include <memory>
#include <string>

struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    static void Register(int buildIndex, std::string name, Builder builder);
    static void ClearRegistrations();
    static bool IsRegistered(int buildIndex);
    static int sceneCountInBuildSettings();
    // The build index of the scene registered under `name`, or -1.
    static int buildIndexByName(const std::string& name);

    // Inside a frame the load happens at the end of that frame; outside a frame, at once.
    // An unknown index is logged and refused.
    static bool LoadScene(int buildIndex);
    // Completes over the next few frames; poll the operation.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    static int activeSceneIndex();
    static std::string activeSceneName();
    static bool isLoading();

    static void ResetState();  // forget loads in progress (Engine::Reset)

private:
    static void performLoad(int buildIndex);
};
