// The flip-candidate recorder and the flip-candidate rules. The type scans run the rules; each offers
// face-down squares to the recorder, which appends them to the flip-candidate list that the flip
// stage draws from after the scans.
#include "ai/actions/flip_rules.h"

#include <bit>
#include <cassert>
#include <span>
#include <string>
#include <string_view>

#include "ai/actions/flip_geometry.h"
#include "ai/actions/pick.h"
#include "ai/evaluators/ChessAttribute.h"
#include "ai/recorders/slot_list.h"
#include "core/names.h"

namespace dc {

std::string flip_rule_name(FlipRule r) {
    const std::string word(kind_word(r.kind));
    switch (r.family) {
        case FlipFamily::PlayerKill:
            return "P_" + word + "_Kill_Open";
        case FlipFamily::Kill:
            return "C_" + word + "_Kill_Open";
        case FlipFamily::Last:
            return "C_" + word + "_Last_Open";
        case FlipFamily::Help:
            return word + "_Help_Open";
    }
    return word;
}

int tking_leading_run(const plat::PrefStore& s) {
    int n = 0;
    for (plat::Key k : key::TKing_list()) {
        if (s.get_int(k) == kNone) break;
        ++n;
    }
    return n;
}

bool face_up_big_beside(const plat::PrefStore& s, int sq, Side side) {
    for (int8_t n : kNeighbours[sq])
        if (BoardView(s).up(n) && is_big_of(BoardView(s).code(n), side)) return true;
    return false;
}

bool big_beside(const plat::PrefStore& s, int sq, Side side) {
    for (int8_t n : kNeighbours[sq])
        if (is_big_of(BoardView(s).code(n), side)) return true;
    return false;
}

}  // namespace dc

