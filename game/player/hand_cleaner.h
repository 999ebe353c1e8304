#pragma once
// What the sponge and the pressure washer share: held down they work, and a ray along the view
// finds a dirty car within their reach, shows its dirt on a bar and cleans it, faster once the
// tool's speed skill is learned.

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Animator;
class AudioSource;
class Button;
class Camera;
class GameObject;
class Image;
class Skill;

class HandCleaner : public Component {
public:
    bool work = false;
    Ref<Animator> anim;
    Ref<Camera> main;  // the main camera when unset
    float dirtSpeed = 0.5f, dirtLowSpeed = 0.1f, dirtHighSpeed = 0.5f;
    int layer = ~0;
    Ref<GameObject> particle;  // active while it runs
    Ref<AudioSource> source;
    Skill* speedSkill = nullptr;  // none counts as locked
    Ref<GameObject> barPanel;
    Ref<Image> bar;
    bool toolActive = false;  // the hold control is down

    void ButtonValue(bool down) { toolActive = down; }
    virtual float Reach() const = 0;
    // The phone build's touch button of this tool (shown while the tool is out), or none.
    virtual Button* TouchButton() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Works out `work` and the speed; true when working.
    bool UpdateWork();
    void Effects(bool on);
    // The dirty object ahead within reach, with the bar shown for it; nothing (bar hidden) else.
    GameObject* DirtyAhead();
    void Clean(GameObject& dirty);

private:
    void FollowTouchButton();
    bool touchHeld_ = false;
};
