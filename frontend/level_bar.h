#pragma once
// The level bar: `Lv01Bar` wraps a slider; `Plv` drives one, adding 20 at each press of Space, and
// rolls a number of its own. `TryToRead` has one handler that does nothing. No scene of the game
// holds them.

#include "platform/engine/engine.h"

class Lv01Bar : public plat::Behaviour {
public:
    static constexpr std::string_view kClass = "Lv01Bar";
    Lv01Bar() : Behaviour(kClass) {}

    plat::ObjRef slider;

    void SetMaxLv01Bar(int lv01bar);  // the slider's maximum and its value
    void SetLv01Bar(int lv01bar);
};

class Plv : public plat::Behaviour {
public:
    static constexpr std::string_view kClass = "Plv";
    Plv() : Behaviour(kClass) {}

    int PlayScoreNow = 0;
    int currenLv01Bar = 0;
    Lv01Bar* lv01Bar = nullptr;
    float animationTime = 1.5f;
    float desiredNumber = 0, initialNumber = 0, currentNumber = 0;

    void on_start() override { currenLv01Bar = PlayScoreNow; }
    void on_update() override;

    void playlv01score(int score);
    void SetNumber(float value);
    void AddToNumber(float value);
};

class TryToRead : public plat::Behaviour {
public:
    static constexpr std::string_view kClass = "TryToRead";
    TryToRead() : Behaviour(kClass) {}

    void BackOne() {}
};
