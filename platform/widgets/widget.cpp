#include "platform/widgets/widget.h"

Canvas::Canvas() { All().Add(this, registrySlot_); }

Canvas::~Canvas() { All().Remove(registrySlot_); }

ComponentRegistry<Canvas>& Canvas::All() {
    // Never freed: components still alive at exit leave it after other statics are gone.
    static auto* registry = new ComponentRegistry<Canvas>;
    return *registry;
}
