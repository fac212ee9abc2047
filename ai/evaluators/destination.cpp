// The destination evaluators: for a square m next to one of the computer's face-up pieces, whether a
// one-square move there loses the piece (GoDie), closes in on prey (Move) or is an end-game move
// (TwoMove). One generic test drives the general, elephant, chariot, horse and soldier from their
// kind rows; the advisor adds its cannon rule, the cannon hands a safe m to its approach test.
#include <array>
#include <string>

#include "ai/evaluators/ChessAttribute.h"
#include "ai/evaluators/Chess_Pao_MoveAtt.h"
#include "ai/evaluators/destination_geometry.h"
#include "ai/evaluators/record.h"
#include "ai/evaluators/rules.h"
#include "core/GP2_GM.h"
#include "core/names.h"

namespace {

using dc::Kind;
using dc::KindSet;
using dc::Side;
using dc::SquareClass;

enum class Variant : uint8_t { Generic, Advisor, Cannon };

struct KindRow {
    Variant variant = Variant::Generic;
    const char* word = "";      // the piece's character in its ban line
    KindSet approach;           // enemies whose face-up piece on the watch list gives Move
    KindSet blocking;           // enemies whose face-up piece on an interior m's diagonal gives TwoMove
    KindSet guards;             // advisor: own pieces that close a diagonal
    bool soldier_rule = false;  // elephant: a soldier beside m is prey at the squares of its table
};

// Threat sets come from the capture table (dc::kThreat); the rest is each kind's own.
constexpr std::array<KindRow, dc::KIND_NB> kRows = {{
    {},
    {.word = "將",
     .approach = KindSet::range(dc::Shi, dc::Pao),
     .blocking = KindSet::range(dc::Jiang, dc::Pao)},
    {.variant = Variant::Advisor,
     .word = "士",
     .approach = KindSet::range(dc::Xiang, dc::Pao),
     .blocking = KindSet::range(dc::Shi, dc::Bing),
     .guards = KindSet::range(dc::Che, dc::Bing)},
    {.word = "相",
     .approach = KindSet::range(dc::Che, dc::Pao),
     .blocking = KindSet::range(dc::Xiang, dc::Bing),
     .soldier_rule = true},
    {.word = "車",
     .approach = KindSet::range(dc::Ma, dc::Bing),
     .blocking = KindSet::range(dc::Che, dc::Bing)},
    {.word = "馬",
     .approach = KindSet::range(dc::Pao, dc::Bing),
     .blocking = KindSet::range(dc::Ma, dc::Bing)},
    {.variant = Variant::Cannon, .word = "炮"},
    {.word = "兵", .approach = KindSet{dc::Jiang}, .blocking = KindSet{dc::Jiang}},
}};

// Xiang_Move: the squares at which a face-up enemy soldier on any neighbour of m also gives the
// Move verdict, by the computer's side.
struct SoldierRuleRow {
    int8_t m;
    bool black, red;
};
constexpr std::array<SoldierRuleRow, 9> kXiangSoldierRule = {{
    {9, false, true},  // Xiang_Move_9: only when the computer plays red
    {10, true, true},
    {14, true, true},
    {17, true, true},
    {18, true, true},
    {21, true, true},
    {22, true, true},
    {25, true, true},
    {26, true, true},
}};

// The rows by square: [m][0] when the computer plays black, [m][1] when red.
constexpr auto kXiangSoldierAt = [] {
    std::array<std::array<bool, 2>, dc::kSquares> t{};
    for (const SoldierRuleRow& row : kXiangSoldierRule) t[static_cast<size_t>(row.m)] = {row.black, row.red};
    return t;
}();

bool xiang_soldier_rule(int m, Side com) {
    return kXiangSoldierAt[static_cast<size_t>(m)][com == dc::Black ? 0 : 1];
}

// Log lines that name their square, made once.
struct SquareLines {
    std::array<std::string, dc::kSquares> empty, blocked;
    std::array<std::array<std::string, dc::kSquares>, dc::KIND_NB> ban;
};

const SquareLines& lines() {
    static const SquareLines l = [] {
        SquareLines s;
        for (int m = 0; m < dc::kSquares; ++m) {
            const std::string n = std::to_string(m);
            s.empty[m] = dc::square_digits(m) + "_為空,列入考慮Run的判定";
            s.blocked[m] = n + "-號卡位";
            for (int k = dc::Jiang; k <= dc::Bing; ++k) {
                const KindRow& row = kRows[k];
                s.ban[k][m] = row.variant == Variant::Generic
                                  ? std::string("電腦--") + row.word + "--被禁手了"
                                  : "電腦--" + n + "=" + row.word + "--被禁手了";
            }
        }
        return s;
    }();
    return l;
}

constexpr const char* kFaceUpLine = "沒辦法繞跑-檢查是否為已翻開的點,若有小棋可以攻擊--列入安全攻擊判斷";

// The three verdicts on m.
constexpr auto kGoDie = key::Family::GoDie;
constexpr auto kTwoMove = key::Family::TwoMove;
constexpr auto kMove = key::Family::Move;

// A blocking-range enemy face up on a diagonal of m.
bool blocked(const dc::FaceUpIndex& up, const dc::DestSquare& g, Side foe, KindSet blocking) {
    return (g.diag_bits & dc::showing(up, foe, blocking)) != 0;
}

// The advisor's cannon rule: a diagonal is closed by a face-up own guard unless the enemy cannon
// stands face up between it and m; the Move verdict stands as soon as one diagonal is open.
bool advisor_diagonal_open(const dc::FaceUpIndex& up, const dc::DestSquare& g, Side com, KindSet guards) {
    const uint32_t guarding = dc::showing(up, com, guards), cannons = dc::showing(up, other(com), {dc::Pao});
    for (const dc::Diagonal& d : g.diagonals()) {
        const bool closed = (guarding >> d.sq & 1u) != 0 && (cannons >> d.between[0] & 1u) == 0 &&
                            (cannons >> d.between[1] & 1u) == 0;
        if (!closed) return true;
    }
    return false;
}

// The verdicts on m, offered to the recorders. The recorders take a destination verdict only on an
// empty square, so on another one nothing is offered: its verdicts are worked out for the lines
// they log alone.
struct Verdicts {
    ChessAttribute& ca;
    int m;
    bool empty;
    void operator()(key::Family f) const {
        if (empty) dc::record(ca, f, m);
    }
};

void generic_move(ChessAttribute& ca, const dc::FaceUpIndex& up, const KindRow& row, Side com,
                  const Verdicts& record) {
    const int m = record.m;
    const dc::DestSquare& g = dc::kDest[m];
    const Side foe = other(com);
    const bool approach = (g.watch_bits & dc::showing(up, foe, row.approach)) != 0 ||
                          (row.soldier_rule && xiang_soldier_rule(m, com) &&
                           (g.nb_bits & dc::showing(up, foe, {dc::Bing})) != 0);
    if (g.cls != SquareClass::Interior) {
        record(kTwoMove);
        if (approach) record(kMove);
        return;
    }
    if (approach) {
        record(kMove);
        return;
    }
    if (blocked(up, g, foe, row.blocking)) {
        record(kTwoMove);
        ca.log().info(lines().blocked[m]);
    }
}

void advisor_move(ChessAttribute& ca, const dc::FaceUpIndex& up, const KindRow& row, Side com,
                  const Verdicts& record) {
    const int m = record.m;
    const dc::DestSquare& g = dc::kDest[m];
    const Side foe = other(com);
    const bool interior = g.cls == SquareClass::Interior;
    if (!interior) record(kTwoMove);
    const uint32_t prey = dc::showing(up, foe, row.approach);
    if ((g.nb_bits & prey) != 0) {
        if (advisor_diagonal_open(up, g, com, row.guards)) {
            record(kMove);
            return;
        }
        // Withheld: an interior square still looks at its diagonals for blocking pieces.
    } else if ((g.further_bits & prey) != 0) {
        record(kMove);
        return;
    }
    if (interior && blocked(up, g, foe, row.blocking)) {
        record(kTwoMove);
        ca.log().info(lines().blocked[m]);
    }
}

void cannon_move(ChessAttribute& ca, Side com, int m) {
    if (ca.p_ma) ca.p_ma->approach(com, m);
}

[[gnu::cold]] void off_board(ChessAttribute& ca, Kind kind, int m) {
    ca.log().warn("destination evaluator: no kind " + std::to_string(kind) + " or square " +
                  std::to_string(m));
}

bool on_board(ChessAttribute& ca, Kind kind, int m) {
    if (kind >= dc::Jiang && kind <= dc::Bing && m >= 0 && m < dc::kSquares) return true;
    off_board(ca, kind, m);
    return false;
}

}  // namespace

