#pragma once
// A persistent single component of type T: the first that wakes is kept across scene loads and a
// later one destroys its own object. Instance finds or makes one when none is stored; a destroyed
// instance clears itself, so nobody reads it after it has gone.

#include <cstdlib>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include <typeinfo>

#include <cxxabi.h>

template <class T>
class GenericSingletonClass : public Component {
public:
    static T* Instance() {
        if (instance) return instance;
        for (T* existing : FindObjectsOfType<T>())
            if (!existing->isDestroying()) return instance = existing;
        GameObject* go = GameObject::Create(TypeNameForObject());
        return go->AddComponent<T>();  // its Awake stores it
    }
    static inline T* instance = nullptr;

private:
    static std::string TypeNameForObject() {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string text = status == 0 && name ? name : typeid(T).name();
        std::free(name);
        return text;
    }

protected:
    void Awake() override {
        DontDestroyOnLoad(gameObject());
        if (instance && instance != this) {
            Destroy(gameObject());
            return;
        }
        instance = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
