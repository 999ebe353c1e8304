/*
 * Chooses by chance which body a person shows and how many people of a crowd are active, drawing
 * again on each enable.
 */
#include "game/player/random_people.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"

void RandomPeople::OnEnable() {
    if (enableRandom) RandomOpen();
}

void RandomPeople::Start() {
    if (!anim) anim = GetComponent<Animator>();
}

void RandomPeople::RandomOpen() {
    for (const Ref<GameObject>& body : bodys)
        if (GameObject* b = body.get()) b->SetActive(false);
    const int count = static_cast<int>(bodys.size());
    // With only the default body there is nothing to pick from: it stays.
    if (count < 2) {
        // A single body is shown as index 0; an empty list gives -1.
        shown_ = count == 1 ? 0 : -1;
        if (shown_ == 0 && bodys[0]) bodys[0]->SetActive(true);
        isWoman = false;
        return;
    }
    // The upper bound is exclusive: four bodies give 1, 2 or 3.
    shown_ = Random::Ambient().Range(1, count);
    if (GameObject* b = bodys[static_cast<size_t>(shown_)].get()) b->SetActive(true);
    isWoman = shown_ >= kFirstWomanBody;
}

void RandomPeopleGroup::UpdateGroup() {
    const int size = static_cast<int>(peoples.size());
    // Swapped or oversized limits are tolerated: min 5 and max 2 with four people draw from 2 to
    // 4.
    const int lo = std::clamp(std::min(min, max), 0, size), hi = std::clamp(std::max(min, max), 0, size);
    shown_ = Random::Ambient().Range(lo, hi + 1);
    for (int i = 0; i < size; ++i)
        if (RandomPeople* p = peoples[static_cast<size_t>(i)].get()) p->gameObject()->SetActive(i < shown_);
}
