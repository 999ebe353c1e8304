#pragma once
// Events that widgets raise (a click, a new value). Listeners run in the order they were added.
// Invoke works on a snapshot: a listener added during Invoke waits for the next one, a listener
// removed during Invoke is skipped, and a listener may destroy the widget that owns the event.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class... Args>
class UIEventBase {
public:
    UIEventBase() : state_(std::make_shared<State>()) {}
    // A copy gets the same listeners but its own list.
    UIEventBase(const UIEventBase& other) : state_(std::make_shared<State>()) { copyFrom(other); }
    UIEventBase& operator=(const UIEventBase& other) {
        if (this != &other) {
            state_ = std::make_shared<State>();
            copyFrom(other);
        }
        return *this;
    }

    // Returns an id for RemoveListener.
    int AddListener(std::function<void(Args...)> fn) {
        if (!fn) return 0;
        const int id = state_->nextId++;
        state_->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(fn), false}));
        return id;
    }
    void RemoveListener(int id) {
        auto& list = state_->entries;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->id == id) {
                list[i]->removed = true;
                list.erase(list.begin() + static_cast<long>(i));
                return;
            }
    }
    void RemoveAllListeners() {
        for (auto& e : state_->entries) e->removed = true;
        state_->entries.clear();
    }
    int listenerCount() const { return static_cast<int>(state_->entries.size()); }

    void Invoke(Args... args) {
        // The state and entries are held here so that the owner may go away inside a listener.
        const std::shared_ptr<State> keep = state_;
        const std::vector<std::shared_ptr<Entry>> snapshot = keep->entries;
        for (const auto& e : snapshot)
            if (!e->removed) e->fn(args...);
    }

private:
    struct Entry {
        int id;
        std::function<void(Args...)> fn;
        bool removed;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        int nextId = 1;
    };
    void copyFrom(const UIEventBase& other) {
        for (const auto& e : other.state_->entries)
            state_->entries.push_back(std::make_shared<Entry>(Entry{e->id, e->fn, false}));
        state_->nextId = other.state_->nextId;
    }
    std::shared_ptr<State> state_;
};

class UIEvent0 : public UIEventBase<> {};

template <class T>
class UIEvent1 : public UIEventBase<T> {};
