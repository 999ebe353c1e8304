/*
 * Ringing is one flag and one countdown: opening sets both and makes the bell usable, and the
 * player or the expired timer ends it through the same Close.
 */
#include "game/business/house_alarm.h"

#include "platform/audio/audio_source.h"
#include "platform/core/time.h"

void HouseAlarm::Open() {
    timer = kRingSeconds;
    if (AudioSource* sound = alarm.get()) sound->Play();
    interactID = InteractID::Close;
    isInteractable = true;
    isOpen = true;
}

void HouseAlarm::Close() {
    isOpen = false;
    if (AudioSource* sound = alarm.get()) sound->Stop();
    isInteractable = false;
}

void HouseAlarm::OnInteract() {
    if (isOpen) Close();
}

void HouseAlarm::Update() {
    if (!isOpen) return;
    timer -= Time::deltaTime();
    if (timer <= 0) Close();
}