void ChessAttribute::RunKill_RC(dc::Kind kind, int m) {
    if (!on_board(*this, kind, m)) return;
    if (board().empty(m)) {
        log().info(lines().empty[m]);
        Run(kind, m);
        Kind_Move(kind, m);
    }
    if (board().up(m)) {
        Att(kind, m);
        log().info(kFaceUpLine);
    }
}

void ChessAttribute::Kind_Move(dc::Kind kind, int m) {
    if (!gm_ct || !on_board(*this, kind, m)) return;
    if (get(key::Chess_Cant_Move) == m) {
        log().info(lines().ban[kind][m]);
        return;
    }
    const KindRow& row = kRows[kind];
    const Verdicts record{*this, m, board().empty(m)};
    // An occupied square takes no verdict, and only an interior one may log its blocked line (the
    // cannon's test draws, so it always runs).
    if (!record.empty && row.variant != Variant::Cannon && dc::kDest[m].cls != SquareClass::Interior) return;
    const Side com = dc::com_side(store());
    if (com == dc::NoSide) return;
    const dc::FaceUpIndex& up = face_up();
    if (!dc::landing_safe(up, covered(), m, com, kind)) {
        record(kGoDie);
        return;
    }
    switch (row.variant) {
        case Variant::Generic:
            generic_move(*this, up, row, com, record);
            break;
        case Variant::Advisor:
            advisor_move(*this, up, row, com, record);
            break;
        case Variant::Cannon:
            cannon_move(*this, com, m);
            break;
    }
}
