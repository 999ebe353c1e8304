/*
 * Looks up a component's typeid in a cache and, on a miss, demangles and trims the name before
 * storing it.
 */
#include "platform/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "platform/core/component.h"

const std::string& TypeNameOf(const Component& component) {
    static std::map<std::type_index, std::string> names;
    const std::type_info& type = typeid(component);
    auto it = names.find(type);
    if (it != names.end()) return it->second;
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it.
    std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                       &std::free);
    std::string name = status == 0 && plain ? std::string(plain.get()) : std::string(type.name());
    // The class's own name, without the namespaces around it.
    if (name.find('<') == std::string::npos)
        if (const size_t colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    // Map nodes do not move, so the returned reference stays valid as later types are added.
    return names.emplace(type, std::move(name)).first->second;
}
