// The escape evaluators: one routine for the seven kinds, each kind's guard set and corner rule in a
// row of kEscape and the members that record differently as rows of kEscapeMembers.
#include <array>
#include <string>

#include "ai/evaluators/ChessAttribute.h"
#include "ai/evaluators/record.h"
#include "ai/evaluators/rules.h"
#include "core/GP2_GM.h"

namespace {

using dc::Kind;
using dc::KindSet;
using dc::Side;

// What the corner escape rule asks of the corner's other neighbour, once one neighbour holds the
// kind's own code.
enum class CornerCondition : uint8_t {
    None,         // nothing
    NotFaceDown,  // "Chess_close" is not 0
    Empty,        // code 8
};

// How the computer's threatened piece of one kind judges the empty square m. A safe square is an
// escape (at a corner only by the corner escape rule); an unsafe one is a move into danger, and an
// escape as well when a face-up own piece of the guard set stands next to it.
struct EscapeRules {
    Kind kind = dc::NoKind;
    KindSet guard;
    CornerCondition corner = CornerCondition::NotFaceDown;
    bool corner_two_move = true;  // a corner taken by the corner rule is an end-game move as well
    bool safe_two_move = false;   // any other safe square is an end-game move as well
    bool purge_first = false;     // runs the cannon capture purge, then judges only an empty m
};

constexpr std::array<EscapeRules, dc::KIND_NB> kEscape = {{
    {},
    {.kind = dc::Jiang, .guard = dc::kinds(dc::Shi, dc::Ma), .corner = CornerCondition::None},
    {.kind = dc::Shi, .guard = {dc::Jiang}},
    {.kind = dc::Xiang, .guard = dc::kinds(dc::Jiang, dc::Shi), .corner = CornerCondition::Empty},
    {.kind = dc::Che, .guard = dc::kinds(dc::Jiang, dc::Xiang)},
    {.kind = dc::Ma, .guard = dc::kinds(dc::Jiang, dc::Che)},
    {.kind = dc::Pao,
     .guard = dc::kinds(dc::Jiang, dc::Ma),
     .corner = CornerCondition::None,
     .safe_two_move = true,
     .purge_first = true},
    {.kind = dc::Bing, .guard = dc::kinds(dc::Jiang, dc::Ma)},
}};

// Jiang_Run_0: the corner is an escape only, never an end-game move.
constexpr EscapeRules kJiangRun0 = [] {
    EscapeRules r = kEscape[dc::Jiang];
    r.corner_two_move = false;
    return r;
}();

constexpr dc::MemberRow<EscapeRules> kEscapeMembers[] = {
    {dc::Jiang, 0, &kJiangRun0},
};

constexpr auto kEscapeTable = dc::member_table(kEscape, kEscapeMembers);

bool corner_condition(const plat::PrefStore& st, CornerCondition c, int n) {
    switch (c) {
        case CornerCondition::None:
            return true;
        case CornerCondition::NotFaceDown:
            return !dc::BoardView(st).down(n);
        case CornerCondition::Empty:
            return dc::BoardView(st).code(n) == dc::kEmpty;
    }
    return false;
}

// The corner escape rule: the first of the corner's neighbours (lower first) that holds the kind's
// own code, face up or down, decides; the other must meet the kind's condition.
bool corner_escape(const plat::PrefStore& st, const EscapeRules& r, int m, Side com) {
    const dc::CornerPair p = dc::corner_pair(m);
    const int own = dc::code_of(com, r.kind);
    const dc::BoardView board(st);
    const int other = board.code(p.lo) == own ? p.hi : board.code(p.hi) == own ? p.lo : -1;
    return other >= 0 && corner_condition(st, r.corner, other);
}

void evaluate_escape(ChessAttribute& ca, Kind kind, int m) {
    if (kind < dc::Jiang || kind > dc::Bing || m < 0 || m >= dc::kSquares) {
        ca.log().warn("escape evaluator: no kind " + std::to_string(kind) + " or square " +
                      std::to_string(m));
        return;
    }
    const EscapeRules& r = *kEscapeTable[kind][m];
    const plat::PrefStore& st = ca.store();
    if (r.purge_first) {
        ca.CK_Run_Att_Pao();
        if (dc::BoardView(st).code(m) != dc::kEmpty) return;
    }
    const Side com = dc::com_side(st);
    if (com == dc::NoSide) return;

    if (!dc::landing_safe(ca.face_up(), ca.covered(), m, com, kind)) {
        dc::record(ca, key::Family::GoDie, m);
        if (dc::next_to(ca.face_up(), m, com, r.guard)) dc::record(ca, key::Family::Run, m);
        return;
    }
    if (!dc::is_corner(m)) {
        dc::record(ca, key::Family::Run, m);
        if (r.safe_two_move) dc::record(ca, key::Family::TwoMove, m);
        return;
    }
    if (!corner_escape(st, r, m, com)) return;
    dc::record(ca, key::Family::Run, m);
    if (r.corner_two_move) dc::record(ca, key::Family::TwoMove, m);
}

}  // namespace

void ChessAttribute::Run(dc::Kind kind, int m) {
    if (gm_ct) evaluate_escape(*this, kind, m);
}
