#pragma once
// The computer player as the game manager reaches it (core/peers.h). The scene gives it to the
// ChessAttribute it makes, which hands it over with the evaluators.

#include "core/peers.h"

namespace dc {

const ComputerPlayer& computer_player();

}  // namespace dc
