/*
 * Drives a slider and a rolling number that do not affect each other: a score step reaches the
 * slider at once, the number moves frame by frame.
 */
#include "frontend/level_bar.h"

#include "frontend/number_roll.h"

void Lv01Bar::SetMaxLv01Bar(int lv01bar) {
    if (plat::UiObject* o = slider.get()) o->slider_max = static_cast<float>(lv01bar);
    slider.set_slider(static_cast<float>(lv01bar));
}

void Lv01Bar::SetLv01Bar(int lv01bar) {
    slider.set_slider(static_cast<float>(lv01bar));
}

void Plv::on_update() {
    // The rate is a share of the whole distance: at 1.5, a roll from 0 to 30 gains 45 a second.
    fe::roll_towards(currentNumber, initialNumber, desiredNumber, animationTime,
                     static_cast<float>(engine().delta_time()));
    if (engine().key_down(plat::KeyCode::Space)) playlv01score(20);
}

void Plv::playlv01score(int score) {
    currenLv01Bar += score;
    if (lv01Bar) lv01Bar->SetLv01Bar(currenLv01Bar);
}

void Plv::SetNumber(float value) {
    fe::roll_to(initialNumber, desiredNumber, currentNumber, value);
}

void Plv::AddToNumber(float value) {
    fe::roll_by(initialNumber, desiredNumber, currentNumber, value);
}
