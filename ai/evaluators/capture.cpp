// The capture evaluators: one routine for the seven kinds, each kind's sets in a row of kCapture and
// the members that judge differently as rows of kCaptureMembers.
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

constexpr int kNoRule = -1;

// How the computer's piece of one kind judges a capture on square m. On a safe m: the immediate
// offer, the face-up offer, then the draw of the knowing capture and its face-down offer. On an
// unsafe m: the trade offer, the soldier-trade offer and the KillDie offer, each on its own.
struct CaptureRules {
    Kind kind = dc::NoKind;
    bool log_empty = false;       // an empty target writes kEmptyTargetLog
    bool face_down_skip = false;  // the cannon's skip of face-down targets, before the side is read
    bool skip_log = true;         // the skip writes its line

    KindSet immediate;      // safe, face up: Can_Att, and the evaluation ends without a draw
    KindSet safe;           // safe, face up: Can_Att
    KindSet safe_two_step;  // when set, the face-up offer is a trade when these stand at distance two
    // The cannon: every safe target is a capture, face up or down, but a face-down enemy of
    // `refused_down`; no draw.
    bool safe_any = false;
    KindSet refused_down;

    Kind knowing_gate = dc::NoKind;  // peeks only with at most one own piece of it lost and fewer
                                     // than two of the player's face up
    KindSet knowing_set;             // face-down enemies offered when the draw allows
    KindSet knowing_two_step;        // as safe_two_step, for the knowing capture

    KindSet trade;                      // unsafe, face up: Can_Att
    int soldier_trade_above = kNoRule;  // unsafe, face-up enemy soldier: Can_Att when the own general
                                        // stands and the computer has taken more enemy soldiers
    KindSet killdie;                    // unsafe, face up: Can_KillDie
};

constexpr auto kEmptyTargetLog = "該位子為空---不考慮為攻擊目標(直接離開)";

constexpr std::array<CaptureRules, dc::KIND_NB> kCapture = {{
    {},
    {.kind = dc::Jiang,
     .log_empty = true,
     .immediate = {dc::Jiang, dc::Shi, dc::Xiang, dc::Pao},
     .safe = {dc::Che, dc::Ma},
     .safe_two_step = {dc::Bing},
     .knowing_set = dc::kinds(dc::Shi, dc::Pao),
     .knowing_two_step = {dc::Bing},
     .trade = {dc::Jiang, dc::Shi, dc::Xiang, dc::Pao},
     .killdie = {dc::Che, dc::Ma}},
    {.kind = dc::Shi,
     .safe = dc::kinds(dc::Shi, dc::Bing),
     .knowing_set = dc::kinds(dc::Xiang, dc::Bing),
     .trade = {dc::Shi},
     .killdie = dc::kinds(dc::Xiang, dc::Bing)},
    {.kind = dc::Xiang,
     .safe = dc::kinds(dc::Xiang, dc::Bing),
     .knowing_set = dc::kinds(dc::Che, dc::Bing),
     .trade = {dc::Xiang, dc::Pao},
     .soldier_trade_above = 3,
     .killdie = dc::kinds(dc::Che, dc::Bing)},
    {.kind = dc::Che,
     .safe = dc::kinds(dc::Che, dc::Bing),
     .knowing_set = dc::kinds(dc::Ma, dc::Bing),
     .trade = {dc::Che, dc::Pao},
     .soldier_trade_above = 2,
     .killdie = dc::kinds(dc::Ma, dc::Bing)},
    {.kind = dc::Ma,
     .safe = dc::kinds(dc::Ma, dc::Bing),
     .knowing_set = {dc::Pao, dc::Bing},
     .trade = {dc::Ma, dc::Pao},
     .soldier_trade_above = 1,
     .killdie = {dc::Bing}},
    {.kind = dc::Pao,
     .face_down_skip = true,
     .safe_any = true,
     .refused_down = {dc::Pao},
     .trade = {dc::Shi, dc::Pao},
     .killdie = dc::kAllKinds},
    // The soldier's face-up capture stands in both branches; it peeks only at a hidden general.
    {.kind = dc::Bing,
     .safe = {dc::Jiang, dc::Bing},
     .knowing_gate = dc::Bing,
     .knowing_set = {dc::Jiang},
     .trade = {dc::Jiang, dc::Bing}},
}};

// Shi_Att_0 and the interior squares: the enemy advisor and cannon are taken at once, every other
// capture is a trade when the enemy general stands at distance two.
constexpr CaptureRules kShiTwoStep = [] {
    CaptureRules r = kCapture[dc::Shi];
    r.immediate = {dc::Shi, dc::Pao};
    r.safe_two_step = {dc::Jiang};
    r.knowing_two_step = {dc::Jiang};
    return r;
}();
// Xiang_Att_10, 13, 18, 21, 26: the enemy elephant and cannon are taken at once.
constexpr CaptureRules kXiangImmediate = [] {
    CaptureRules r = kCapture[dc::Xiang];
    r.immediate = {dc::Xiang, dc::Pao};
    return r;
}();
// Xiang_Att_5: as the others with the immediate set, and its knowing capture is a trade when the
// enemy general or advisor stands at distance two.
constexpr CaptureRules kXiang5 = [] {
    CaptureRules r = kXiangImmediate;
    r.knowing_two_step = {dc::Jiang, dc::Shi};
    return r;
}();
// Pao_Att_4: the face-down skip writes no line.
constexpr CaptureRules kPao4 = [] {
    CaptureRules r = kCapture[dc::Pao];
    r.skip_log = false;
    return r;
}();

