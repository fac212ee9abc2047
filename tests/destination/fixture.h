#pragma once
// The evaluators' scene, set for a destination evaluator: no banned square, no return ban, the
// computer on black and one piece of the judged kind on record in its attacker slot.
#include <string>
#include <vector>

#include "tests/evaluators/fixture.h"

namespace desttest {

using evaltest::kBlack;
using evaltest::kDown;
using evaltest::kEnemy;
using evaltest::kOwn;
using evaltest::kPower;
using evaltest::kRed;
using evaltest::Piece;
using testsupport::kBan;
using testsupport::kEmpty;

// Verdicts on m, as bits.
enum : unsigned { None = 0, GoDie = 1, TwoMove = 2, Move = 4 };
std::string verdict_text(unsigned v);

// One board for a destination move test of square m. Pieces, expectations and the side are given
// for the computer on black; `mirrored` also runs the colour-swapped board with the computer on red,
// which must give the same verdicts and lines.
struct MoveCase {
    const char* what;
    int m;
    std::vector<Piece> pieces;
    unsigned expect;
    std::vector<std::string> lines = {};
    std::vector<int> cover = {};
    int side = 1;
    bool mirrored = true;
};

class DestinationTest : public evaltest::EvaluatorTest {
protected:
    void SetUp() override;
    void reset();

    // Puts the computer on `side` and records `kind` as the kind under evaluation.
    void judge(dc::Kind kind, int side = 1);
    // Places pieces; `mirror` swaps the colour of each.
    void place(const std::vector<Piece>& pieces, bool mirror = false);
    void set_cover(const std::vector<int>& squares);

    // Runs `kind`'s move test on each case and checks verdicts, lines and that nothing is recorded twice.
    void check_moves(dc::Kind kind, const std::vector<MoveCase>& cases);

    // The verdicts on m's entry 1 of the judged slot's three destination lists; `only_once` is cleared
    // when any of those lists holds anything in entries 2..4.
    unsigned verdicts(int m, bool* only_once = nullptr) const;
    std::vector<int> list(key::Family f) const;  // the four entries of the judged slot's list
    // Log lines since the last call, without the recorders' "<key> = <n>" lines.
    std::vector<std::string> new_lines();

    Chess_Pao_MoveAtt* pm = nullptr;
    int slot = 0;
    size_t log_seen = 0;
};

}  // namespace desttest
