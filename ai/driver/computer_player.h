#pragma once
// The computer player as the game manager reaches it (core/peers.h); ChessAttribute hands it over.

#include "core/peers.h"

namespace dc {

const ComputerPlayer& computer_player();

}  // namespace dc
