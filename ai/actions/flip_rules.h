#pragma once
// What the flip stage, the flip-candidate rules and the knowing flips share: the flip-candidate
// rules, the flip-candidate list and the tests for the enemy's general, advisor and elephant around
// a square.

#include <array>
#include <string>

#include "ai/evaluators/rules.h"
#include "core/board.h"
#include "core/keys.h"
#include "platform/store/pref_store.h"

class ChessAttribute;

namespace dc {

// The flip-candidate rules come in four families, each taking the kind it is written for.
enum class FlipFamily : uint8_t {
    PlayerKill,  // "P_<Kind>_Kill_Open": beside the player's face-up piece of the kind
    Kill,        // "C_<Kind>_Kill_Open": the trap squares of the computer's piece
    Last,        // "C_<Kind>_Last_Open": the last flips beside the computer's piece
    Help,        // "<Kind>_Help_Open": flips that back the computer's piece up
};
struct FlipRule {
    FlipFamily family;
    Kind kind;
    constexpr bool operator==(const FlipRule&) const = default;
};
// The revealed-or-captured guard's answer for a kind, handed from its trap rule to its last rule when
// nothing else runs between the two (the trap rule writes only the flip-candidate list, which the
// guard does not read). Debug builds check a kept answer against a fresh one.
enum class GuardAnswer : uint8_t { Shut, Open, Untested };  // Untested: no player side to test
struct KeptGuard {
    Kind kind = NoKind;
    GuardAnswer answer = GuardAnswer::Shut;
};
// Every flip-candidate rule, once. Within a kind they run in this order.
inline constexpr std::array<FlipRule, 21> kFlipRules = {{
    {FlipFamily::PlayerKill, Pao},  {FlipFamily::PlayerKill, Che}, {FlipFamily::PlayerKill, Ma},
    {FlipFamily::PlayerKill, Bing}, {FlipFamily::Kill, Shi},       {FlipFamily::Kill, Xiang},
    {FlipFamily::Kill, Che},        {FlipFamily::Kill, Ma},        {FlipFamily::Kill, Jiang},
    {FlipFamily::Last, Shi},        {FlipFamily::Last, Xiang},     {FlipFamily::Last, Che},
    {FlipFamily::Last, Ma},         {FlipFamily::Last, Jiang},     {FlipFamily::Help, Pao},
    {FlipFamily::Help, Shi},        {FlipFamily::Help, Xiang},     {FlipFamily::Help, Jiang},
    {FlipFamily::Help, Che},        {FlipFamily::Help, Ma},        {FlipFamily::Help, Bing},
}};
// Its member name ("C_Shi_Last_Open").
std::string flip_rule_name(FlipRule r);
// Runs the rule for the evaluators' game ("ChessAttribute::C_Shi_Last_Open"). `kept`, when given,
// carries the guard's answer from a kind's trap rule to its last rule.
void flip_rule(ChessAttribute& ca, FlipRule r, KeptGuard* kept = nullptr);

// Entries of the flip-candidate list before its first 99 (0..20).
int tking_leading_run(const plat::PrefStore& s);

// `code` is a general, advisor or elephant of `side`.
constexpr bool is_big_of(int code, Side side) {
    return side != NoSide && side_of(code) == side && kind_of(code) <= Xiang;
}
// A neighbour of s is face up with such a piece of `side`.
bool face_up_big_beside(const plat::PrefStore& s, int sq, Side side);
// A neighbour of s holds such a piece of `side`, face up or face down.
bool big_beside(const plat::PrefStore& s, int sq, Side side);

}  // namespace dc
