#pragma once
// The hammer (held item 5): a left click swings it (one of two swings, picked at random); at the
// swing's moment of impact a 2 m ray along the view knocks rust off a wreck, with sparks and a
// hit sound of random pitch, and breaks a breakable prop it meets.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Animator;
class AudioSource;
class Camera;

class Hammer : public Component {
public:
    static constexpr float kReach = 2;
    bool isAttack = false;
    Ref<Animator> anim;  // without one the swing ends at its impact
    std::string sparkEffect;  // the template spawned where it hits
    Ref<Camera> cam;
    float attackID = 0;
    float checkHitTime = 0.4f, checkHit2Time = 0.7f;
    Ref<AudioSource> source;
    glm::vec2 hitRandomPicth{0.9f, 1.1f};
    float blowSpeed = 5;  // how hard a blow strikes a breakable prop (its relative speed)

    void LeftClick();
    void Attack();
    void OnIdle() { isAttack = false; }
    void CheckHit();
    void SpawnEffect(glm::vec3 point);

protected:
    void Start() override;
    void OnEnable() override;   // shows the phone build's touch button, which swings it
    void OnDisable() override;
};
