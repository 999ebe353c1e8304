#pragma once
// Loads scenes behind a loading screen: a random tip on a random background, up until the scene
// says it is ready (CloseLoadingPanel). One persistent object: it lives across scene loads; a
// second one created later removes its object while the first stays in service.

#include <string>
#include <vector>

#include "game/frame/string_library.h"
#include "game/frame/tq_scenes.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/ref.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

class SceneLoader : public Component {
public:
    static inline SceneLoader* Instance = nullptr;

    Ref<GameObject> loadingPanel;
    Ref<Image> panelBG;
    std::vector<std::string> loadingBGs;  // sprite names
    Ref<Text> tipText;
    StringLibrary tips{"tips", "loading_tip_", {}, {}};

    // Normal time speed, then the loading routine. While a load is under way another is refused
    // (logged): the first one's scene would be thrown away half started.
    void LoadScene(TQScenes scene) { LoadScene(static_cast<int>(scene)); }
    void LoadScene(int buildIndex);
    void CloseLoadingPanel();
    bool isLoadingScene() const { return loading_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine Loading(int buildIndex);
    bool duplicate_ = false;
    // The tips are read again whenever the language changes: the saved language is applied
    // after the loader wakes, and the loader outlives every scene.
    Localization::ListenerId languageListener_ = 0;
    bool loading_ = false;
};
