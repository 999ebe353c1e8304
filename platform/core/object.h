#pragma once
// Base of every engine object (game objects and components): a name, an id and a life token that
// handles (Ref) watch.

#include <memory>
#include <string>

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    std::weak_ptr<const void> lifeToken() const { return life_; }
    // True from the moment Destroy was asked for until the object is gone at the end of the frame.
    bool isDestroying() const { return destroying_; }

protected:
    friend class Engine;
    void endLife() { life_.reset(); }
    bool destroying_ = false;

private:
    std::shared_ptr<const char> life_;
    int instanceId_;
};
