#pragma once
// A scene holding the game manager and the evaluators, on an empty face-up board, with the
// blackboard as the start of a computer turn leaves it (every list entry and slot 99).

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "ai/evaluators/ChessAttribute.h"
#include "ai/evaluators/Chess_Pao_MoveAtt.h"
#include "core/GP2_GM.h"
#include "core/keys.h"
#include "platform/engine/engine.h"

namespace evaltest {

constexpr int kDown = 0;  // "Chess_close" of a face-down square

struct Piece {
    int sq;
    int code;
    int face = 1;
};

class EvaluatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::SceneDef s;
        s.name = "evaluators";
        s.behaviours.push_back({"", [](plat::Engine&) { return std::make_unique<GP2_GM>(); }});
        s.behaviours.push_back({"", [](plat::Engine&) { return std::make_unique<ChessAttribute>(); }});
        s.behaviours.push_back({"", [](plat::Engine&) { return std::make_unique<Chess_Pao_MoveAtt>(); }});
        e.add_scene(std::move(s));
        ASSERT_TRUE(e.load_scene_now("evaluators"));
        gm = e.find_behaviour<GP2_GM>();
        ca = e.find_behaviour<ChessAttribute>();
        ASSERT_TRUE(gm && ca && ca->gm_ct == gm);
        reset();
    }

    // Back to the empty board and blank blackboard, side value 1; no draws scripted.
    void reset() {
        while (e.random().scripted_left() > 0) e.random().range_inclusive(0, 1000);
        e.random().clear_script_error();
        for (int n = 0; n < 32; ++n) put(n, 8);
        for (int f = 0; f < static_cast<int>(key::Family::FAMILY_NB); ++f)
            for (int k = 1; k <= 15; ++k)
                for (int i = 1; i <= 4; ++i) st().set_int(key::candidate(key::Family(f), k, i), 99);
        for (int k = 1; k <= 15; ++k) st().set_int(key::Com_AttCode(k), 99);
        for (int i = 1; i <= 10; ++i) st().set_int(key::P_Pao_baohu(i), 99);
        for (int k = 1; k <= 7; ++k)
            for (int i = 1; i <= 5; ++i) st().set_int(key::player_loc(k, i), 99);
        for (int k = 1; k <= 7; ++k)
            for (auto t : {key::PlayBack(k), key::PlayRed(k), key::ComBack(k), key::ComRed(k)})
                st().set_int(t, 0);
        st().set_int(key::Com_is_red_or_back, 1);
        e.log().clear();
    }

    plat::PrefStore& st() { return e.store(); }
    void put(int n, int code, int face = 1) {
        st().set_int(key::chessID(n), code);
        st().set_int(key::Chess_close(n), face);
    }
    void put(std::initializer_list<Piece> pieces) {
        for (const Piece& p : pieces) put(p.sq, p.code, p.face);
    }
    // Scripts the draws, then one spare value (valid for every draw's bounds) that must stay unused
    // unless the code draws more than scripted.
    void draws(std::initializer_list<int> values) {
        for (int v : values) e.random().script(v);
        e.random().script(5);
    }
    // Scripted values not drawn yet (the spare included), and no draw outside its bounds.
    size_t draws_left() {
        EXPECT_EQ(e.random().script_error(), "");
        return e.random().scripted_left();
    }
    bool logged(std::string_view text) const {
        for (const auto& l : e.log().lines())
            if (l.text == text) return true;
        return false;
    }

    plat::Engine e;
    GP2_GM* gm = nullptr;
    ChessAttribute* ca = nullptr;
};

}  // namespace evaltest
