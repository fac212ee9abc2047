/*
 * Prepares an engine to run the game and answers which scene, leaderboard or setting applies.
 * install() writes the setting defaults, lets the host set-up run, then hands over the registry,
 * looks, sounds, ad configuration and scenes. The registry and the prepared scenes are built once
 * and shared between engines, so they must not depend on one engine's state.
 */
#include "scenes/scenes.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include "frontend/AdsCanSkip.h"
#include "frontend/Leaderboards.h"
#include "frontend/RewardedAdsButton.h"
#include "frontend/door.h"
#include "scenes/frontend_shared.h"
#include "scenes/scene_defs.h"

namespace game {

namespace {
// How long an ad's showing lasts, in seconds: its setting and its value without one.
constexpr std::string_view kAdsCountdownSetting = "ads.countdown";
constexpr double kAdsCountdown = 5;
}  // namespace

void register_settings(plat::Settings& s) {
    s.set_choice("scenes.menu", "menu", {"menu", "game"});
    s.set_choice("scenes.game", "game", {"menu", "game"});
    s.set_number(std::string(kTransitionTimeSetting), fe::kTransitionTime, 0, 30);
    s.set_default("ads.game_id", "0000000");
    s.set_number(std::string(kAdsCountdownSetting), kAdsCountdown, 0, 60);
    s.set_default("gameservices.app_id", "000000000000");
    s.set_default("store.link", "https://example.invalid/darkchess");
    register_leaderboard_settings(s);
}

// n counts from 1 and the array from 0, so n = 1 reads kLeaderboards[0]. The range is tested
// before the cast, so 0 or a negative n gives an empty string and never turns into a huge index.
std::string leaderboard_id(const plat::Engine& e, int n) {
    return n >= 1 && n <= static_cast<int>(kLeaderboards.size())
               ? leaderboard_id(e.settings(), kLeaderboards[static_cast<size_t>(n - 1)])
               : std::string();
}

std::vector<std::pair<std::string, std::string>> leaderboard_screen(const plat::Engine& e) {
    std::vector<std::pair<std::string, std::string>> boards;
    for (const Leaderboard* b : leaderboards_on_screen())
        boards.emplace_back(std::string(b->title), leaderboard_id(e.settings(), *b));
    return boards;
}

const plat::Registry& registry() {
    // Initialised on the first call, which C++ makes safe between threads. The address stays the
    // same afterwards, so engines and prepared scenes can hold it.
    static const plat::Registry r = [] {
        plat::Registry reg;
        reg.set_default_class("GP2_GM");
        register_operations(reg);
        return reg;
    }();
    return r;
}

void exit_on_registry_errors(const plat::Registry& reg, plat::Log& log) {
    if (reg.errors().empty()) return;
    // All refusals are written before the exit, so one run shows the whole list. std::exit does
    // not unwind the stack: the callers' locals are not destroyed.
    for (const std::string& err : reg.errors()) {
        log.error("registry: " + err);
        std::fprintf(stderr, "darkchess: registry: %s\n", err.c_str());
    }
    std::exit(EXIT_FAILURE);
}

namespace {

// A scene's definition depends on nothing but its name (a setting): each is made once per process
// and name, and every engine shares it.
std::shared_ptr<const plat::PreparedScene> shared_scene(plat::SceneDef (*make)(plat::Engine&),
                                                        plat::Engine& e, const std::string& name) {
    static std::mutex mu;
    static std::map<std::pair<plat::SceneDef (*)(plat::Engine&), std::string>,
                    std::shared_ptr<const plat::PreparedScene>>
        made;
    // Held while `make` runs, so two engines installed at once build a scene only once. A maker
    // must not call back into this function, as the mutex is not recursive.
    std::lock_guard lock(mu);
    // A new key gets a null slot, which the next line fills through the reference. The maker is
    // part of the key because the menu and the store wait are both requested under the menu's
    // name.
    std::shared_ptr<const plat::PreparedScene>& scene = made[{make, name}];
    if (!scene) scene = std::make_shared<const plat::PreparedScene>(make(e), &registry());
    return scene;
}

}  // namespace

bool install(plat::Engine& e, const plat::HostOptions& opt) {
    register_settings(e.settings());
    // On failure, only the setting defaults above have been written by this function itself.
    if (!plat::setup_engine(e, opt)) return false;
    exit_on_registry_errors(registry(), e.log());
    e.set_registry(&registry());
    e.set_looks(looks());
    e.audio().set_sounds(clip_sounds());
    // The stand-in's showings: only the placement between games can be skipped.
    e.ads().set_skippable(AdsCanSkip::kPlacement, true);
    e.ads().set_title(AdsCanSkip::kPlacement, AdsCanSkip::kTitle);
    e.ads().set_title(RewardedAdsButton::kPlacement, RewardedAdsButton::kTitle);
    // Read after the host set-up, so that a configured value is seen.
    e.ads().set_duration(e.settings().get_double(kAdsCountdownSetting, kAdsCountdown));
    e.add_scene(shared_scene(make_menu_scene, e, menu_scene(e)));
    e.add_scene(shared_scene(make_game_scene, e, game_scene(e)));
    e.add_scene(shared_scene(make_store_wait_scene, e, menu_scene(e)));
    return true;
}

bool install_for_player(plat::Engine& e, plat::HostOptions opt) {
    e.set_keep_events(false);
    // opt is a copy, so the caller's options stay as they were. Without a data directory this also
    // clears a log_file the caller had set.
    opt.log_file = opt.data_dir.has_value();
    return install(e, opt);
}

std::string menu_scene(const plat::Engine& e) {
    return e.settings().get("scenes.menu");
}
std::string game_scene(const plat::Engine& e) {
    return e.settings().get("scenes.game");
}
// Ask after install(), whose host set-up prepares the store and the settings.
std::string first_scene(const plat::Engine& e) {
    return e.store().locked() ? kStoreWaitScene : menu_scene(e);
}

}  // namespace game
