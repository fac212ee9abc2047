#pragma once
// The game's clips by name, written once: whatever plays or stops a clip, and the table that tells
// the sound player and the window what each one is (scenes/frontend_shared.cpp), reads its name
// here.

#include <string_view>

namespace dc::clip {

inline constexpr std::string_view kMenuMusic = "BGM01";
inline constexpr std::string_view kGameMusic = "MoXu_BGM02";
inline constexpr std::string_view kButton = "BT01";
inline constexpr std::string_view kSquare = "BTChess";  // every square action: a flip, a pick, a move
inline constexpr std::string_view kGameOver = "Cheng";
inline constexpr std::string_view kScoreRoll = "Score_Roll";

}  // namespace dc::clip
