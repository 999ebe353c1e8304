#pragma once
// One of the ad controller's events: an ordered list of parameterless listeners. Adding and
// removing swap in a new list with a compare-and-swap, retried until it holds, so listeners added
// from different threads at once are all kept; raising calls a snapshot of the list, in the order
// the listeners were added. A listener is known by its owner and its name: adding the same one
// twice makes two calls, removing it once takes one away (the latest).

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AdEvent {
public:
    void Add(const void* owner, std::string name, std::function<void()> fn);
    void Remove(const void* owner, const std::string& name);
    void Raise() const;
    std::size_t count() const;
    void Clear();

private:
    struct Listener {
        const void* owner;
        std::string name;
        std::function<void()> fn;
    };
    using List = std::vector<Listener>;
    std::atomic<std::shared_ptr<const List>> list_{std::make_shared<const List>()};
};
