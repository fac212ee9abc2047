#pragma once
// The board lines whose judgements are built, one table file each.

#include "ai/judgements/plan.h"

namespace dc::jm {

extern const LinePlans kLine1;  // squares 4..7 (line1.cpp)

}  // namespace dc::jm
