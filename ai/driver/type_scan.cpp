// The type scans: one walk over the player's face-up pieces of a kind, one over the computer's,
// recording their squares and judging each, then the kind's flip-candidate rules; Check_B_R then
// hands back to the phase machine. One template; what the kinds do differently is in kScans.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "ai/actions/flip_rules.h"
#include "ai/evaluators/ChessAttribute.h"
#include "ai/recorders/slot_list.h"
#include "core/GP2_GM.h"
#include "core/names.h"

namespace {

using Flag = bool GP2_GM::*;

struct ScanRow {
    // What a record does when every tested piece-location entry of a side is taken (a side's
    // entries of the kind: key::player_locs, key::com_locs).
    dc::WhenFull player_full = dc::WhenFull::OverwriteLast;
    dc::WhenFull com_full = dc::WhenFull::OverwriteLast;
    // A piece on the square that entry 1 already holds is not recorded again.
    bool keep_first_square = false;
    // A computer piece that finds no entry: these flags cleared and this line logged (when set).
    // Texts are views: the log takes them at their length.
    std::array<Flag, 2> unrecorded_clears{};
    std::string_view unrecorded_line;
    // Lines logged after a computer piece takes entry i, on side 1 only.
    std::array<std::string_view, 4> slot_lines{};
    // Record lines: prefix, two-digit square, piece text, code.
    std::string_view enemy_prefix = "敵人位子";
    std::string_view enemy_at_0;  // the whole prefix of an enemy record on square 0, when it differs
    std::string_view piece_text;
    std::string_view report_none;
    std::string_view report_first;
    std::string_view report_second;
    bool report_first_twice_on_side2 = false;
};

using GM = GP2_GM;

constexpr std::array<ScanRow, dc::KIND_NB> kScans = [] {
    std::array<ScanRow, dc::KIND_NB> t{};
    // Check_B1_R9: one general a side; a second one met (moved there by an action) is only judged.
    t[dc::Jiang] = {.player_full = dc::WhenFull::Drop,
                    .com_full = dc::WhenFull::Drop,
                    .piece_text = " = 將 = ",
                    .report_none = "沒發現有翻開敵人的將",
                    .report_first = "敵人第一枚(將)在 ="};
    t[dc::Shi] = {.piece_text = " = 士 = ",
                  .report_none = "沒發現有翻開敵人的士",
                  .report_first = "敵人第一枚(士)在 =",
                  .report_second = "敵人第二枚(士)在 ="};
    t[dc::Xiang] = {.piece_text = " = 相 = ",
                    .report_none = "沒發現有翻開敵人的相",
                    .report_first = "敵人第一枚(相)在 =",
                    .report_second = "敵人第二枚(相)在 ="};
    t[dc::Che] = {.piece_text = " = 車 = ",
                  .report_none = "沒發現有翻開敵人的車",
                  .report_first = "敵人第一枚(車)在 =",
                  .report_second = "敵人第二枚(車)在 ="};
    t[dc::Ma] = {.piece_text = " = 馬 = ",
                 .report_none = "沒發現有翻開敵人的馬",
                 .report_first = "敵人第一枚(馬)在 =",
                 .report_second = "敵人第二枚(馬)在 ="};
    // Check_B6_R14 runs twice a turn: the second run finds entry 1 holding the first cannon's
    // square and leaves it (and Pao_RC) alone. Its enemy records use the own-record text, but
    // square 0's; its reports have no parentheses.
    t[dc::Pao] = {.keep_first_square = true,
                  .enemy_prefix = "位子",
                  .enemy_at_0 = "位子00 出現敵人的",
                  .piece_text = " = 炮 = ",
                  .report_none = "沒發現有翻開敵人的炮",
                  .report_first = "敵人第一枚炮在 =",
                  .report_second = "敵人第二枚炮在 ="};
    // Check_B7_R15: the player's fifth soldier overwrites entry 5 untested; the computer's four
    // entries are two slot pairs with a flag each, and a fifth soldier is judged unrecorded.
    t[dc::Bing] = {
        .com_full = dc::WhenFull::Drop,
        .unrecorded_clears = {&GM::Bing1_RC, &GM::Bing2_RC},
        .unrecorded_line = "5_Com_AttCode_16_不做任何紀錄",
        .slot_lines = {"1_Com_AttCode_12", "2_Com_AttCode_13", "3_Com_AttCode_14", "4_Com_AttCode_15"},
        .piece_text = " = 兵 = ",
        .report_none = "沒發現有翻開敵人的兵",
        .report_first = "敵人第一枚(兵)在 =",
        .report_second = "敵人第二枚(兵)在 =",
        .report_first_twice_on_side2 = true};
    return t;
}();

// A log line of the scans: a prefix, a square, a piece text and a code.
class Line {
public:
    Line& text(std::string_view t) {
        const size_t n = std::min(t.size(), buf_.size() - len_);
        std::memcpy(buf_.data() + len_, t.data(), n);
        len_ += n;
        return *this;
    }
    Line& number(int v) {
        char d[12];
        const auto r = std::to_chars(d, d + sizeof d, v);
        return text({d, static_cast<size_t>(r.ptr - d)});
    }
    std::string_view view() const { return {buf_.data(), len_}; }

private:
    std::array<char, 160> buf_;
    size_t len_ = 0;
};

// The flip-candidate rules of each kind, [kind][the player's piece's], in the order of dc::kFlipRules.
struct KindRules {
    std::array<dc::FlipRule, dc::kFlipRules.size()> rules{};
    size_t count = 0;
};
constexpr auto kKindRules = [] {
    std::array<std::array<KindRules, 2>, dc::KIND_NB> t{};
    for (const dc::FlipRule r : dc::kFlipRules) {
        KindRules& k = t[r.kind][r.family == dc::FlipFamily::PlayerKill];
        k.rules[k.count++] = r;
    }
    return t;
}();

class TypeScan {
public:
    TypeScan(GP2_GM& gm, dc::Kind kind, dc::Side com)
        : gm_(gm),
          st_(gm.store()),
          board_(st_),
          row_(kScans[kind]),
          kind_(kind),
          com_(com),
          player_code_(dc::code_of(dc::other(com), kind)),
          com_code_(dc::code_of(com, kind)),
          player_locs_(key::player_locs(kind)),
          com_locs_(key::com_locs(kind)) {}

