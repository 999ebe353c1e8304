/*
 * Reads the customer's design values from JSON and registers a recipe that assembles a customer
 * object from components. LoadShipped produces the design, Register stores a copy of it inside the
 * recipe, and each object built from the template gets its measures from that copy. Within the
 * recipe the order counts: the agent and the animator exist before the Customer component, which
 * is handed pointers to them, and the camera is passed to it at the end.
 */
#include "game/trading/customer_template.h"

#include <optional>
#include <utility>

#include "game/frame/skill_data.h"
#include "game/frame/tq_helper.h"
#include "game/trading/customer.h"
#include "platform/anim/animator.h"
#include "platform/camera/camera.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

// Whatever a failed parse may already have written into `design` is dropped: both error branches
// fall through to a freshly built CustomerDesign, so a caller gets either the parsed file or the
// pure defaults, not a mixture.
CustomerDesign CustomerDesign::LoadShipped() {
    CustomerDesign design;
    const auto file = Application::contentPath() / "trading" / "customer.json";
    const std::optional<std::string> text = Files::ReadAll(file);
    std::string error;
    if (!text)
        Log::Error("Customer: cannot read " + file.string() + "; the built-in values serve");
    else if (!FromJsonText(*text, design, &error))
        Log::Error("Customer: " + file.string() + " is not valid (" + error + "); the built-in values serve");
    else
        return design;
    return CustomerDesign{};
}

void CustomerTemplate::Register(const CustomerDesign& design) {
    // The design is captured by value because the recipe outlives this call; a reference could
    // dangle by the time a customer is built.
    Templates::Register(kName, [design](GameObject& root) {
        auto* agent = root.AddComponent<NavMeshAgent>();
        agent->speed = design.speed;
        agent->angularSpeed = design.angularSpeed;
        agent->setEnabled(false);  // the first walk switches it on

        auto* anim = root.AddComponent<Animator>();
        AnimatorState idle;
        idle.name = "Idle";
        idle.loop = true;
        // Both states test the same bool with opposite modes, so exactly one condition holds at a
        // time: "Move" false selects Idle, true selects Walk.
        idle.conditions = {{"Move", AnimatorCondition::Mode::IfNot}};
        AnimatorState walk;
        walk.name = "Walk";
        walk.loop = true;
        walk.conditions = {{"Move", AnimatorCondition::Mode::If}};
        anim->AddState(std::move(idle));
        anim->AddState(std::move(walk));

        // The body: drawn, and a trigger so that the player's view picks it without bumping it.
        GameObject* body = GameObject::Create("Body", &root.transform());
        // The root's origin is at the feet, so the body is raised by half its height: 1.8 puts its
        // centre at 0.9. The scale takes a width, hence the doubled radius, 0.3 giving 0.6.
        body->transform().setLocalPosition({0, design.bodyHeight / 2, 0});
        body->transform().setLocalScale({design.bodyRadius * 2, design.bodyHeight, design.bodyRadius * 2});
        auto* look = body->AddComponent<Renderer>();
        look->shape = Renderer::Shape::Cylinder;
        look->material().setColor(TQHelper::GetColorByHex(design.color));

        auto* customer = root.AddComponent<Customer>();
        customer->nav = agent;
        customer->anim = anim;
        customer->angryTime = design.angryTime;
        // A name the skill data doesn't know leaves a null pointer here; the customer is still
        // built and only the warning below tells of it.
        customer->angrySkill = SkillData::Shipped().GetSkill(design.angrySkill);
        if (!customer->angrySkill) Log::Warning("Customer: no skill '" + design.angrySkill + "'; it counts as locked");

        auto* shape = root.AddComponent<CapsuleCollider>();
        shape->isTrigger = true;
        shape->radius = design.bodyRadius;
        shape->height = design.bodyHeight;
        // Same half-height offset as the drawn body, so that the picking shape and the visible one
        // cover each other. Change both together.
        shape->center = {0, design.bodyHeight / 2, 0};

        // The close-up of the talk: over the player's shoulder, facing the customer.
        GameObject* cam = GameObject::Create("CustomerCam", &root.transform());
        // With the default height the camera hangs 1.62 up (1.8 * 0.9) and 1.8 ahead of the
        // customer, and the yaw of 180 turns it back towards them. The height follows the design;
        // the distance and the sideways shift are fixed.
        cam->transform().setLocalPosition({0.6f, design.bodyHeight * 0.9f, 1.8f});
        cam->transform().setLocalEulerAngles({5, 180, 0});
        cam->AddComponent<Camera>()->depth = 1;
        cam->SetActive(false);
        customer->cam = cam;
    });
}