namespace {

using dc::Kind;

// A piece-location key: entry `entry` of kind `kind`, the player's or the computer's.
struct LocKey {
    bool player;
    Kind kind;
    int entry = 1;
    plat::Key key() const { return player ? key::player_loc(kind, entry) : key::com_loc(kind, entry); }
};

// The piece-location keys of one kind a rule walks: entries 1..count, every entry the side has
// of the kind when count is 0.
struct LocKeys {
    bool player;
    Kind kind;
    int count = 0;
};

// Calls fn(a) once for each square a = 0..31, in increasing order, that one of the keys holds.
template <class F>
void for_each_held(const plat::PrefStore& s, LocKeys keys, F fn) {
    std::span<const plat::Key> entries = keys.player ? key::player_locs(keys.kind) : key::com_locs(keys.kind);
    if (keys.count > 0) entries = entries.first(static_cast<size_t>(keys.count));
    uint32_t held = 0;
    for (const plat::Key k : entries) {
        const int a = s.get_int(k);
        if (a >= 0 && a < dc::kSquares) held |= 1u << a;
    }
    for (int a = dc::FaceUpIndex::next(held, 0); a < dc::kSquares; a = dc::FaceUpIndex::next(held, a + 1))
        fn(a);
}

bool all_face_down(const plat::PrefStore& s, const dc::SquareList4& squares) {
    for (int8_t n : squares)
        if (!dc::BoardView(s).down(n)) return false;
    return true;
}

// ---- the revealed-or-captured guard ----

// The computer's kinds that have a trap and a last flip rule, with the text their guard logs. Both
// rules walk every piece-location entry of the computer's kind.
struct OwnRule {
    Kind kind;
    std::string_view guard_text;
};
constexpr std::array<OwnRule, dc::KIND_NB> kOwnRules = [] {
    std::array<OwnRule, dc::KIND_NB> t{};
    t[dc::Jiang] = {dc::Jiang, "將/兵=已翻開或死掉"};
    t[dc::Shi] = {dc::Shi, "將軍及士=已翻開或死掉"};
    t[dc::Xiang] = {dc::Xiang, "將/士/相=已翻開或死掉"};
    t[dc::Che] = {dc::Che, "將/士/相/車=已翻開或死掉"};
    t[dc::Ma] = {dc::Ma, "將/士/相/車/馬=已翻開或死掉"};
    return t;
}();

// Every piece of the player's kind k is face up or captured (t: the computer's tally of kind k).
bool accounted_for(const plat::PrefStore& s, Kind k, int t) {
    const auto held = [&](int entry) { return dc::is_square(s.get_int(key::player_loc(k, entry))); };
    switch (k) {
        case dc::Jiang:
            return held(1) || t == 1;
        case dc::Bing:
            // The face-up soldiers are read from the first three entries only.
            return (held(1) && held(2) && held(3) && t > 1) || (held(1) && held(2) && t > 2) ||
                   (held(1) && t > 3) || t >= 5;
        default:
            return (held(1) && held(2)) || t == 2;
    }
}

// What the guard answers for the rule's kind on the store as it stands.
dc::GuardAnswer guard_answer(const plat::PrefStore& s, const OwnRule& rule) {
    const int player = s.get_int(key::Player_is_red_or_back);
    if (player != dc::Black && player != dc::Red) return dc::GuardAnswer::Untested;
    // The kinds of the threat set, general first.
    for (unsigned kinds = dc::kThreat[rule.kind].bits(); kinds != 0; kinds &= kinds - 1) {
        const Kind k = Kind(std::countr_zero(kinds));
        const int t = s.get_int(player == dc::Black ? key::ComBack(k) : key::ComRed(k));
        if (!accounted_for(s, k, t)) return dc::GuardAnswer::Shut;
    }
    return dc::GuardAnswer::Open;
}

// True when the rule's body runs; the guard logs its text (when it tested) and `separator` then.
// The answer is the one `kept` holds for the kind, else it is found and kept there. A kept answer
// stands for a fresh one only while nothing the guard reads has changed since: Debug builds check
// it, as they check the face-up index.
bool revealed_or_captured(ChessAttribute& ca, const OwnRule& rule, std::string_view separator,
                          dc::KeptGuard* kept) {
    dc::GuardAnswer answer;
    if (kept && kept->kind == rule.kind) {
        answer = kept->answer;
        assert(answer == guard_answer(ca.store(), rule) && "the kept guard answer is stale");
    } else {
        answer = guard_answer(ca.store(), rule);
        if (kept) *kept = {rule.kind, answer};
    }
    if (answer == dc::GuardAnswer::Shut) return false;
    if (answer == dc::GuardAnswer::Open) ca.log().info(rule.guard_text);
    ca.log().info(separator);
    return true;
}

void last_rule(ChessAttribute& ca, Kind kind, dc::KeptGuard* kept) {
    const OwnRule& rule = kOwnRules[kind];
    if (!revealed_or_captured(ca, rule, "----------------------", kept)) return;
    for_each_held(ca.store(), {false, kind}, [&](int a) {
        for (int8_t n : dc::kLastOrder[a])
            if (ca.board().down(n)) ca.TKing_RC(n);
    });
}

// A trap square of the piece on a: a face-down neighbour n whose other neighbours all hold a piece.
void trap_rule(ChessAttribute& ca, Kind kind, dc::KeptGuard* kept) {
    const OwnRule& rule = kOwnRules[kind];
    if (!revealed_or_captured(ca, rule, "+++++++++++++++++++", kept)) return;
    const plat::PrefStore& s = ca.store();
    for_each_held(s, {false, kind}, [&](int a) {
        for (int8_t n : dc::kTrapOrder[a]) {
            if (!dc::BoardView(s).down(n)) continue;
            bool shut_in = true;
            for (int8_t m : dc::kNeighbours[n])
                if (m != a && dc::BoardView(s).empty(m)) shut_in = false;
            if (shut_in) ca.TKing_RC(n);
        }
    });
}

// ---- the rules that work only at the lowest rank level ----
// The level is tested before a rule's gate: both only read, and above the lowest level (most games)
// the gate need not be read at all.

bool lowest_level(const plat::PrefStore& s) {
    return s.get_int(key::P_LV_Now) <= 1;
}

// A rule's gate on entry-1 piece-location keys.
struct Gate {
    enum Test : uint8_t { Open, AllNone, AnyNone, AnySet };
    Test test = Open;
    int count = 0;
    std::array<LocKey, 4> keys{};
};

bool passes(const plat::PrefStore& s, const Gate& g) {
    int none = 0;
    for (int i = 0; i < g.count; ++i) none += s.get_int(g.keys[i].key()) == dc::kNone;
    switch (g.test) {
        case Gate::Open:
            return true;
        case Gate::AllNone:
            return none == g.count;
        case Gate::AnyNone:
            return none > 0;
        case Gate::AnySet:
            return none < g.count;
    }
    return false;
}

constexpr LocKey kPlayerCannon{true, dc::Pao};
// The computer shows no general, advisor or elephant and the player no cannon.
constexpr Gate kNoBigPieces{
    Gate::AllNone, 4, {{{false, dc::Jiang}, {false, dc::Shi}, {false, dc::Xiang}, kPlayerCannon}}};

enum class Shape : uint8_t { Diagonal, Line, DiagonalThenLine };
struct HelpRule {
    LocKeys keys;
    Gate gate;
    Shape shape;
};
constexpr std::array<HelpRule, dc::KIND_NB> kHelpRules = [] {
    std::array<HelpRule, dc::KIND_NB> t{};
    // Pao_Help_Open: while the computer lacks a recorded advisor or a recorded elephant.
    t[dc::Pao] = {
        {false, dc::Pao}, {Gate::AnyNone, 2, {{{false, dc::Shi}, {false, dc::Xiang}}}}, Shape::Diagonal};
    t[dc::Shi] = {{false, dc::Shi}, {Gate::AllNone, 1, {kPlayerCannon}}, Shape::Line};
    t[dc::Xiang] = {{false, dc::Xiang}, {Gate::AllNone, 1, {kPlayerCannon}}, Shape::Line};
    t[dc::Jiang] = {{false, dc::Jiang}, {Gate::AllNone, 1, {kPlayerCannon}}, Shape::DiagonalThenLine};
    t[dc::Che] = {{false, dc::Che}, kNoBigPieces, Shape::Diagonal};
    t[dc::Ma] = {{false, dc::Ma}, kNoBigPieces, Shape::Diagonal};
    // Bing_Help_Open: the first two soldiers only.
    t[dc::Bing] = {{false, dc::Bing, 2}, kNoBigPieces, Shape::Diagonal};
    return t;
}();

void diagonal_rule(ChessAttribute& ca, int a) {
    if (!all_face_down(ca.store(), dc::kNeighbours[a])) return;
    for (int8_t d : dc::kDiagonalOrder[a]) ca.TKing_RC(d);
}

void line_rule(ChessAttribute& ca, int a) {
    const dc::LineSteps& steps = dc::kLineSteps[a];
    for (int i = 0; i < steps.size; ++i) {
        const dc::LineStep& st = steps.dirs[i];
        if (!ca.board().down(st.s1) || !ca.board().down(st.s2)) continue;
        for (int8_t n : st.offers) ca.TKing_RC(n);
    }
}

void help_rule(ChessAttribute& ca, Kind kind) {
    const HelpRule& rule = kHelpRules[kind];
    if (!lowest_level(ca.store()) || !passes(ca.store(), rule.gate)) return;
    for_each_held(ca.store(), rule.keys, [&](int a) {
        if (rule.shape != Shape::Line) diagonal_rule(ca, a);
        if (rule.shape != Shape::Diagonal) line_rule(ca, a);
    });
}

struct PlayerRule {
    LocKeys keys;
    Gate gate;
    const dc::SquareTable* order;
    bool needs_all_face_down;  // offers a piece's neighbours only when every one is face down
    bool passes_hidden_generals;
};
constexpr std::array<PlayerRule, dc::KIND_NB> kPlayerRules = [] {
    std::array<PlayerRule, dc::KIND_NB> t{};
    t[dc::Pao] = {{true, dc::Pao}, {}, &dc::kPlayerPaoOrder, false, false};
    // P_Che_Kill_Open, P_Ma_Kill_Open: while the computer shows a cannon.
    constexpr Gate kComCannon{Gate::AnySet, 2, {{{false, dc::Pao, 1}, {false, dc::Pao, 2}}}};
    t[dc::Che] = {{true, dc::Che}, kComCannon, &dc::kPlayerCheMaOrder, true, false};
    t[dc::Ma] = {{true, dc::Ma}, kComCannon, &dc::kPlayerCheMaOrder, true, false};
    // P_Bing_Kill_Open: entries 1..4; while the player shows no cannon.
    t[dc::Bing] = {
        {true, dc::Bing, 4}, {Gate::AllNone, 1, {kPlayerCannon}}, &dc::kPlayerBingOrder, true, true};
    return t;
}();

// P_Bing_Kill_Open passes over a hidden general beside a soldier on a corner or an inner square
// (two or four neighbours); beside the edge squares every neighbour is offered.
bool passed_over(const plat::PrefStore& s, const PlayerRule& rule, int a, int n) {
    if (!rule.passes_hidden_generals || dc::kNeighbours[a].len == 3) return false;
    return dc::kind_of(dc::BoardView(s).code(n)) == dc::Jiang;
}

void player_rule(ChessAttribute& ca, Kind kind) {
    const PlayerRule& rule = kPlayerRules[kind];
    const plat::PrefStore& s = ca.store();
    if (!lowest_level(s) || !passes(s, rule.gate)) return;
    for_each_held(s, rule.keys, [&](int a) {
        if (rule.needs_all_face_down && !all_face_down(s, dc::kNeighbours[a])) return;
        for (int8_t n : (*rule.order)[a])
            if (dc::BoardView(s).down(n) && !passed_over(s, rule, a, n)) ca.TKing_RC(n);
    });
}

}  // namespace

