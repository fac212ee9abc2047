#pragma once
// Square judgements run on a store, with every call they make recorded by its member name
// ("Shi_Att_1", "RunKill_RC_Ma_9", "Kill_Att_4", "Com_Can_Att3", "chess05" for a button made
// clickable, "log:<text>"). A case is written for the red piece's member JM_<n>_Back (kOwn codes
// 9..15, the computer on side 2) and runs as written and colour-mirrored as JM_<n>_Red: every code
// swapped, the side values swapped, the same calls expected. A member whose two colours follow
// different plans is run only in the colour its case names.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ai/judgements/judgement.h"
#include "core/keys.h"
#include "core/names.h"
#include "platform/store/pref_store.h"
#include "tests/support/board.h"

namespace jmtest {

using dc::Kind;

// Codes as JM_<n>_Back sees them: the computer plays red.
constexpr testsupport::Colour kOwn = testsupport::kRed, kEnemy = testsupport::kBlack;
using testsupport::blank;
using testsupport::kBan;
using testsupport::kComSide;
using testsupport::kDown;
using testsupport::kEmpty;
using testsupport::kPaoKill1;
using testsupport::kPaoKill2;
using testsupport::kPaoKill3;
using testsupport::kPaoKill4;
using testsupport::kPlayerCannon1;
using testsupport::kPlayerCannon2;
using testsupport::Piece;
using Keys = std::vector<std::pair<std::string, int>>;

// When the judgement makes call `call`, key `key` takes `value` (what that evaluator would record).
struct Effect {
    std::string call;
    std::string key;
    int value;
};

// Both: as written and mirrored, for a member whose colours share one plan. BothAnyway: the same on
// a member whose colours differ where the case does not look. BackOnly, RedOnly: one of them.
enum class Colours { Both, BothAnyway, BackOnly, RedOnly };

struct Case {
    std::string what;
    int n;
    std::vector<Piece> board;
    Keys keys = {};
    std::vector<std::string> calls = {};
    int com_on_att = dc::kNone;  // "ComOnAtt" afterwards
    std::vector<Effect> effects = {};
    bool player_turn = false;  // PlayerStatus
    bool f_kill = false;
    Colours colours = Colours::Both;

    // The builders of a case: jm("what", n, board).set(keys).expect(calls).on_att(t) ...
    Case& set(Keys k) {
        keys = std::move(k);
        return *this;
    }
    Case& expect(std::vector<std::string> c) {
        calls = std::move(c);
        return *this;
    }
    Case& on_att(int target) {
        com_on_att = target;
        return *this;
    }
    Case& effect(Effect e) {
        effects.push_back(std::move(e));
        return *this;
    }
    Case& on_players_turn() {
        player_turn = true;
        return *this;
    }
    Case& after_an_action() {
        f_kill = true;
        return *this;
    }
    Case& only(Colours c) {
        colours = c;
        return *this;
    }
};

// JM_<n>_Back on the pieces placed on the blank board, on the computer's turn: as written and
// mirrored, no keys, no calls expected and "ComOnAtt" left 99 unless the builders say otherwise.
inline Case jm(std::string what, int n, std::vector<Piece> board = {}) {
    return {std::move(what), n, std::move(board)};
}

constexpr int mirror(int code) {
    return code >= 1 && code <= 7 ? code + 8 : code >= 9 && code <= 15 ? code - 8 : code;
}
constexpr int mirror_side(int side) {
    return side == 1 ? 2 : side == 2 ? 1 : side;
}

class RecordingPort final : public dc::jm::Port {
public:
    plat::PrefStore& store() override { return st; }
    bool player_status() const override { return player_turn; }
    bool f_kill() const override { return killed; }
    void set_f_kill() override {
        killed = true;
        add("F_Kill");
    }
    void log(std::string_view line) override { add("log:" + std::string(line)); }
    void log(plat::MakeLine make) override { log(make()); }
    void enable(int m) override { add(dc::square_button_name(m)); }
    void att(Kind k, int m) override { add(word(k) + "_Att_" + std::to_string(m)); }
    void move(Kind k, int m) override { add(word(k) + "_Move_" + std::to_string(m)); }
    void run_kill(Kind k, int m) override { add("RunKill_RC_" + word(k) + "_" + std::to_string(m)); }
    void pao_run(int m) override { add("Pao_Run_" + std::to_string(m)); }
    void p_can_att_rc(int t) override { add("P_Can_Att_RC_" + std::to_string(t)); }
    void p_can_pt_rc(int t) override { add("P_Can_PT_RC_" + std::to_string(t)); }
    void can_att_rc(int t) override { add("Can_Att_RC_" + std::to_string(t)); }
    void kill_att(int m) override { add("Kill_Att_" + std::to_string(m)); }
    void com_can_att(int s) override { add("Com_Can_Att" + std::to_string(s)); }
    void com_on_bet() override { add("Com_ON_Bet"); }

    static std::string word(Kind k) { return std::string(dc::kind_word(k)); }

