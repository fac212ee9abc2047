// The wait before the menu while another program holds the store locked: nothing of the game has
// read the player's progress yet, so nothing may play. It tries the store again every half second
// and goes on to the menu once it is read; its button plays on without saving instead.
#include "platform/engine/host.h"
#include "scenes/scene_defs.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"

namespace game {

namespace {

using kit::button;
using kit::label;
using kit::panel;

class StoreWait : public plat::Behaviour {
public:
    static constexpr std::string_view kClass = "StoreWait";
    explicit StoreWait(std::string next) : Behaviour(kClass), next_(std::move(next)) {}

    void on_created() override {
        find(kPlayOnButton).add_click([this] {
            plat::play_without_store(engine());
            engine().load_scene(next_);
        });
    }
    void on_start() override { start(retry()); }

    static constexpr const char* kPlayOnButton = "store_wait_play_on";

private:
    plat::Routine retry() {
        constexpr double kRetry = std::chrono::duration<double>(plat::PrefStore::kRetry).count();
        while (!plat::retry_store(engine())) co_await plat::wait(kRetry);
        engine().load_scene(next_);
    }

    std::string next_;
};

}  // namespace

plat::SceneDef make_store_wait_scene(plat::Engine& e) {
    plat::SceneDef s;
    s.name = kStoreWaitScene;
    auto& o = s.objects;
    o.push_back(panel("store_wait_back", {0, 60, 720, 1220}));
    o.back().color = {70, 45, 30, 255};
    o.push_back(label("store_wait_title", {170, 80, 380, 110}, "暗棋", 80));
    o.back().text_color = {250, 230, 190, 255};
    o.push_back(panel("store_wait_panel", {40, 420, 640, 420}));
    o.push_back(label("store_wait_text", {70, 450, 580, 230},
                      "存檔正被其他程式使用,\n釋放後自動開始。\n不存檔遊玩, 本次進度不會保存。", 34,
                      "store_wait_panel"));
    o.push_back(button(StoreWait::kPlayOnButton, {210, 720, 300, 90}, "不存檔遊玩", "", "store_wait_panel"));
    s.behaviours.push_back(
        {"", [next = menu_scene(e)](plat::Engine&) { return std::make_unique<StoreWait>(next); }});
    return s;
}

}  // namespace game
