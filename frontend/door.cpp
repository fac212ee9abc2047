/*
 * Runs a transition as a coroutine; `busy` is held by reference, so it must outlive the wait.
 */
#include "frontend/door.h"

namespace fe {

plat::Routine through_door(plat::ObjRef door, double seconds, bool& busy, std::function<void()> then) {
    if (busy) co_return;
    busy = true;
    door.trigger(kDoorTrigger);
    co_await plat::wait(seconds);
    if (then) then();
    busy = false;
}

}  // namespace fe
