/*
 * Fills one registry with the operations and fields of the subsystems, each through its own
 * register function. registry() runs this once per process and refused names are reported
 * afterwards.
 */
#include "ai/actions/register.h"
#include "ai/driver/register.h"
#include "ai/evaluators/register.h"
#include "ai/judgements/register.h"
#include "ai/recorders/register.h"
#include "core/register.h"
#include "frontend/register.h"
#include "scenes/scene_defs.h"

namespace game {

void register_operations(plat::Registry& reg) {
    register_core(reg);
    register_frontend(reg);
    register_driver(reg);
    register_actions(reg);
    register_recorders(reg);
    register_evaluators(reg);
    register_judgements(reg);
}

}  // namespace game