    void run() {
        enemy_walk();
        if (holds_square(player_key(1))) run_rules(true);
        enemy_report();
        own_walk();
        if (holds_square(com_key(1))) run_rules(false);
        gm_.*GP2_GM::kScanFlags[kind_] = false;  // the scan's phase flag, cleared at the hand-back
    }

private:
    int get(plat::Key k) const { return st_.get_int(k); }
    plat::Key player_key(int i) const { return key::player_loc(kind_, i); }
    plat::Key com_key(int i) const { return key::com_loc(kind_, i); }
    bool holds_square(plat::Key k) const { return get(k) != dc::kNone; }

    // The next square at or after `from` that shows a face-up `code`, on the board as it stands now
    // (a judgement may have acted); kSquares when none.
    int next_showing(int code, int from) const {
        return dc::FaceUpIndex::next(gm_.face_up().with(code), from);
    }

    void enemy_walk() {
        for (int n = next_showing(player_code_, 0); n < dc::kSquares; n = next_showing(player_code_, n + 1)) {
            const int code = board_.code(n);
            gm_.log().info([&] {
                Line line;
                if (n == 0 && !row_.enemy_at_0.empty())
                    line.text(row_.enemy_at_0);
                else
                    line.text(row_.enemy_prefix).text(dc::square_digits(n));
                return std::string(line.text(row_.piece_text).number(code).view());
            });
            record(player_locs_, row_.player_full, n);
            judge(n, code);
        }
    }

    void enemy_report() {
        const int first = get(player_key(1));
        if (first == dc::kNone) {
            gm_.log().info(row_.report_none);
            return;
        }
        gm_.log().info([&] { return std::string(Line().text(row_.report_first).number(first).view()); });
        if (row_.report_second.empty()) return;
        const int second = get(player_key(2));
        if (second == dc::kNone) return;
        if (row_.report_first_twice_on_side2 && com_ == dc::Red)
            gm_.log().info([&] {
                return std::string(Line().text(row_.report_first).number(get(player_key(1))).view());
            });
        gm_.log().info([&] { return std::string(Line().text(row_.report_second).number(second).view()); });
    }

