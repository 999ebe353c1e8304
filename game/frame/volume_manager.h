#pragma once
// Listener of the post-processing settings. The post-processing effects are not part of the game
// yet, so its handlers take the values and do nothing with them.

#include "platform/core/component.h"

struct SettingsManager_Settings;

class VolumeManager : public Component {
public:
    static inline VolumeManager* Instance = nullptr;  // the one created last

    void UpdateSettings(const SettingsManager_Settings& settings);
    void OpenUIBlur(bool open);
    void SetVignette(bool on);
    void SetMotionBlur(bool on);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
};