constexpr dc::MemberRow<CaptureRules> kCaptureMembers[] = {
    // Shi_Att_0 and Shi_Att_<m> of the interior squares
    {dc::Shi, 0, &kShiTwoStep},
    {dc::Shi, 5, &kShiTwoStep},
    {dc::Shi, 6, &kShiTwoStep},
    {dc::Shi, 9, &kShiTwoStep},
    {dc::Shi, 10, &kShiTwoStep},
    {dc::Shi, 13, &kShiTwoStep},
    {dc::Shi, 14, &kShiTwoStep},
    {dc::Shi, 17, &kShiTwoStep},
    {dc::Shi, 18, &kShiTwoStep},
    {dc::Shi, 21, &kShiTwoStep},
    {dc::Shi, 22, &kShiTwoStep},
    {dc::Shi, 25, &kShiTwoStep},
    {dc::Shi, 26, &kShiTwoStep},
    // Xiang_Att_5
    {dc::Xiang, 5, &kXiang5},
    // Xiang_Att_10, 13, 18, 21, 26
    {dc::Xiang, 10, &kXiangImmediate},
    {dc::Xiang, 13, &kXiangImmediate},
    {dc::Xiang, 18, &kXiangImmediate},
    {dc::Xiang, 21, &kXiangImmediate},
    {dc::Xiang, 26, &kXiangImmediate},
    // Pao_Att_4
    {dc::Pao, 4, &kPao4},
};

// The rules of every member, by kind and target square.
constexpr auto kCaptureTable = dc::member_table(kCapture, kCaptureMembers);

// A capture that is a trade when an enemy of `looked_for` stands at distance two.
void offer_capture(ChessAttribute& ca, int m, Side com, KindSet looked_for) {
    const bool trade = !looked_for.empty() && dc::two_step_danger(ca.face_up(), m, com, looked_for);
    dc::record(ca, trade ? key::Family::KillDie : key::Family::Att, m);
}

bool knowing_gate_open(const plat::PrefStore& st, Side com, Kind gate) {
    return dc::own_lost(st, com, gate) <= 1 && st.get_int(key::player_loc(gate, 2)) == dc::kNone;
}

// The evaluation of an occupied target m holding `code`, out of line: many targets the option
// scans offer are empty, and their quick return then saves none of this one's registers.
[[gnu::noinline]] void evaluate_target(ChessAttribute& ca, const CaptureRules& r, Kind kind, int m,
                                       int code) {
    const plat::PrefStore& st = ca.store();
    const dc::BoardView board = ca.board();
    if (r.face_down_skip && dc::face_down_skip(ca.random(), st, ca.log(), m, r.skip_log)) return;
    const Side com = dc::com_side(st);
    if (com == dc::NoSide) return;
    const Side enemy = dc::other(com);
    const bool up = board.up(m);
    const bool down = board.down(m);
    const auto shows = [&](KindSet set) { return up && dc::is_of(code, enemy, set); };

    if (dc::landing_safe(ca.face_up(), ca.covered(), m, com, kind)) {
        if (r.safe_any) {
            if (!(down && dc::is_of(code, enemy, r.refused_down))) dc::record(ca, key::Family::Att, m);
            return;
        }
        if (shows(r.immediate)) {
            dc::record(ca, key::Family::Att, m);
            return;
        }
        if (shows(r.safe - r.immediate)) offer_capture(ca, m, com, r.safe_two_step);
        if (r.knowing_gate != dc::NoKind && !knowing_gate_open(st, com, r.knowing_gate)) return;
        if (!dc::knowing_peek(ca.random(), st)) return;
        if (down && dc::is_of(code, enemy, r.knowing_set)) offer_capture(ca, m, com, r.knowing_two_step);
        return;
    }
    if (shows(r.trade)) dc::record(ca, key::Family::Att, m);
    if (r.soldier_trade_above != kNoRule && shows({dc::Bing}) && dc::own_lost(st, com, dc::Jiang) == 0 &&
        dc::enemy_taken(st, com, dc::Bing) > r.soldier_trade_above)
        dc::record(ca, key::Family::Att, m);
    if (shows(r.killdie)) dc::record(ca, key::Family::KillDie, m);
}

[[gnu::cold]] void off_board(ChessAttribute& ca, Kind kind, int m) {
    ca.log().warn("capture evaluator: no kind " + std::to_string(kind) + " or square " + std::to_string(m));
}

void evaluate_capture(ChessAttribute& ca, Kind kind, int m) {
    if (kind < dc::Jiang || kind > dc::Bing || m < 0 || m >= dc::kSquares) {
        off_board(ca, kind, m);
        return;
    }
    const CaptureRules& r = *kCaptureTable[kind][m];
    const int code = ca.board().code(m);
    if (code == dc::kEmpty) {
        if (r.log_empty) ca.log().info(kEmptyTargetLog);
        return;
    }
    evaluate_target(ca, r, kind, m, code);
}

}  // namespace

void ChessAttribute::Att(dc::Kind kind, int m) {
    if (gm_ct) evaluate_capture(*this, kind, m);
}

void ChessAttribute::CK_Run_Att_Pao() {
    for (int slot : {dc::kPairs[dc::PairPao].first, dc::kPairs[dc::PairPao].second})
        for (int i = 1; i <= dc::kListEntries; ++i) {
            const plat::Key entry = key::candidate(key::Family::Att, slot, i);
            const int sq = get(entry);
            if (sq >= 0 && sq < dc::kSquares && board().down(sq)) set(entry, dc::kNone);
        }
}
