/*
 * Builds the ground, lamps and car that the vehicle tests share. MakeCar assembles the body,
 * wheels and optional lamps as children of one root, then adds the controller and calls Init, so
 * callers get a car that is ready for input but whose engine is not started. Tests look parts up
 * by the names given here, so renaming one breaks them.
 */
#pragma once
// A plain test car: a 1200 kg body box, four wheels, and optionally one lamp of each kind.

#include <string>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/vehicle/dvk_light.h"
#include "platform/vehicle/wheel_collider.h"

inline GameObject* MakeGround(float size = 3000) {
    GameObject* g = GameObject::Create("Ground");
    // The box is 1 high and centred at -0.5, which puts its top face at y = 0.
    g->transform().setPosition({0, -0.5f, 0});
    g->AddComponent<BoxCollider>()->size = {size, 1, size};
    return g;
}

inline DVK_Light* MakeLamp(GameObject* root, const char* name, DVK_Light::LightType type, glm::vec3 at) {
    GameObject* go = GameObject::Create(name, &root->transform());
    go->transform().setLocalPosition(at);
    // The light starts disabled, so a lamp is dark until something opens it.
    go->AddComponent<Light>()->setEnabled(false);
    auto* l = go->AddComponent<DVK_Light>();
    l->lightType = type;
    l->useEmission = true;
    auto* r = go->AddComponent<Renderer>();
    r->materials.resize(2);
    l->renderers = {r};
    // Points at the second of the two materials; the first stays as a control that must not glow.
    l->emissionColorID = 1;
    return l;
}

inline DVK_CarControllerV3* MakeCar(glm::vec3 at = {0, 0.6f, 0}, const std::string& name = "Car", bool lamps = false) {
    GameObject* root = GameObject::Create(name);
    root->transform().setPosition(at);
    GameObject* body = GameObject::Create("Body", &root->transform());
    body->transform().setLocalPosition({0, 0.4f, 0});
    body->AddComponent<BoxCollider>()->size = {1.8f, 0.6f, 4.2f};
    Rigidbody* rb = root->AddComponent<Rigidbody>();
    rb->setMass(1200);
    rb->setCenterOfMass({0, 0.1f, 0});
    // Negative x is left and positive z is front. The order must match wheelName below.
    const glm::vec3 wheelAt[] = {{-0.8f, 0, 1.35f}, {0.8f, 0, 1.35f}, {-0.8f, 0, -1.35f}, {0.8f, 0, -1.35f}};
    const char* wheelName[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    for (int i = 0; i < 4; ++i) {
        GameObject* w = GameObject::Create(wheelName[i], &root->transform());
        w->transform().setLocalPosition(wheelAt[i]);
        auto* wc = w->AddComponent<WheelCollider>();
        wc->radius = 0.34f;
        // Radius plus travel is 0.59, just under the default mount height of 0.6, so the car
        // starts barely clear of the ground.
        wc->suspensionDistance = 0.25f;
    }
    if (lamps) {
        using T = DVK_Light::LightType;
        MakeLamp(root, "HeadL", T::HeadLight, {-0.6f, 0.5f, 2.1f});
        MakeLamp(root, "HeadR", T::HeadLight, {0.6f, 0.5f, 2.1f});
        MakeLamp(root, "BrakeL", T::BrakeLight, {-0.6f, 0.5f, -2.1f});
        MakeLamp(root, "BrakeR", T::BrakeLight, {0.6f, 0.5f, -2.1f});
        MakeLamp(root, "Reverse", T::ReverseLight, {0, 0.5f, -2.1f});
        MakeLamp(root, "IndFL", T::IndicatorLeft, {-0.8f, 0.5f, 2.1f});
        MakeLamp(root, "IndRL", T::IndicatorLeft, {-0.8f, 0.5f, -2.1f});
        MakeLamp(root, "IndFR", T::IndicatorRight, {0.8f, 0.5f, 2.1f});
        MakeLamp(root, "IndRR", T::IndicatorRight, {0.8f, 0.5f, -2.1f});
        MakeLamp(root, "Cabin", T::InLight, {0, 1.0f, 0});
    }
    auto* c = root->AddComponent<DVK_CarControllerV3>();
    // Init comes last because it collects the lamps, which must exist by then.
    c->Init(nullptr);
    return c;
}
