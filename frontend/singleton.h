#pragma once
// Behaviours that keep one live instance per engine: the first one created takes the class-wide
// slot and survives scene loads with its object; a later copy destroys itself when it is created.

#include "platform/engine/engine.h"

namespace fe {

// True when `self` is (now) the live instance; false when it is a copy, which is then destroyed.
template <class T>
bool claim_single(T& self) {
    plat::Engine& e = self.engine();
    if (T* live = e.template instance<T>(); live && live != &self && live->alive()) {
        self.destroy();
        return false;
    }
    e.set_instance(&self);
    self.keep_across_scenes();
    return true;
}

}  // namespace fe
