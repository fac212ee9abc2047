#pragma once
// A scene holding the game manager and the evaluators, on an empty face-up board, with the
// blackboard as the start of a computer turn leaves it (every list entry and slot 99).

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ai/driver/computer_player.h"
#include "ai/evaluators/ChessAttribute.h"
#include "ai/evaluators/Chess_Pao_MoveAtt.h"
#include "ai/evaluators/register.h"
#include "ai/recorders/register.h"
#include "core/GP2_GM.h"
#include "core/keys.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "platform/engine/registry.h"
#include "tests/support/board.h"

namespace evaltest {

using Family = key::Family;
// Keys a case sets by name, after the blank blackboard.
using Keys = std::vector<std::pair<const char*, int>>;

using testsupport::kBlack;
using testsupport::kComSide;
using testsupport::kDown;
using testsupport::kPower;
using testsupport::kRed;
using testsupport::Piece;

// Codes as the cases are written: the computer plays black (side value 1), unless a case puts it on
// red (whose pieces then name their colour).
constexpr testsupport::Colour kOwn = kBlack, kEnemy = kRed;

// One call of an evaluator, `<Kind><suffix><m>`, on a board and keys, with the draws it may take
// and the recorder calls it must make. Written with the builders below:
// at("what", kind, m, board).with(keys).draws({values}, taken).records({families}).logs(line).
struct Case {
    const char* what;
    dc::Kind kind;
    int m;
    std::vector<Piece> board;  // on the empty board; side value 1 (the computer black) unless keys say
    Keys keys = {};
    std::vector<int> values = {};
    int drawn = 0;                   // how many of the draws are taken
    std::vector<Family> calls = {};  // the recorders called, in order
    const char* line = nullptr;      // a line the evaluation writes
    const char* silent = nullptr;    // a line it must not write

    Case& with(Keys k) {
        keys = std::move(k);
        return *this;
    }
    Case& draws(std::vector<int> v, int taken) {
        values = std::move(v);
        drawn = taken;
        return *this;
    }
    Case& records(std::vector<Family> f) {
        calls = std::move(f);
        return *this;
    }
    Case& logs(const char* l) {
        line = l;
        return *this;
    }
    Case& quiet(const char* l) {
        silent = l;
        return *this;
    }
};
// The evaluator of `kind` on m, the pieces on the empty board; it draws and records nothing unless
// the case says so.
inline Case at(const char* what, dc::Kind kind, int m, std::vector<Piece> board = {}) {
    return {what, kind, m, std::move(board)};
}

class EvaluatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::SceneDef s;
        s.name = "evaluators";
        s.behaviours.push_back({"", [](plat::Engine&) { return std::make_unique<GP2_GM>(); }});
        s.behaviours.push_back(
            {"", [](plat::Engine&) { return std::make_unique<ChessAttribute>(&dc::computer_player()); }});
        s.behaviours.push_back({"", [](plat::Engine&) { return std::make_unique<Chess_Pao_MoveAtt>(); }});
        e.add_scene(std::move(s));
        game::register_recorders(reg);
        game::register_evaluators(reg);
        e.set_registry(&reg);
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
        testsupport::blank(st(), 1);
        for (int k = 1; k <= 7; ++k)
            for (auto t : {key::PlayBack(k), key::PlayRed(k), key::ComBack(k), key::ComRed(k)})
                st().set_int(t, 0);
        st().set_int(key::ATT_POWER, 0);
        st().set_int(key::P_LV_Now, 0);
        e.log().clear();
    }

    plat::PrefStore& st() { return e.store(); }
    void set(const Keys& keys) {
        for (const auto& [name, v] : keys) st().set_int(name, v);
    }
    // As the type scan before it judges the computer's first piece of `kind` on square `at`: the
    // kind's flag and its first attacker slot, which the recorders then write. Returns the slot.
    int judging(dc::Kind kind, int at) {
        for (bool GP2_GM::*f : GP2_GM::kPairFlags) gm->*f = false;
        gm->*GP2_GM::kPairFlags[dc::first_pair(kind)] = true;
        st().set_int(key::Com_AttCode(dc::first_slot(kind)), at);
        return dc::first_slot(kind);
    }
    void run_cases(const char* suffix, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // Rows of every kind share a table: the evaluator's name tells them apart.
            SCOPED_TRACE(std::string(dc::kind_word(c.kind)) + suffix + std::to_string(c.m));
            reset();
            const int slot = judging(c.kind, c.m == 0 ? 1 : c.m - 1);
            set(c.keys);
            put(c.board);
            draws(c.values);
            const std::vector<int> before = lists();
            call("ChessAttribute::" + std::string(dc::kind_word(c.kind)) + suffix + std::to_string(c.m));
            EXPECT_EQ(draws_left(), c.values.size() + 1 - c.drawn) << c.what << ": draws taken";
            expect_records(before, slot, c.m, c.calls, c.what);
            EXPECT_TRUE(!c.line || logged(c.line)) << c.what << ": no line " << c.line;
            EXPECT_FALSE(c.silent && logged(c.silent)) << c.what << ": wrote " << c.silent;
        }
    }

    // Runs an operation by its registered name.
    void call(const std::string& name) {
        std::string err;
        ASSERT_TRUE(reg.call(e, name, &err)) << err;
    }
    // The values of every candidate-list entry, family by family, slot by slot, entry by entry.
    std::vector<int> lists() {
        std::vector<int> v;
        for (int f = 0; f < static_cast<int>(Family::FAMILY_NB); ++f)
            for (int k = 1; k <= dc::kAttackerSlots; ++k)
                for (int i = 1; i <= dc::kListEntries; ++i)
                    v.push_back(st().get_int(key::candidate(Family(f), k, i)));
        return v;
    }
    // Since `before`, the call wrote m into entry 1 of `slot`'s list of each family in `calls` and
    // changed no other entry; when there are several calls, their log lines show that order.
    void expect_records(const std::vector<int>& before, int slot, int m, const std::vector<Family>& calls,
                        const std::string& what) {
        const std::vector<int> after = lists();
        size_t at = 0;
        for (int f = 0; f < static_cast<int>(Family::FAMILY_NB); ++f) {
            bool called = false;
            for (Family c : calls) called = called || c == Family(f);
            for (int k = 1; k <= dc::kAttackerSlots; ++k)
                for (int i = 1; i <= dc::kListEntries; ++i, ++at) {
                    const int want = called && k == slot && i == 1 ? m : before[at];
                    EXPECT_EQ(after[at], want) << what << ": " << key::candidate(Family(f), k, i).name();
                }
        }
        if (calls.size() < 2) return;
        at = 0;
        for (Family c : calls) {
            const std::string line = key::candidate(c, slot, 1).name() + " = " + std::to_string(m);
            const auto& lines = e.log().lines();
            while (at < lines.size() && lines[at].text != line) ++at;
            EXPECT_LT(at, lines.size()) << what << ": no \"" << line << "\" in order";
            ++at;
        }
    }
    void put(int n, int code, int face = 1) { testsupport::put(st(), {n, code, face}); }
    void put(const std::vector<Piece>& pieces) {
        for (const Piece& p : pieces) testsupport::put(st(), p);
    }
    // Scripts the draws, then one spare value (valid for every draw's bounds) that must stay unused
    // unless the code draws more than scripted.
    void draws(const std::vector<int>& values) {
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
    plat::Registry reg;
    GP2_GM* gm = nullptr;
    ChessAttribute* ca = nullptr;
};

}  // namespace evaltest
