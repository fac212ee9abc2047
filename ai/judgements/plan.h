#pragma once
// The plan of a square judgement: what one member `JM_<n>_Back` / `JM_<n>_Red` does, as data. The
// judgement template (ai/judgements/judgement.h) runs a plan; a board line's table file
// (ai/judgements/line<k>.cpp) builds the plans of its eight members.
//
// A plan is colour-neutral: it names kinds, never codes. Own kinds are the judged piece's colour,
// enemy kinds the other colour, so one plan serves both members of a square unless the line's table
// gives the two members different rows (a member that is no mirror of its twin).

#include <array>
#include <cstdint>
#include <initializer_list>

#include "ai/evaluators/rules.h"
#include "core/board.h"
#include "core/squares.h"

namespace dc::jm {

// A short ordered list of T (squares, calls, tries).
template <class T, int Cap>
struct List {
    std::array<T, Cap> item{};
    uint8_t len = 0;

    constexpr List() = default;
    constexpr List(std::initializer_list<T> l) {
        for (const T& x : l) push(x);
    }
    constexpr void push(const T& x) { item[len++] = x; }
    constexpr bool empty() const { return len == 0; }
    constexpr const T* begin() const { return item.data(); }
    constexpr const T* end() const { return item.data() + len; }
    constexpr const T& operator[](int i) const { return item[static_cast<size_t>(i)]; }
    friend constexpr bool operator==(const List& a, const List& b) {
        if (a.len != b.len) return false;
        for (int i = 0; i < a.len; ++i)
            if (!(a[i] == b[i])) return false;
        return true;
    }
};

using Squares = SquareList<8>;

// One call of the safe branch's option scan: the kind's capture evaluator or its move test on m.
enum class Eval : uint8_t { Att, Move };
struct Call {
    Eval eval = Eval::Att;
    int8_t m = -1;
    friend constexpr bool operator==(const Call&, const Call&) = default;
};
using Calls = List<Call, 8>;

// Which of the kind's two attacker slots a rule names: the first (its piece in "B<k>_R<k+8>_1") or
// the second ("B<k>_R<k+8>_2"). The general has only the first, slot 7.
enum Rank : uint8_t { First, Second, RANK_NB };

// One try of a cannon-threat action: target t for the slot of that rank.
struct Try {
    int8_t t = -1;
    Rank rank = First;
    KindSet also_flips{};  // face-down own kinds this try takes besides those of its slot
    friend constexpr bool operator==(const Try&, const Try&) = default;
};
using Tries = List<Try, 12>;

// Where the cannon-threat branch goes after a placement.
enum class Then : uint8_t {
    Next,      // the next placement of the chain
    Fallback,  // straight to the fallback tries
    Return,    // the judgement ends
};

// One assumed position of the threatening cannon. A placement is taken when "P_B6_R14_1" or
// "P_B6_R14_2" holds one of its `when` squares (an empty `when`: whenever it is reached); one not
// taken passes to the next placement.
struct Placement {
    Squares when;
    int8_t guard = -1;               // far-side guard square, -1: none
    Then on_guard = Then::Fallback;  // when the guard holds: no escape scan, no tries
    Squares scan;                    // escape scan: the kind's destination dispatchers, in order
    Tries tries;                     // the cannon-threat action on the screen
    Then on_miss = Then::Fallback;   // when no try acted
    friend constexpr bool operator==(const Placement&, const Placement&) = default;
};

// The cannon-threat branch: placements in order, then the fallback tries; it never falls through.
struct CannonChain {
    List<Placement, 4> placements;
    Tries fallback;
    friend constexpr bool operator==(const CannonChain&, const CannonChain&) = default;
};

// Forced-action log line: the fixed text, or "ComOnAtt=" and the target read back.
enum class ForcedLog : uint8_t { Exchange, Target };

// A target on which the slot of one rank takes fewer face-down own kinds than its section's sets
// give, in the cannon-threat action and the forced exchange alike.
struct FlipExcept {
    int8_t t = -1;  // -1: none
    Rank rank = First;
    KindSet kinds;  // face-down own kinds not taken on t
    friend constexpr bool operator==(const FlipExcept&, const FlipExcept&) = default;
};

// The two enemy-cannon-reach log lines of a cannon section.
enum ReachLog : uint8_t { HitLog, CoverLog, REACH_LOG_NB };

// One piece section of a member: the kind's own code on n enters it.
struct Section {
    Squares neighbours;  // neighbour order: threat test, escape scan of all, immediate capture,
                         // forced exchange (and the cannon's moves and escapes)
    Calls option;        // safe branch
    KindSet threat;      // face-up enemy kinds on a neighbour that make an adjacent threat
    KindSet takes;       // threatening enemy kinds the immediate capture may take
    KindSet guard;       // face-up own kinds on a guard square that make a far-side guard hold
    std::array<KindSet, RANK_NB> flip;  // face-down own kinds each slot's cannon-threat action takes
    CannonChain chain;       // cannon-threat branch (the cannon's own is fixed: escapes, then return)
    bool exchange = true;    // the adjacent-threat branch ends in the forced exchange
    Squares exchange_order;  // the forced exchange's candidates in order; empty: the neighbour order
    bool forced_checks_f_kill = true;  // a forced action refuses while F_Kill is set
    ForcedLog forced_log = ForcedLog::Exchange;
    Squares escape;         // escape scan of the adjacent-threat branch; empty: neighbour order
    KindSet exchange_flip;  // face-down own kinds the forced exchange takes, for either slot
    FlipExcept flip_except;
    bool occupant_tested = true;     // false: the immediate capture takes any neighbour some slot
                                     // lists first, whatever stands there
    bool threat_action_logs = true;  // the cannon-threat action writes the forced action's log line
    // The cannon's. A hit right behind a screen on the neighbour: with the face tested, a face-down
    // screen sends it to the capture evaluator; untested, it is recorded as a face-up screen's.
    bool screen_face_tested = true;
    std::array<uint32_t, REACH_LOG_NB> padded_log{};  // squares a reach log writes with two digits
    uint32_t threatened_face_up_only = 0;             // hits a threatened cannon records only when face up
    friend constexpr bool operator==(const Section&, const Section&) = default;
};

// The cannon's rays: directions from n, in walk order, each with at least two squares.
using Rays = List<Dir, DIR_NB>;

struct MemberPlan {
    std::array<Section, KIND_NB> section{};  // [kind]; index 0 unused
    Rays rays;
    Squares cannon_moves;  // the safe cannon's move tests, in order
    friend constexpr bool operator==(const MemberPlan&, const MemberPlan&) = default;
};

// The eight members of a board line: [column][judged colour: 0 black (JM_<n>_Red), 1 red (JM_<n>_Back)].
struct LinePlans {
    int line = -1;
    std::array<std::array<MemberPlan, 2>, 4> member{};
};

constexpr int colour_index(Side judged) {
    return judged == Red ? 1 : 0;
}

// The plans of board line `line`: `member(n, judged)` for each of its squares and judged colours.
template <class MemberFn>
constexpr LinePlans line_plans(int line, MemberFn member) {
    LinePlans l;
    l.line = line;
    for (int c = 0; c < 4; ++c)
        for (Side judged : {Black, Red}) l.member[c][colour_index(judged)] = member(line * 4 + c, judged);
    return l;
}

// ======== kind facts shared by every board line ========

// Capture range: the enemy kinds a piece takes from a neighbouring square (none for the cannon,
// which takes only by a cannon hit).
constexpr std::array<KindSet, KIND_NB> make_ranges() {
    std::array<KindSet, KIND_NB> r{};
    for (int a = Jiang; a <= Bing; ++a)
        for (int t = Jiang; t <= Bing; ++t)
            if (can_take(Kind(a), Kind(t))) r[a] = r[a] | KindSet{Kind(t)};
    return r;
}
inline constexpr std::array<KindSet, KIND_NB> kRange = make_ranges();
static_assert(kRange[Jiang] == kinds(Jiang, Pao) && kRange[Shi] == kinds(Shi, Bing));
static_assert(kRange[Bing] == KindSet{Jiang, Bing} && kRange[Pao].empty());

// Kinds that move one square and may end in a forced action.
constexpr bool stepping(Kind k) {
    return k >= Jiang && k <= Ma;
}

// ======== geometry builders ========

// The neighbours of n in ascending order (dc::kNeighbours).
constexpr Squares ascending_neighbours(int n) {
    Squares s;
    for (int8_t m : kNeighbours[n]) s.push(m);
    return s;
}

// The squares of n's board line two or more steps away: where a cannon captures n along the line.
constexpr Squares line_cannon_squares(int n) {
    Squares s;
    for (int m = n - column_of(n); m < n - column_of(n) + 4; ++m)
        if (m < n - 1 || m > n + 1) s.push(m);
    return s;
}

// The cannon's rays in the template's walk order: up the column, along the board line, down the
// column; only directions whose ray from n holds at least a screen and a square beyond it.
constexpr Rays rays_in(int n, std::initializer_list<Dir> order = {Up, Left, Right, Down}) {
    Rays r;
    for (Dir d : order)
        if (kGeo.ray_len[n][d] >= 2) r.push(d);
    return r;
}

constexpr Dir opposite(Dir d) {
    return d == Up ? Down : d == Down ? Up : d == Left ? Right : Left;
}

// Capture evaluators over `att`, then move tests over `moves`, each in order.
constexpr Calls captures_then_moves(const Squares& att, const Squares& moves) {
    Calls c;
    for (int8_t m : att) c.push({Eval::Att, m});
    for (int8_t m : moves) c.push({Eval::Move, m});
    return c;
}
// Capture evaluators then move tests, each over `squares` in order.
constexpr Calls all_then_all(const Squares& squares) {
    return captures_then_moves(squares, squares);
}
// Capture evaluator and move test of each square in turn.
constexpr Calls paired(const Squares& squares) {
    Calls c;
    for (int8_t m : squares) {
        c.push({Eval::Att, m});
        c.push({Eval::Move, m});
    }
    return c;
}

// Target t for the first slot, then for the second.
constexpr Tries each_slot(int t) {
    return {{static_cast<int8_t>(t), First}, {static_cast<int8_t>(t), Second}};
}
// Every target for the first slot, then every target for the second.
constexpr Tries slot_major(const Squares& targets) {
    Tries tr;
    for (Rank r : {First, Second})
        for (int8_t t : targets) tr.push({t, r});
    return tr;
}

// The chain without its tries: the escape scans alone, as the soldier runs them.
constexpr CannonChain scans_only(CannonChain c) {
    for (int i = 0; i < c.placements.len; ++i) c.placements.item[static_cast<size_t>(i)].tries = {};
    c.fallback = {};
    return c;
}

// The neighbours of n in the directions `dirs`, in that order, those on the board.
constexpr Squares neighbours_in(int n, std::initializer_list<Dir> dirs) {
    Squares s;
    for (Dir d : dirs)
        if (kGeo.step[n][d] >= 0) s.push(kGeo.step[n][d]);
    return s;
}

// A placement whose cannon-threat action tries its screen for the first slot, then the second.
constexpr Placement screen_placement(const Squares& when, int guard, Then on_guard, const Squares& scan,
                                     int screen, Then on_miss) {
    return {when, static_cast<int8_t>(guard), on_guard, scan, each_slot(screen), on_miss};
}

// The line case of a cannon-threat branch: a cannon two or more steps away on n's board line. Guard
// on the board-line neighbour away from it (none on a side edge), escape scan across (n-4, n+4),
// screen the board-line neighbour toward it; `then` both when guarded and when the screen misses.
constexpr Placement line_placement(int n, Then then) {
    const Squares cannon = line_cannon_squares(n);
    const bool right = !cannon.empty() && cannon[0] > n;
    return screen_placement(cannon, kGeo.step[n][right ? Left : Right], then, neighbours_in(n, {Up, Down}),
                            kGeo.step[n][right ? Right : Left], then);
}

// A column case: the cannon on n's column on side `toward`, taken when a player cannon stands on one
// of `when` (empty: always). Guard on the column neighbour away from it, escape scan along (n-1,
// n+1), screen the column neighbour toward it; `then` both when guarded and when the screen misses.
constexpr Placement column_placement(int n, Dir toward, const Squares& when, Then then) {
    return screen_placement(when, kGeo.step[n][opposite(toward)], then, neighbours_in(n, {Left, Right}),
                            kGeo.step[n][toward], then);
}

// The fallback targets of a chain: the neighbours that screen none of its placements, in neighbour
// order, every one for the first slot before any for the second.
constexpr Tries unscreened(int n, const List<Placement, 4>& placements) {
    Squares targets;
    for (int8_t m : ascending_neighbours(n)) {
        bool screen = false;
        for (const Placement& p : placements) screen = screen || p.tries[0].t == m;
        if (!screen) targets.push(m);
    }
    return slot_major(targets);
}

// The cannon-threat branch of a square whose threatening cannon is taken to stand either on its
// board line or, else, on its column on side `column` (Down: below n, Up: above n); both cases go
// straight to the fallback targets when guarded or missed.
constexpr CannonChain exclusive_chain(int n, Dir column) {
    CannonChain c;
    c.placements = {line_placement(n, Then::Fallback), column_placement(n, column, {}, Then::Fallback)};
    c.fallback = unscreened(n, c.placements);
    return c;
}

// The cannon-threat branch of a square with column squares above it and two or more below: the line
// case, passed on to the column cases when guarded or missed; then the cannon below n when a player
// cannon stands two or more steps below on the column, else the cannon above (the squares above are
// never compared); each column case goes on to the fallback targets (none on a side edge).
constexpr CannonChain column_chain(int n) {
    Squares below;
    for (int i = 1; i < kGeo.ray_len[n][Down]; ++i) below.push(kGeo.ray[n][Down][i]);
    CannonChain c;
    c.placements = {line_placement(n, Then::Next), column_placement(n, Down, below, Then::Fallback),
                    column_placement(n, Up, {}, Then::Fallback)};
    c.fallback = unscreened(n, c.placements);
    return c;
}

// The squares of n's column two or more steps above it, ascending.
constexpr Squares column_above_squares(int n) {
    Squares s;
    for (int m = column_of(n); m < n - 4; m += 4) s.push(m);
    return s;
}

// The placements of `stepwise_chain`, in the order they are tried.
enum StepwiseCase : uint8_t { kLineCase, kAbove, kBelow, STEPWISE_CASE_NB };

// The cannon-threat chain of square n. Line step, when a player's cannon stands on the board line:
// guard on the board-line neighbour away from it, escape scan across, screen toward it; the column
// step follows in every case. Column step, the cannon taken as above n when one stands on the column
// above, else as below: guard on the column neighbour away from it, escape scan along, screen toward
// it. Then the fallback: the board-line neighbour away from the line squares, none on an edge square.
// For the squares of board lines 2 to 6, which have a column square two lines up.
constexpr CannonChain stepwise_chain(int n) {
    const Squares line_squares = line_cannon_squares(n);
    const bool cannon_right = line_squares[0] > n;
    const int toward = kGeo.step[n][cannon_right ? Right : Left];
    const int away = kGeo.step[n][cannon_right ? Left : Right];

    Squares across, along;
    for (Dir d : {Up, Down}) across.push(kGeo.step[n][d]);
    for (Dir d : {Left, Right})
        if (kGeo.step[n][d] >= 0) along.push(kGeo.step[n][d]);

    const int above = kGeo.step[n][Up], below = kGeo.step[n][Down];
    const Placement line{.when = line_squares,
                         .guard = static_cast<int8_t>(away),
                         .on_guard = Then::Next,
                         .scan = across,
                         .tries = each_slot(toward),
                         .on_miss = Then::Next};
    const Placement column_above{.when = column_above_squares(n),
                                 .guard = static_cast<int8_t>(below),
                                 .scan = along,
                                 .tries = each_slot(above)};
    const Placement column_below{
        .guard = static_cast<int8_t>(above), .scan = along, .tries = each_slot(below)};

    CannonChain c;
    c.placements = {line, column_above, column_below};
    if (away >= 0) c.fallback = each_slot(away);
    return c;
}

// ======== the chains against a line's member table (for its static_asserts) ========

// exclusive_chain(n, column): the line case (the board-line cannon squares, guard, escape scan across,
// screen) and the column case (guard, escape scan along, screen), both going to the fallback targets
// when guarded or missed; then the fallback targets.
constexpr bool exclusive_chain_is(int n, Dir column, Squares line, int line_guard, Squares across,
                                  int line_screen, int column_guard, Squares along, int column_screen,
                                  Squares fallback) {
    const CannonChain c = exclusive_chain(n, column);
    const Placement& l = c.placements[0];
    const Placement& col = c.placements[1];
    return c.placements.len == 2 && l.when == line && l.guard == line_guard && l.scan == across &&
           l.tries == each_slot(line_screen) && l.on_guard == Then::Fallback && l.on_miss == Then::Fallback &&
           col.when.empty() && col.guard == column_guard && col.scan == along &&
           col.tries == each_slot(column_screen) && col.on_guard == Then::Fallback &&
           col.on_miss == Then::Fallback && c.fallback == slot_major(fallback);
}

// stepwise_chain(n): the line case (board-line cannon squares, guard, escape scan across, screen),
// going on to the column cases when guarded or missed; the cannon above (the squares it is looked
// for on, guard, escape scan along, screen) and below (guard, screen), each going to the fallback
// target (-1: none).
constexpr bool stepwise_chain_is(int n, Squares line, int line_guard, Squares across, int line_screen,
                                 Squares above, int above_guard, Squares along, int above_screen,
                                 int below_guard, int below_screen, int fallback) {
    const CannonChain c = stepwise_chain(n);
    const Placement& l = c.placements[kLineCase];
    const Placement& a = c.placements[kAbove];
    const Placement& b = c.placements[kBelow];
    return c.placements.len == STEPWISE_CASE_NB && l.when == line && l.guard == line_guard &&
           l.scan == across && l.tries == each_slot(line_screen) && l.on_guard == Then::Next &&
           l.on_miss == Then::Next && a.when == above && a.guard == above_guard && a.scan == along &&
           a.tries == each_slot(above_screen) && a.on_guard == Then::Fallback &&
           a.on_miss == Then::Fallback && b.when.empty() && b.guard == below_guard && b.scan == along &&
           b.tries == each_slot(below_screen) && b.on_guard == Then::Fallback &&
           b.on_miss == Then::Fallback && c.fallback == (fallback < 0 ? Tries{} : each_slot(fallback));
}

// The far-side guard kinds: the own pieces on a guard square that keep the judged piece in place.
inline constexpr std::array<KindSet, KIND_NB> kGuard = {{{},
                                                         kinds(Shi, Pao),
                                                         {Shi},
                                                         kinds(Jiang, Pao),
                                                         kinds(Jiang, Pao),
                                                         kinds(Jiang, Pao),
                                                         {},
                                                         kinds(Jiang, Pao)}};

// The template's section of kind k on square n, before a line's rows change it: ascending
// neighbours, captures then moves in the option scan, the kind's threat set, first slot flipping
// face-down own generals to horses, and the given cannon-threat chain (scans only for the soldier).
constexpr Section template_section(Kind k, int n, const CannonChain& chain) {
    Section s;
    s.neighbours = ascending_neighbours(n);
    s.option = all_then_all(s.neighbours);
    s.threat = kThreat[k];
    s.takes = kThreat[k];
    s.guard = kGuard[k];
    if (stepping(k)) s.flip[First] = kinds(Jiang, Ma);
    s.chain = k == Bing ? scans_only(chain) : k == Pao ? CannonChain{} : chain;
    s.exchange = stepping(k);
    return s;
}

// The template's member of square n: every section from `template_section`, the cannon's rays in
// the template's walk order and its move tests in neighbour order.
constexpr MemberPlan template_member(int n, const CannonChain& chain) {
    MemberPlan p;
    for (int k = Jiang; k <= Bing; ++k) p.section[k] = template_section(Kind(k), n, chain);
    p.rays = rays_in(n);
    p.cannon_moves = ascending_neighbours(n);
    return p;
}

// ======== member rows shared by the board lines ========

// A row naming one member: square n and the judged colour (JM_<n>_Back judges Red, JM_<n>_Red
// Black).
struct MemberRow {
    int n;
    Side judged;
};
// A row naming one section of one member: its kind's.
struct SectionRow {
    int n;
    Side judged;
    Kind kind;
};
// The row (a MemberRow, a SectionRow or any row with n and judged) names member n of `judged`.
template <class Row>
constexpr bool names(const Row& r, int n, Side judged) {
    return r.n == n && r.judged == judged;
}

// The soldier's threat test also counts an adjacent enemy cannon (which its immediate capture
// still never takes) in the members that `rows` name.
template <size_t N>
constexpr void soldier_fears_cannon(MemberPlan& p, const MemberRow (&rows)[N], int n, Side judged) {
    for (const MemberRow& r : rows)
        if (names(r, n, judged)) p.section[Bing].threat = p.section[Bing].threat | KindSet{Pao};
}

}  // namespace dc::jm
