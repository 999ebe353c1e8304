/*
 * Assembles the employee from simple shapes and connects him to the rest of the game. The object
 * is switched off before the Employee component is added, and the component's fields are filled
 * while it is still off. Three global seams are then set: one shows or hides him, one starts his
 * day and one offers his washable skill. The two that touch his objects go through Ref handles,
 * since the seams can be called long after this function has returned.
 */
#include "game/scenes/town_staff.h"

#include "game/business/employee.h"
#include "game/business/office.h"
#include "game/business/staff_seams.h"
#include "game/business/trash_box.h"
#include "game/frame/event_manager.h"
#include "game/frame/skill_data.h"
#include "game/frame/time_seams.h"
#include "game/scenes/town_layout.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/render/renderer.h"

namespace {

GameObject* Part(Transform* parent, const std::string& name, glm::vec3 local, Renderer::Shape shape, glm::vec3 scale,
                 const Color& colour) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().setLocalPosition(local);
    go->transform().setLocalScale(scale);
    Renderer* r = go->AddComponent<Renderer>();
    r->shape = shape;
    r->material().setColor(colour);
    return go;
}

}  // namespace

Employee* BuildTownStaff(const TownLayout& layout, Office& office, TrashBox* trashBox) {
    const TownLayout::Point* idle = layout.FindPoint("employeeIdle");
    if (!idle) Log::Warning("Town: the layout has no employeeIdle point; the employee waits where he stands");
    GameObject* root = GameObject::Create("Employee");
    root->SetActive(false);  // shown once hired; his set-up waits until then
    // A separate object rather than a child of the employee, so the point stays put when he walks
    // away from it.
    GameObject* idlePoint = GameObject::Create("EmployeeIdlePoint");
    if (idle) {
        const glm::quat facing = Transform::FromEuler(glm::vec3(0, idle->rotationY, 0));
        root->transform().SetPositionAndRotation(idle->position, facing);
        idlePoint->transform().SetPositionAndRotation(idle->position, facing);
    }

    Employee* employee = root->AddComponent<Employee>();
    // The office is kept by address and must live as long as the employee.
    employee->office = &office;
    employee->trashBox = trashBox;
    employee->idlePoint = idlePoint;
    const SkillData& skills = SkillData::Shipped();
    employee->washableSkill = skills.GetSkill("washable");
    employee->speedWashSkill = skills.GetSkill("speedWash");
    employee->walkSpeedSkill = skills.GetSkill("walkSpeed");

    Transform* t = &root->transform();
    const Color looks[3] = {Color(0.45f, 0.45f, 0.5f), Color(0.2f, 0.5f, 0.8f), Color(0.9f, 0.6f, 0.1f)};
    for (int i = 0; i < 3; ++i) {
        GameObject* body = Part(t, "Body" + std::to_string(i), {0, 0.9f, 0}, Renderer::Shape::Capsule, {0.5f, 1.8f, 0.5f},
                                looks[i]);
        // The three looks share one place and differ in colour; just the first starts visible, so
        // a change of look has to switch one off and another on.
        body->SetActive(i == 0);
        employee->bodys[static_cast<size_t>(i)] = body;
    }
    // The hand and the tools hang on the root, not on a body: they survive a change of look and do
    // not inherit the body's stretched scale.
    GameObject* hand = GameObject::Create("HandPos", t);
    hand->transform().setLocalPosition({0, 1.0f, 0.45f});
    employee->handPos = hand;
    GameObject* sponge = Part(t, "Sponge", {0.3f, 1.0f, 0.4f}, Renderer::Shape::Box, {0.15f, 0.08f, 0.1f}, Color(1, 0.9f, 0.2f));
    sponge->SetActive(false);
    employee->spongeObj = sponge;
    GameObject* machine =
        Part(t, "WashMachine", {0.3f, 1.0f, 0.4f}, Renderer::Shape::Cylinder, {0.08f, 0.4f, 0.08f}, Color(0.1f, 0.1f, 0.1f));
    machine->SetActive(false);
    employee->washMachineObj = machine;
    employee->anim = root->AddComponent<Animator>();
    AudioSource* sound = root->AddComponent<AudioSource>();
    sound->clip = "wash_sponge";
    sound->loop = true;
    // The loop must wait for an explicit start, or it could sound as soon as he is shown.
    sound->playOnAwake = false;
    employee->washSound = sound;

    Ref<GameObject> shown(root);
    Ref<Employee> worker(employee);
    StaffSeams::showEmployee = [shown](bool show) {
        if (GameObject* go = shown.get()) go->SetActive(show);
    };
    OfficeSeams::employeeStartDay = [worker] {
        Employee* e = worker.get();
        if (!e) return;
        // Showing comes before StartDay because he is built switched off and his set-up has not
        // run until he is first shown.
        StaffSeams::showEmployee(true);  // a day's work needs him in the town
        e->StartDay();
    };
    Skill* washable = employee->washableSkill;
    // The skill is offered only while an office answers the event and its haveEmployee is 1;
    // otherwise callers get null and must handle it. The captured pointer is a plain one, so the
    // skill has to outlive the seam.
    SkillSeams::EmployeeWashableSkill = [washable]() -> Skill* {
        const Office* o = EventManager::OfficeEvents.Office.Invoke();
        return o && o->haveEmployee == 1 ? washable : nullptr;
    };
    return employee;
}