void ChessAttribute::TKing_RC(int m) {
    if (board().up(m)) return;
    const int at = dc::slot_list_append(store(), key::TKing_list(), m, dc::WhenFull::Drop);
    if (at == 10) log().info([&] { return std::to_string(m) + "_TKing被記錄了"; });
    if (at == 0) log().info([&] { return std::to_string(m) + "_TKing20個欄位都被記錄了"; });
}

namespace {

// Whether kFlipRules holds the rule, by family and kind (the type scans ask at every rule).
constexpr auto kIsFlipRule = [] {
    std::array<std::array<bool, dc::KIND_NB>, 4> t{};
    for (const dc::FlipRule r : dc::kFlipRules) t[static_cast<size_t>(r.family)][r.kind] = true;
    return t;
}();

bool is_flip_rule(dc::FlipRule r) {
    return static_cast<size_t>(r.family) < kIsFlipRule.size() && r.kind < dc::KIND_NB &&
           kIsFlipRule[static_cast<size_t>(r.family)][r.kind];
}

}  // namespace

void dc::flip_rule(ChessAttribute& ca, FlipRule r, KeptGuard* kept) {
    if (!is_flip_rule(r)) {
        ca.log().warn("flip-candidate rule: none of kind " + std::to_string(r.kind) + " in its family");
        return;
    }
    switch (r.family) {
        case FlipFamily::PlayerKill:
            return player_rule(ca, r.kind);
        case FlipFamily::Kill:
            return trap_rule(ca, r.kind, kept);
        case FlipFamily::Last:
            return last_rule(ca, r.kind, kept);
        case FlipFamily::Help:
            return help_rule(ca, r.kind);
    }
}
