/*
 * Holds the Instance pointer and a settings subscription that lasts from OnEnable to OnDisable.
 */
#include "game/frame/volume_manager.h"

#include "game/frame/event_manager.h"
#include "game/frame/settings_manager.h"

void VolumeManager::Awake() { Instance = this; }

void VolumeManager::OnEnable() {
    // The lambda captures this, so OnDisable must remove it under the same key before the object
    // goes away.
    EventManager::UpdateSettings.Add(this, [this](const SettingsManager_Settings& s) { UpdateSettings(s); });
}

void VolumeManager::Start() { SettingsManager::Instance(); }

void VolumeManager::OnDisable() { EventManager::UpdateSettings.Remove(this); }

void VolumeManager::OnDestroy() {
    // A newer manager may hold Instance by now and must keep it.
    if (Instance == this) Instance = nullptr;
}

void VolumeManager::UpdateSettings(const SettingsManager_Settings&) {}
void VolumeManager::OpenUIBlur(bool) {}
void VolumeManager::SetVignette(bool) {}
void VolumeManager::SetMotionBlur(bool) {}
