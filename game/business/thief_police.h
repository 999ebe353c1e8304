#pragma once
// A guard walking a round of points. A player inside his sight cone, within his sight distance
// and not hidden behind anything stops him: he turns to the player, and once he has watched long
// enough the player is caught. Each sighting is reported once, not every frame it lasts.

#include <functional>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class GameObject;
class Transform;

class ThiefPolice : public Component {
public:
    Ref<GameObject> path;  // its children are the patrol points, in order
    Ref<GameObject> currentPoint;
    int pathID = 0;
    Ref<GameObject> player;  // empty: the hub's walking player
    float angle = 0;
    float seeAngleRatio = 45;  // half-angle of the sight cone, degrees
    float dis = 0;
    float seeDistance = 12;
    bool inRange = false;
    bool isSee = false;
    float speed = 2;
    float rotateSpeed = 5;
    float seeTime = 0;  // seconds the player has been watched, summed over sightings
    float seeMaxTime = 1.5f;
    glm::vec3 rayPoint{0};
    bool busted = false;  // this sighting has been reported
    // Called once per sighting that catches the player (the scene may ring an alarm).
    std::function<void()> onBusted;

    void FindNewPoint();

protected:
    void Start() override;
    void Update() override;

private:
    GameObject* Player() const;
    bool SeesPlayer(GameObject& target);
    void Patrol();
};
