/*
 * Fits out the office's street side in two independent halves. An existing "OfficeDoor" object is
 * looked up by name and given its door behaviour, collider and sound, so the town's boxes must be
 * built first. The sign is then created at a layout point, with one registered template per letter
 * and two lamps, and handed to the Office. A missing door does not stop the sign, but a missing
 * sign point ends the build with signPanel untouched.
 */
#include "game/scenes/office_front.h"

#include <string>

#include "game/business/office.h"
#include "game/business/office_door.h"
#include "game/business/office_sign.h"
#include "game/scenes/town_layout.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/core/utf8.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

namespace {

// Every letter the sign can show: a-z with the dotless i in place of i, the Turkish letters, digits.
const char32_t kLetters[] = U"abcdefghjklmnopqrstuvwxyzıçğöşü0123456789";

// Letters are scaled by size x size multiplier (about 80), so the shape is a hundredth of a metre.
const glm::vec3 kLetterShape(0.008f, 0.01f, 0.002f);

// Walks the text up to its terminating zero, one code point at a time. A letter such as ç takes
// two bytes in UTF-8, so walking bytes would split it; here it gives the single name "ç" and the
// template "SignLetter_ç".
std::vector<OfficeSign::LetterPrefab> RegisterLetters() {
    std::vector<OfficeSign::LetterPrefab> prefabs;
    for (const char32_t* c = kLetters; *c; ++c) {
        std::string name;
        Utf8Append(*c, name);
        const std::string templateName = "SignLetter_" + name;
        // The name is captured by value because the builder can run after this loop's local string
        // is gone.
        Templates::Register(templateName, [name](GameObject& root) {
            root.setName(name);
            GameObject* shape = GameObject::Create("Shape", &root.transform());
            shape->transform().setLocalScale(kLetterShape);
            shape->AddComponent<Renderer>()->shape = Renderer::Shape::Box;
        });
        prefabs.push_back({name, templateName});
    }
    return prefabs;
}

}  // namespace

void BuildOfficeFront(Office& office, const TownLayout& layout) {
    if (GameObject* door = GameObject::Find("OfficeDoor")) {
        if (!door->GetComponent<BoxCollider>()) door->AddComponent<BoxCollider>();
        OfficeDoor* officeDoor = door->AddComponent<OfficeDoor>();
        // The door keeps the address of the caller's Office, which must therefore outlive it.
        officeDoor->office = &office;
        officeDoor->anim = door;
        officeDoor->source = door->AddComponent<AudioSource>();
        officeDoor->source->clip = "door_open";
    } else {
        Log::Warning("Town: no OfficeDoor box; the office cannot be opened");
    }

    const TownLayout::Point* at = layout.FindPoint("officeSign");
    if (!at) {
        Log::Warning("Town: no officeSign point; the office has no sign");
        return;
    }
    GameObject* root = GameObject::Create("OfficeSign");
    OfficeSign* sign = root->AddComponent<OfficeSign>();
    GameObject* pivot = GameObject::Create("pivot", &root->transform());
    pivot->transform().setPosition(at->position);
    sign->pivot = pivot;
    sign->letterPrefabs = RegisterLetters();
    for (float dx : {-3.0f, 3.0f}) {
        GameObject* lamp = GameObject::Create("signLight", &root->transform());
        // For a sign at (10, 6, 20) the lamps hang at (7, 5.2, 19) and (13, 5.2, 19). They start
        // disabled, and the sign holds them in its list.
        lamp->transform().setPosition(at->position + glm::vec3(dx, -0.8f, -1.0f));
        Light* light = lamp->AddComponent<Light>();
        light->type = Light::Type::Point;
        light->range = 6;
        light->setEnabled(false);
        sign->lights.push_back(light);
    }
    office.signPanel = sign;
}
