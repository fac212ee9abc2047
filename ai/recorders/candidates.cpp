// The candidate recorders: one operation records square n into the candidate list of the attacker
// slot under evaluation, for any of the six families. What differs between families is data
// (kFamilyRules); what differs between squares is their log group (kLogGroupOf).
#include <array>
#include <string>

#include "ai/recorders/slot_list.h"
#include "core/GP2_GM.h"

namespace {

using key::Family;

constexpr int kFamilies = static_cast<int>(Family::FAMILY_NB);

// The state square n must be in before anything else is looked at.
enum class SquareGuard : uint8_t { Any, Empty, Occupied };

struct FamilyRules {
    SquareGuard guard = SquareGuard::Any;
    // Kind check: the pair of this kind records no empty square.
    dc::Kind refuses_empty = dc::NoKind;
    // Kind check: the selected kind may not go back to the square it last left.
    bool return_ban = false;
};

// In the order of key::Family.
constexpr std::array<FamilyRules, kFamilies> kFamilyRules = {{
    {.refuses_empty = dc::Pao},                         // Can_Att: a cannon's target is never empty
    {},                                                 // Can_Run
    {.guard = SquareGuard::Empty, .return_ban = true},  // Can_Move
    {.guard = SquareGuard::Empty},                      // Can_TwoMove
    {.guard = SquareGuard::Occupied},                   // Can_KillDie: the square of the piece taken
    {.guard = SquareGuard::Empty},                      // Can_GoDie
}};

// The second-cannon rule: entry 1 of the second cannon slot's list is refused to a square that entry 1
// of the first cannon slot's list holds.
constexpr bool second_cannon_rule(const dc::SlotPair& p) {
    return p.kind == dc::Pao;
}

// Which writes of a square's recorders are followed by the line "<key> = <n>".
struct LogGroup {
    int every_entry_slot;  // every entry of this slot's list is logged (0: none)
    int entry1_from_slot;  // entry 1 is logged for the lists of this slot and later
};
enum LogGroupId : uint8_t { kSquare0, kSlot3Entries, kEntry1, kEntry1NotCannons, LOG_GROUP_NB };
constexpr std::array<LogGroup, LOG_GROUP_NB> kLogGroups = {{
    {1, 1},  // kSquare0
    {3, 1},  // kSlot3Entries
    {0, 1},  // kEntry1
    {0, 3},  // kEntry1NotCannons
}};
constexpr std::array<LogGroupId, dc::kSquares> kLogGroupOf = [] {
    std::array<LogGroupId, dc::kSquares> g{};
    g.fill(kEntry1NotCannons);  // squares 12..31
    g[0] = kSquare0;
    for (int n : {1, 4, 5, 6, 9}) g[n] = kSlot3Entries;
    for (int n : {2, 3, 7, 8, 10, 11}) g[n] = kEntry1;
    return g;
}();

constexpr bool logs_write(int n, int slot, int entry) {
    const LogGroup& g = kLogGroups[kLogGroupOf[n]];
    return slot == g.every_entry_slot || (entry == 1 && slot >= g.entry1_from_slot);
}
static_assert(logs_write(0, 1, 3) && !logs_write(0, 2, 2) && logs_write(0, 15, 1));
static_assert(logs_write(5, 3, 2) && !logs_write(5, 4, 2) && logs_write(5, 1, 1));
static_assert(logs_write(2, 1, 1) && !logs_write(2, 3, 2));
static_assert(!logs_write(12, 1, 1) && !logs_write(12, 2, 1) && logs_write(12, 3, 1) &&
              !logs_write(12, 3, 4));

constexpr const char* kReturnBanLine = "上一手從該位子移動過來_被禁止走回頭路了";

// The pair of the first current-kind flag that is set, in the order of the pairs.
const dc::SlotPair* selected_pair(const GP2_GM& gm) {
    for (int p = 0; p < dc::PAIR_NB; ++p)
        if (gm.*GP2_GM::kPairFlags[p]) return &dc::kPairs[p];
    return nullptr;
}

// The second slot when it is filled, else the first, else 0.
int recording_slot(const GP2_GM& gm, const dc::SlotPair& p) {
    if (p.second != 0 && gm.get(key::Com_AttCode(p.second)) != dc::kNone) return p.second;
    if (gm.get(key::Com_AttCode(p.first)) != dc::kNone) return p.first;
    return 0;
}

// The piece last moved ("Last_Chess", of either side) was of this kind and left square n.
bool return_banned(const GP2_GM& gm, dc::Kind kind, int n) {
    return dc::kind_of(gm.get(key::Last_Chess)) == kind && gm.get(key::Last_PL) == n;
}

void record_candidate(GP2_GM& gm, Family f, int n) {
    if (n < 0 || n >= dc::kSquares) {
        gm.log().warn(std::string(key::family_stem(f)) + "_RC: no square " + std::to_string(n));
        return;
    }
    const FamilyRules& rules = kFamilyRules[static_cast<int>(f)];
    if (rules.guard != SquareGuard::Any && gm.board().empty(n) != (rules.guard == SquareGuard::Empty)) return;

    const dc::SlotPair* pair = selected_pair(gm);
    if (pair == nullptr) return;
    if (pair->kind == rules.refuses_empty && gm.board().empty(n)) return;
    if (rules.return_ban && return_banned(gm, pair->kind, n)) {
        gm.log().info(kReturnBanLine);
        return;
    }

    const int slot = recording_slot(gm, *pair);
    if (slot == 0) return;
    const auto entries = key::candidate_list(f, slot);
    const plat::Key blocked = second_cannon_rule(*pair) && slot == pair->second
                                  ? key::candidate_list(f, pair->first)[0]
                                  : plat::Key();
    const int written = dc::slot_list_append(gm.store(), entries, n, dc::WhenFull::OverwriteLast, blocked);
    if (written > 0 && logs_write(n, slot, written))
        gm.log().info([&] { return entries[written - 1].name() + " = " + std::to_string(n); });
}

}  // namespace

void GP2_GM::record(Family f, int n) {
    record_candidate(*this, f, n);
}