    void own_walk() {
        for (int n = next_showing(com_code_, 0); n < dc::kSquares; n = next_showing(com_code_, n + 1)) {
            const int code = board_.code(n);
            gm_.log().info([&] {
                return std::string(
                    Line().text("位子").text(dc::square_digits(n)).text(row_.piece_text).number(code).view());
            });
            const int entry = record(com_locs_, row_.com_full, n);
            if (entry > 0) {
                // Entry i takes the attacker slot first_slot + i - 1; a slot of the kind's second
                // pair hands the current-kind flag over from the first pair's.
                const int slot = dc::first_slot(kind_) + entry - 1;
                const dc::Pair pair = dc::pair_of_slot(slot), first = dc::first_pair(kind_);
                if (pair != first) gm_.*GP2_GM::kPairFlags[first] = false;
                gm_.*GP2_GM::kPairFlags[pair] = true;
                st_.set_int(key::Com_AttCode(slot), n);  // the square the entry was just given
                if (!row_.slot_lines[entry - 1].empty() && com_ == dc::Black)
                    gm_.log().info(row_.slot_lines[entry - 1]);
            } else if (!row_.unrecorded_line.empty()) {
                for (Flag f : row_.unrecorded_clears) gm_.*f = false;
                gm_.log().info(row_.unrecorded_line);
            }
            judge(n, code);
        }
    }

    // Records square n into a side's piece-location entries; the entry written (1-based), or 0.
    int record(std::span<const plat::Key> entries, dc::WhenFull full, int n) {
        if (row_.keep_first_square && get(entries[0]) == n) return 0;
        return dc::slot_list_append(st_, entries, n, full);
    }

    void judge(int n, int code) {
        const bool back = dc::side_of(code) == dc::Red;
        if (gm_.scan_probe) gm_.scan_probe(back ? "JM_Back" : "JM_Red", n);
        if (back)
            gm_.JM_Back(n);
        else
            gm_.JM_Red(n);
    }

    // The kind's flip-candidate rules: the player's piece's (between the enemy walk and the
    // report), or the computer's piece's (after the own walk), in the order of dc::kFlipRules.
    void run_rules(bool players) {
        const KindRules& rules = kKindRules[kind_][players];
        dc::KeptGuard kept;  // the rules write nothing their guard reads
        for (const dc::FlipRule r : std::span(rules.rules.data(), rules.count)) {
            ChessAttribute* ca = gm_.ca;
            if (!ca) {
                if (!ca_missing_logged_)
                    gm_.log().error("GP2_GM: no ChessAttribute, flip-candidate rules skipped");
                ca_missing_logged_ = true;
                return;
            }
            if (gm_.scan_probe) gm_.scan_probe(dc::flip_rule_name(r), -1);
            dc::flip_rule(*ca, r, &kept);
        }
    }

    GP2_GM& gm_;
    plat::PrefStore& st_;
    const dc::BoardView board_;
    const ScanRow& row_;
    dc::Kind kind_;
    dc::Side com_;
    int player_code_;
    int com_code_;
    std::span<const plat::Key> player_locs_, com_locs_;
    bool ca_missing_logged_ = false;
};

}  // namespace

void GP2_GM::Check_B_R(int kind) {
    if (type_scan(kind)) Com_Check();
}

bool GP2_GM::type_scan(int kind) {
    if (kind <= dc::NoKind || kind >= dc::KIND_NB) {
        log().error("Check_B_R: no kind " + std::to_string(kind));
        return false;
    }
    // Every current-kind flag but the kind's own (its first pair's) is cleared.
    const Flag own = kPairFlags[dc::first_pair(static_cast<dc::Kind>(kind))];
    const bool kept = this->*own;
    for (Flag f : kPairFlags) this->*f = false;
    this->*own = kept;
    const int side = get(key::Com_is_red_or_back);
    if (side != dc::Black && side != dc::Red) return false;
    TypeScan(*this, static_cast<dc::Kind>(kind), static_cast<dc::Side>(side)).run();
    return true;
}
