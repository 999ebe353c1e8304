#pragma once
// Bystanders that look different each time they appear: a person shows one of its bodies at
// random, and a crowd shows a random head-count of its people.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Animator;

class RandomPeople : public Component {
public:
    // Index 0 is the figure's own default body and is never picked; bodies above 10 are women's.
    static constexpr int kFirstWomanBody = 11;

    std::vector<Ref<GameObject>> bodys;
    bool isWoman = false;
    bool enableRandom = true;
    Ref<Animator> anim;

    void RandomOpen();
    int shownBody() const { return shown_; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    int shown_ = -1;
};

class RandomPeopleGroup : public Component {
public:
    int min = 0, max = 0;
    std::vector<Ref<RandomPeople>> peoples;

    void UpdateGroup();
    int shownCount() const { return shown_; }

protected:
    void OnEnable() override { UpdateGroup(); }

private:
    int shown_ = 0;
};
