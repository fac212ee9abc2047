/*
 * Builds the object definitions that scenes are laid out from, and turns click lists into button
 * handlers. The small builders only fill in plain data, with panel as the base that dialog and
 * badge alter. click_lists wraps the lists in a behaviour definition; once created in a scene,
 * that behaviour finds the buttons and adds one handler per step, in list order.
 */
#include "scenes/scene_kit.h"

#include "platform/engine/registry.h"

namespace game::kit {

plat::ObjectDef panel(std::string name, plat::Rect r, std::string parent, bool active) {
    // Designated initializers must follow the declaration order of ObjectDef's fields, here and in
    // the builders below.
    return {.name = std::move(name),
            .parent = std::move(parent),
            .rect = r,
            .style = plat::Style::Panel,
            .active = active};
}

plat::ObjectDef dialog(std::string name, plat::Rect r) {
    plat::ObjectDef d = panel(std::move(name), r, {}, false);
    d.style = plat::Style::Dialog;
    return d;
}

plat::ObjectDef badge(std::string name, plat::Rect r, std::string text, int font_size, std::string parent,
                      bool active) {
    plat::ObjectDef d = panel(std::move(name), r, std::move(parent), active);
    d.text = true;
    d.text_value = std::move(text);
    d.font_size = font_size;
    return d;
}

// Takes no active flag: a caller that wants a hidden label clears `active` on the result, as the
// menu does for unsaved_note.
plat::ObjectDef label(std::string name, plat::Rect r, std::string text, int font_size, std::string parent,
                      plat::Align align) {
    return {.name = std::move(name),
            .parent = std::move(parent),
            .rect = r,
            .text = true,
            .text_value = std::move(text),
            .font_size = font_size,
            .align = align};
}

// An empty on_click binds no operation; the button's work, if any, then comes from a click list,
// as with htp_bt in the menu.
plat::ObjectDef button(std::string name, plat::Rect r, std::string text, std::string on_click,
                       std::string parent, bool active) {
    return {.name = std::move(name),
            .parent = std::move(parent),
            .rect = r,
            .style = plat::Style::Button,
            .active = active,
            .button = true,
            .on_click = std::move(on_click),
            .text = true,
            .text_value = std::move(text)};
}

namespace {

class ClickLists : public plat::Behaviour {
public:
    static constexpr std::string_view kClass = "ClickLists";
    explicit ClickLists(std::shared_ptr<const std::vector<ClickList>> lists)
        : Behaviour(kClass), lists_(std::move(lists)) {}

    void on_created() override {
        plat::Engine* e = &engine();
        for (const ClickList& l : *lists_) {
            const plat::ObjRef b = find(l.button);
            for (const ClickStep& s : l.steps) {
                if (s.kind != ClickStep::Kind::Call) {
                    // The target is looked up now, not at the click. The handler copies it and the
                    // flag, because both locals are gone by the time it runs.
                    const plat::ObjRef o = find(s.target);
                    const bool on = s.kind == ClickStep::Kind::Show;
                    b.add_click([o, on] { o.set_active(on); });
                    continue;
                }
                // Resolved once, as a button's own operation is; a name that does not resolve is
                // reported at each click.
                const plat::Registry* reg = e->registry();
                // The pointer found here is used again at each click, so the engine must keep this
                // registry as long as the buttons can be clicked; install() gives it one that
                // lives for the whole process.
                if (const plat::Registry::Op* op = reg ? reg->find(s.target) : nullptr) {
                    b.add_click([e, op] {
                        std::string err;
                        if (!e->registry()->call(*e, *op, &err)) e->log().error("click on a button: " + err);
                    });
                    continue;
                }
                // The handler owns a copy of the name. Without a registry the call is skipped, err
                // stays empty and the log gets "no operation registry".
                b.add_click([e, op = s.target] {
                    std::string err;
                    if (!e->registry() || !e->registry()->call(*e, op, &err))
                        e->log().error("click on a button: " + (err.empty() ? "no operation registry" : err));
                });
            }
        }
    }

private:
    std::shared_ptr<const std::vector<ClickList>> lists_;
};

}  // namespace

plat::BehaviourDef click_lists(std::vector<ClickList> lists) {
    // Every load of the scene reads the same lists.
    auto shared = std::make_shared<const std::vector<ClickList>>(std::move(lists));
    // The factory holds a share of the lists, so they outlive this call.
    return {"", [shared](plat::Engine&) { return std::make_unique<ClickLists>(shared); }};
}

}  // namespace game::kit
