/*
 * Finds the square buttons of the current scene, narrows them to those open to a tap, and picks
 * one or reports that no tap can lead on. The object pointers are kept per scene serial, and
 * square() and open() search again once the serial differs. The two _among_open functions read the
 * list open() last filled, so their callers run open() first.
 */
#include "app/human/random_human.h"

#include "ai/judgements/highlight.h"
#include "core/keys.h"
#include "core/names.h"

namespace human {

RandomHuman::RandomHuman(plat::Engine& e, Pick pick, Options opt) : e_(e), pick_(std::move(pick)), opt_(opt) {
    open_.reserve(dc::kSquares);
    buttons_.reserve(dc::kSquares);
    look();
}

void RandomHuman::look() {
    scene_ = e_.scene_serial();
    // The loop below overwrites every slot of squares_, null included, so no pointer from the
    // previous scene stays behind.
    buttons_.clear();
    for (int n = 0; n < dc::kSquares; ++n) {
        plat::UiObject* o = squares_[static_cast<size_t>(n)] = e_.find_quiet(dc::square_button_name(n)).get();
        if (o && o->is_button) buttons_.push_back({n, o});
    }
}

plat::UiObject* RandomHuman::square(int n) {
    if (e_.scene_serial() != scene_) look();
    return squares_[static_cast<size_t>(n)];
}

const std::vector<int>& RandomHuman::open() {
    if (e_.scene_serial() != scene_) look();
    open_.clear();
    for (const Button& b : buttons_)
        if (b.object->interactable && b.object->active()) open_.push_back(b.square);
    return open_;
}

bool RandomHuman::stuck() {
    open();
    return stuck_among_open();
}

int RandomHuman::choose() {
    open();
    return choose_among_open();
}

RandomHuman::Next RandomHuman::next() {
    open();
    if (stuck_among_open()) return {.stuck = true};
    return {.square = choose_among_open()};
}

bool RandomHuman::stuck_among_open() const {
    const plat::PrefStore& st = e_.store();
    const int own = st.get_int(key::Player_is_red_or_back);
    // The loop below would pass an empty list as stuck.
    if (open_.empty()) return false;
    for (const int n : open_)
        if (st.get_int(key::Chess_close(n)) != 1 || dc::side_of(st.get_int(key::chessID(n))) != own ||
            dc::target_squares(st, n) != 0)
            return false;
    return true;
}

int RandomHuman::choose_among_open() {
    // With a nonzero On_ATT, targets are open face-up pieces not of the player's side; with none,
    // any open square may be drawn.
    if (opt_.targets_first && e_.store().get_int(key::On_ATT) != 0) {
        const plat::PrefStore& st = e_.store();
        const int own = st.get_int(key::Player_is_red_or_back);
        targets_.clear();
        for (const int n : open_)
            if (st.get_int(key::Chess_close(n)) == 1 && dc::side_of(st.get_int(key::chessID(n))) != own)
                targets_.push_back(n);
        if (!targets_.empty()) return targets_[pick_(targets_.size())];
    }
    return open_.empty() ? -1 : open_[pick_(open_.size())];
}

bool RandomHuman::tap(int n) {
    // square() indexes without a range test, so n is checked first.
    plat::UiObject* o = n >= 0 && n < dc::kSquares ? square(n) : nullptr;
    return o && e_.click(o);
}

bool RandomHuman::surrender() {
    return e_.click("TouXiang_bt") && e_.click("Exit_bt");
}

}  // namespace human
