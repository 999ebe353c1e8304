#pragma once
// The class name of a component as written in the code ("Office", "FirstPersonLook"; without
// namespaces), so that
// tests and scripts can find objects by the type of a component. The compiler's own type names
// are mangled; this reads them back once per type.

#include <string>

class Component;

const std::string& TypeNameOf(const Component& component);