    plat::PrefStore st;
    bool player_turn = false;
    bool killed = false;
    std::vector<std::string> trace;
    std::vector<Effect> effects;

private:
    void add(std::string call) {
        for (const Effect& e : effects)
            if (e.call == call) st.set_int(e.key, e.value);
        trace.push_back(std::move(call));
    }
};

// True when the member's two colours follow the same plan for the section of the piece on n.
inline bool symmetric(int n, int code) {
    const Kind k = dc::kind_of(code);
    return k == dc::NoKind ||
           dc::jm::plan_of(n, dc::Red).section[k] == dc::jm::plan_of(n, dc::Black).section[k];
}

// The calls of the case in one colour, and "ComOnAtt" afterwards; `mirrored` turns it into the
// JM_<n>_Red case.
inline std::vector<std::string> trace_of(const Case& c, bool mirrored, int* com_on_att = nullptr) {
    RecordingPort p;
    blank(p.st, mirrored ? 1 : 2);
    for (const Piece& pc : c.board) {
        p.st.set_int(key::chessID(pc.sq), mirrored ? mirror(pc.code) : pc.code);
        p.st.set_int(key::Chess_close(pc.sq), pc.face);
    }
    for (const auto& [name, v] : c.keys) {
        const bool side = name == kComSide || name == "Player_is_red_or_back";
        p.st.set_int(name, mirrored && side ? mirror_side(v) : v);
    }
    p.player_turn = c.player_turn;
    p.killed = c.f_kill;
    p.effects = c.effects;
    if (mirrored)
        dc::jm::judge<dc::Black>(p, c.n);
    else
        dc::jm::judge<dc::Red>(p, c.n);
    if (com_on_att) *com_on_att = p.st.get_int(key::ComOnAtt);
    return p.trace;
}

inline void run_one(const Case& c, bool mirrored) {
    SCOPED_TRACE("JM_" + std::to_string(c.n) + (mirrored ? "_Red: " : "_Back: ") + c.what);
    int com_on_att = 0;
    EXPECT_EQ(trace_of(c, mirrored, &com_on_att), c.calls);
    EXPECT_EQ(com_on_att, c.com_on_att);
}

inline void run_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        int code = kEmpty;
        for (const Piece& pc : c.board)
            if (pc.sq == c.n) code = pc.code;
        if (c.colours == Colours::Both && !symmetric(c.n, code)) {
            ADD_FAILURE() << c.what << ": the two colours of JM_" << c.n << " differ; name the colour";
            continue;
        }
        if (c.colours != Colours::RedOnly) run_one(c, false);
        if (c.colours != Colours::BackOnly) run_one(c, true);
    }
}

// Every case in colour `only` alone: a table of one colour's members whose twins are another table's.
inline void run_cases(Colours only, std::vector<Case> cases) {
    for (Case& c : cases) c.colours = only;
    run_cases(cases);
}

using Calls = std::vector<std::string>;

inline Calls operator+(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The keys of a case with more of them.
inline Keys with(Keys keys, const Keys& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// `stem` and each square: each("Pao_Run_", {1, 4}) is "Pao_Run_1", "Pao_Run_4".
inline Calls each(const std::string& stem, std::initializer_list<int> squares) {
    Calls c;
    for (int m : squares) c.push_back(stem + std::to_string(m));
    return c;
}
// The option scan of `kind` ("Shi"): every capture evaluator, then every move test.
inline Calls option(const std::string& kind, std::initializer_list<int> squares) {
    return each(kind + "_Att_", squares) + each(kind + "_Move_", squares);
}
// The capture evaluator and the move test of each square in turn.
inline Calls pairs(const std::string& kind, std::initializer_list<int> squares) {
    Calls c;
    for (int m : squares)
        c = c + Calls{kind + "_Att_" + std::to_string(m), kind + "_Move_" + std::to_string(m)};
    return c;
}
// The escape scan: the kind's destination dispatchers.
inline Calls scan(const std::string& kind, std::initializer_list<int> squares) {
    return each("RunKill_RC_" + kind + "_", squares);
}

// The enemy cannon reach at square `t`, its number as the log line writes it ("3", "03"): a
// capture target, or a covered square.
inline Calls reach_target(const std::string& t) {
    return {"log:敵人炮可攻擊的位子" + t, "P_Can_Att_RC_" + std::to_string(std::stoi(t))};
}
inline Calls reach_cover(const std::string& t) {
    return {"log:敵人炮在++保護++這個位子上的棋=" + t, "P_Can_PT_RC_" + std::to_string(std::stoi(t))};
}

// The forced action's calls: F_Kill, its log line, the two clicks.
inline Calls forced(int slot, const std::string& log = std::string(dc::jm::kForcedLog)) {
    return {"F_Kill", "log:" + log, "Com_Can_Att" + std::to_string(slot), "Com_ON_Bet"};
}

// The immediate capture onto m.
inline Calls kill(int m) {
    return {"Kill_Att_" + std::to_string(m)};
}

// The player's cannon covering each square: its log line and the cover-list recorder.
inline Calls covers(std::initializer_list<int> squares) {
    Calls c;
    for (int t : squares) c = c + reach_cover(std::to_string(t));
    return c;
}
// The player's cannon aiming at t: its log line and the target-list recorder.
inline Calls target(int t) {
    return reach_target(std::to_string(t));
}

}  // namespace jmtest
