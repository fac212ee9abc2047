#pragma once
// The game's two scenes, its settings defaults and its operation registry, installed on an engine.

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/host.h"
#include "platform/engine/registry.h"

namespace game {

// Compiled-in placeholder defaults of every setting the game reads.
void register_settings(plat::Settings& s);

// Every operation and field the scenes bind and the scripts call (built once, shared).
const plat::Registry& registry();

// A registry that refused a name it already held is a fault of the build: each refusal goes to
// stderr and the log, and the program exits with status 1 before anything starts.
void exit_on_registry_errors(const plat::Registry& reg, plat::Log& log);

// Settings defaults, then the host set-up (settings file, store, log), then the registry (checked
// as above), the ads configuration and both scenes. The caller then loads the first scene. False,
// with nothing installed, when another run holds the data directory.
bool install(plat::Engine& e, const plat::HostOptions& opt);

// The game as a player runs it: `install`, with the log file beside the store when there is a data
// directory, and no log line, sound or trigger kept in memory over a long session.
bool install_for_player(plat::Engine& e, plat::HostOptions opt);

// The identifier of leaderboard n (1..5, in the order of kLeaderboards); empty for another n.
std::string leaderboard_id(const plat::Engine& e, int n);
// The leaderboard screen's boards, title and id, in the order it lists them.
std::vector<std::pair<std::string, std::string>> leaderboard_screen(const plat::Engine& e);

// The game's own looks, for the window: the pieces' discs and the board's squares.
plat::Looks looks();
// The game's clips and the sound the window makes for each.
std::vector<plat::ClipSound> clip_sounds();

// Scene names (settings "scenes.menu" and "scenes.game").
std::string menu_scene(const plat::Engine& e);
std::string game_scene(const plat::Engine& e);

// The window's wait before the menu while another program holds the store locked: it goes on to
// the menu once the store is read, or, at the player's word, without it.
inline constexpr const char* kStoreWaitScene = "store_wait";
// The scene a player's window starts with: the menu, or that wait while the store is locked.
std::string first_scene(const plat::Engine& e);

}  // namespace game
