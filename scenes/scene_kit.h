#pragma once
// Building blocks of scene data: panels, labels, buttons, and click lists
// (what a button does besides its bound operation, in order: further operations, objects shown or
// hidden, as a scene editor's button events would).

#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace game::kit {

plat::ObjectDef panel(std::string name, plat::Rect r, std::string parent = {}, bool active = true);
// A modal panel (prompts, first-time notes), hidden at first: it dims the screen behind it.
plat::ObjectDef dialog(std::string name, plat::Rect r);

// The look of a control that is locked for now: darker than the live buttons, its text still
// legible (5.8:1).
inline constexpr plat::Color kLocked{96, 74, 58, 255};
inline constexpr plat::Color kLockedInk{230, 214, 190, 255};
// A text on the screen's own light backdrop that warns.
inline constexpr plat::Color kWarningInk{190, 30, 30, 255};
// A panel with a text on it (logos, indicators, notices).
plat::ObjectDef badge(std::string name, plat::Rect r, std::string text, int font_size = 32,
                      std::string parent = {}, bool active = true);
plat::ObjectDef label(std::string name, plat::Rect r, std::string text, int font_size = 32,
                      std::string parent = {}, plat::Align align = plat::Align::Center);
plat::ObjectDef button(std::string name, plat::Rect r, std::string text, std::string on_click,
                       std::string parent = {}, bool active = true);

struct ClickStep {
    enum class Kind : uint8_t { Call, Show, Hide } kind;
    std::string target;  // an operation name, or an object name
};
inline ClickStep call(std::string op) {
    return {ClickStep::Kind::Call, std::move(op)};
}
inline ClickStep show(std::string object) {
    return {ClickStep::Kind::Show, std::move(object)};
}
inline ClickStep hide(std::string object) {
    return {ClickStep::Kind::Hide, std::move(object)};
}

struct ClickList {
    std::string button;
    std::vector<ClickStep> steps;  // after the button's own operation
};

// The behaviour that adds the click lists to their buttons when the scene is created.
plat::BehaviourDef click_lists(std::vector<ClickList> lists);

}  // namespace game::kit
