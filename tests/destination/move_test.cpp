// The destination move tests of the general, advisor, elephant, chariot, horse and soldier: the
// frame they share, and a table of boards per kind.
#include "tests/destination/fixture.h"

#include "core/keys.h"

namespace desttest {
namespace {

// The cannon is left out because an empty edge gives it no verdict, and its approach test logs a
// line of its own on an empty board. The tests that hold for all seven kinds name it in their own
// lists.
constexpr dc::Kind kJudgedKinds[] = {dc::Jiang, dc::Shi, dc::Xiang, dc::Che, dc::Ma, dc::Bing};

bool interior(int m) {
    return dc::line_of(m) % 7 != 0 && dc::column_of(m) % 3 != 0;
}

// The baseline for the tables below. With no pieces, an edge or corner already earns TwoMove, so
// edge rows there expect at least that unless the move is deadly or m is occupied. An interior
// square earns TwoMove only through a blocking piece on a diagonal.
TEST_F(DestinationTest, EmptyBoardGivesTwoMoveOnEdgesAndNothingInside) {
    for (dc::Kind kind : kJudgedKinds)
        for (int side : {1, 2})
            for (int m = 0; m < dc::kSquares; ++m) {
                SCOPED_TRACE("kind " + std::to_string(kind) + " side " + std::to_string(side) + " m " +
                             std::to_string(m));
                // Needed on each pass: the recorded lists and the log would otherwise carry over
                // from the square before, and a leftover entry could hide a missing verdict or
                // make a new one look recorded twice.
                reset();
                judge(kind, side);
                ca->Kind_Move(kind, m);
                EXPECT_EQ(verdict_text(verdicts(m)), verdict_text(interior(m) ? None : TwoMove));
                // TwoMove from an edge is silent. The interior form logs a line with the square's
                // number, such as "9-號卡位", so the log tells the two apart.
                EXPECT_TRUE(new_lines().empty());
            }
}

// Side 0 normally gives no verdict and no line, as the frame test shows. The ban line appearing
// with side 0 as well proves that the ban is checked first.
TEST_F(DestinationTest, BannedSquareLogsItsLineBeforeTheSideIsRead) {
    // The wording differs by kind: the advisor's and the cannon's lines carry the square number,
    // the others do not. Those two kinds therefore have two squares each, so that a fixed number
    // in the text would be caught.
    const struct {
        dc::Kind kind;
        int m;
        const char* line;
    } cases[] = {
        {dc::Jiang, 5, "電腦--將--被禁手了"},   {dc::Shi, 0, "電腦--0=士--被禁手了"},
        {dc::Shi, 28, "電腦--28=士--被禁手了"}, {dc::Xiang, 17, "電腦--相--被禁手了"},
        {dc::Che, 4, "電腦--車--被禁手了"},     {dc::Ma, 4, "電腦--馬--被禁手了"},
        {dc::Bing, 5, "電腦--兵--被禁手了"},    {dc::Pao, 5, "電腦--5=炮--被禁手了"},
        {dc::Pao, 31, "電腦--31=炮--被禁手了"},
    };
    for (const auto& c : cases)
        for (int side : {1, 0}) {
            SCOPED_TRACE(std::string(c.line) + " side " + std::to_string(side));
            // The judge call that follows has to come after this, since reset itself judges the
            // general with the computer on black.
            reset();
            judge(c.kind, side);
            set({{kBan, c.m}});
            // A threat of every kind next to m, and m covered: still only the line.
            place({{dc::kGeo.step[c.m][dc::Up] >= 0 ? c.m - 4 : c.m + 4, kEnemy.advisor}});
            // Cover alone would give GoDie. Together with the advisor, placed one line up (1 for
            // square 5) or one line down where there is none (4 for square 0), it makes sure that
            // the ban, and not a quiet board, is what keeps the verdicts away.
            set_cover({c.m});
            ca->Kind_Move(c.kind, c.m);
            EXPECT_EQ(verdict_text(verdicts(c.m)), "nothing");
            EXPECT_EQ(new_lines(), std::vector<std::string>{c.line});
        }
}

// Runs each kind through the conditions that surround its own rules: side, cover, an occupied
// square and a missing manager. The cannon is included, since this frame is common to all seven
// kinds even though its rules for a safe square differ.
TEST_F(DestinationTest, FrameOfEveryKind) {
    for (dc::Kind kind : {dc::Jiang, dc::Shi, dc::Xiang, dc::Che, dc::Ma, dc::Pao, dc::Bing}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        // Undecided or unknown side: nothing, even for a covered m.
        for (int side : {0, 3}) {
            reset();
            judge(kind, side);
            // With a known side, cover on 9 gives GoDie, as the next block shows. That makes the
            // empty result here evidence that the side stopped the evaluation.
            set_cover({9});
            ca->Kind_Move(kind, 9);
            EXPECT_EQ(verdict_text(verdicts(9)), "nothing");
            EXPECT_TRUE(new_lines().empty());
        }
        // The last cover entry alone makes m unsafe; another banned square changes nothing.
        reset();
        judge(kind);
        set({{kBan, 8}});
        // Nine free values push the square into entry 10. A scan that stopped one entry early
        // would see no cover and lose the GoDie verdict.
        set_cover({99, 99, 99, 99, 99, 99, 99, 99, 99, 9});
        ca->Kind_Move(kind, 9);
        // The text must match exactly, so a second verdict beside GoDie fails as well.
        EXPECT_EQ(verdict_text(verdicts(9)), "GoDie");
        // An occupied m is judged, but the recorders keep nothing.
        reset();
        judge(kind);
        // Square 9 itself holds the enemy chariot. The pieces on 1, 4 and 14 are on its watch list
        // and the general on 20 is not, so there is enough around to produce verdicts for several
        // kinds if occupation did not prevent recording.
        place({{4, kEnemy.soldier},
               {1, kEnemy.cannon},
               {9, kEnemy.chariot},
               {14, kEnemy.horse},
               {20, kEnemy.general}});
        ca->Kind_Move(kind, 9);
        EXPECT_EQ(verdict_text(verdicts(9)), "nothing");
        // Without a game manager nothing is recorded.
        reset();
        judge(kind);
        GP2_GM* saved = ca->gm_ct;
        // The pointer is cleared just for this one call and put back before the check, because the
        // next kind in the loop uses the same object.
        ca->gm_ct = nullptr;
        // Square 0 is chosen because an empty corner gives six of the seven kinds TwoMove. On an
        // interior square the result would be "nothing" with or without a manager.
        ca->Kind_Move(kind, 0);
        ca->gm_ct = saved;
        EXPECT_EQ(verdict_text(verdicts(0)), "nothing");
    }
}

// Valid squares run from 0 to 31, so 32 is the first one past the end and -1 the last one before
// the start. The three calls enter through different methods, and each of them has to stop the bad
// number before using it as an index.
TEST_F(DestinationTest, ASquareOffTheBoardIsLoggedAndIgnored) {
    ca->Kind_Move(dc::Jiang, 32);
    ca->RunKill_RC(dc::Ma, -1);
    pm->approach(dc::Black, 32);
    // One line per call. Only the count is compared, so the wording may change, but a line
    // containing " = " would be filtered out by new_lines and break the count.
    EXPECT_EQ(new_lines().size(), 3u);
    for (key::Family f : {key::Family::Run, key::Family::Move, key::Family::TwoMove, key::Family::GoDie})
        EXPECT_EQ(list(f), (std::vector<int>{99, 99, 99, 99}));
}

// Soldier and general are the general's threats, and only when face up and directly beside m.
// Chariot, horse, cannon, elephant and advisor are its prey, and give Move from anywhere on the
// watch list. An enemy general on an interior diagonal blocks, giving TwoMove and a line, but prey
// on the list takes precedence: a chariot on 4 with the general on 14 gives Move for square 9,
// without the line.
TEST_F(DestinationTest, GeneralMoves) {
    // The edge rows probe where the watch list ends. For square 1 it holds 0, 2, 5, 6, 3 and 7, so
    // a horse on 7 adds Move while one on the near diagonal 4 does not. Inside, a cannon on 0 is
    // diagonal to 5 but off the list of 5, so it counts as a block; on diagonal 10, which is on
    // the list, it is prey. Column distance works the same way: from 13, a horse on 25 counts and
    // one on 29 does not.
    check_moves(
        dc::Jiang,
        {
            {"soldier beside the corner", 0, {{4, kEnemy.soldier}}, GoDie},
            {"face-down soldier beside the corner", 0, {{4, kEnemy.soldier, kDown}}, TwoMove},
            {.what = "last cover entry over a chariot beside",
             .m = 0,
             .pieces = {{1, kEnemy.chariot}},
             .expect = GoDie,
             .cover = {99, 99, 99, 99, 99, 99, 99, 99, 99, 0}},
            {"cannon beside the corner", 0, {{1, kEnemy.cannon}}, TwoMove | Move},
            {"own cannon beside the corner", 0, {{1, kOwn.cannon}}, TwoMove},
            {"horse on the far diagonal of an end edge", 1, {{7, kEnemy.horse}}, TwoMove | Move},
            {"horse on the near diagonal of an end edge", 1, {{4, kEnemy.horse}}, TwoMove},
            {"horse two lines away from an end edge", 1, {{9, kEnemy.horse}}, TwoMove},
            {"elephant on 30's far diagonal", 30, {{24, kEnemy.elephant}}, TwoMove | Move},
            {"elephant on 30's near diagonal", 30, {{27, kEnemy.elephant}}, TwoMove},
            {"elephant two lines from 30", 30, {{22, kEnemy.elephant}}, TwoMove},
            {"enemy general two steps from a side edge",
             8,
             {{0, kEnemy.general},
              {5, kEnemy.general},
              {10, kEnemy.general},
              {13, kEnemy.general},
              {16, kEnemy.general}},
             TwoMove},
            {"enemy general beside a side edge", 8, {{4, kEnemy.general}}, GoDie},
            {"advisor two steps from a side edge", 8, {{16, kEnemy.advisor}}, TwoMove | Move},
            {"advisor three steps from a side edge", 8, {{20, kEnemy.advisor}}, TwoMove},
            {"chariot on 24's watch list", 24, {{29, kEnemy.chariot}}, TwoMove | Move},
            {"m held by an enemy advisor", 1, {{1, kEnemy.advisor}, {5, kEnemy.horse}}, None},
            {"own general beside an interior m", 9, {{5, kOwn.general}}, None},
            {"soldier beside and chariot two away", 9, {{8, kEnemy.soldier}, {11, kEnemy.chariot}}, GoDie},
            {"chariot and general on diagonals", 9, {{4, kEnemy.chariot}, {14, kEnemy.general}}, Move},
            {"enemy general on a diagonal", 9, {{4, kEnemy.general}}, TwoMove, {"9-號卡位"}},
            {"face-down general on a diagonal", 9, {{4, kEnemy.general, kDown}}, None},
            {"cannon on 5's corner diagonal", 5, {{0, kEnemy.cannon}}, TwoMove, {"5-號卡位"}},
            {"cannon on 5's other diagonal", 5, {{10, kEnemy.cannon}}, Move},
            {"cannon on 9's diagonal", 9, {{4, kEnemy.cannon}}, Move},
            {"horse three down the column", 13, {{25, kEnemy.horse}}, Move},
            {"horse three up the column", 13, {{1, kEnemy.horse}}, Move},
            {"horse four away", 13, {{29, kEnemy.horse}}, None},
            {"enemy general two away, not diagonal",
             9,
             {{17, kEnemy.general}, {1, kEnemy.general}, {11, kEnemy.general}},
             None},
            {"own chariot on the watch list", 9, {{21, kOwn.chariot}}, None},
            {"chariot on the watch list", 9, {{21, kEnemy.chariot}}, Move},
        });
}

// The advisor adds a condition of its own: prey earns Move only while a diagonal is open. A
// diagonal is closed by a face-up own chariot, horse, cannon or soldier standing on it, and opened
// again by a face-up enemy cannon on one of the two squares between. Own elephants and face-down
// pieces close nothing. An edge keeps its TwoMove either way, so closing only removes Move.
TEST_F(DestinationTest, AdvisorMovesAtCornersAndEdges) {
    // Trace for corner 0, whose single diagonal is 5 with 1 and 4 between: an elephant on 1 is
    // prey, the own chariot on 5 closes the diagonal, and the result is TwoMove alone. An enemy
    // cannon on 4 opens it and Move returns. On square 1 both 4 and 6 must be guarded; with only 6
    // guarded, 4 stays open and Move stands. When closed, further prey such as the horse on 3 does
    // not help either.
    check_moves(dc::Shi,
                {
                    {"enemy advisor beside", 1, {{5, kEnemy.advisor}}, GoDie},
                    {"face-down enemy advisor beside", 1, {{5, kEnemy.advisor, kDown}}, TwoMove},
                    {"covered side edge", 4, {}, GoDie, {}, {99, 99, 99, 99, 99, 99, 99, 99, 99, 4}},
                    {"own chariot closes the corner's diagonal",
                     0,
                     {{1, kEnemy.elephant}, {5, kOwn.chariot}},
                     TwoMove},
                    {"enemy cannon between opens it",
                     0,
                     {{1, kEnemy.elephant}, {5, kOwn.chariot}, {4, kEnemy.cannon}},
                     TwoMove | Move},
                    {"a face-down guard closes nothing",
                     0,
                     {{1, kEnemy.elephant}, {5, kOwn.chariot, kDown}},
                     TwoMove | Move},
                    {"only the enemy cannon opens a diagonal",
                     0,
                     {{4, kEnemy.elephant}, {5, kOwn.soldier}, {1, kOwn.cannon}},
                     TwoMove},
                    {"horse on the near diagonal, off the list", 1, {{4, kEnemy.horse}}, TwoMove},
                    {"horse on the far diagonal", 1, {{6, kEnemy.horse}}, TwoMove | Move},
                    {"both diagonals closed",
                     1,
                     {{0, kEnemy.elephant}, {4, kOwn.chariot}, {6, kOwn.chariot}},
                     TwoMove},
                    {"closed, further squares not looked at",
                     1,
                     {{0, kEnemy.elephant}, {4, kOwn.chariot}, {6, kOwn.chariot}, {3, kEnemy.horse}},
                     TwoMove},
                    {"one diagonal open", 1, {{0, kEnemy.elephant}, {6, kOwn.chariot}}, TwoMove | Move},
                    {"enemy cannon on a neighbour opens",
                     1,
                     {{0, kEnemy.elephant}, {4, kOwn.chariot}, {6, kOwn.chariot}, {2, kEnemy.cannon}},
                     TwoMove | Move},
                    {"soldiers close a side edge",
                     4,
                     {{5, kEnemy.horse}, {1, kOwn.soldier}, {9, kOwn.soldier}},
                     TwoMove},
                    {"closed, chariot further away",
                     4,
                     {{5, kEnemy.horse},
                      {1, kOwn.soldier},
                      {9, kOwn.soldier},
                      {12, kEnemy.chariot},
                      {6, kEnemy.chariot}},
                     TwoMove},
                    {"own elephant is no guard",
                     4,
                     {{5, kEnemy.horse}, {1, kOwn.soldier}, {9, kOwn.elephant}},
                     TwoMove | Move},
                    {"enemy soldier is no prey, further squares count",
                     4,
                     {{5, kEnemy.soldier}, {12, kEnemy.elephant}},
                     TwoMove | Move},
                    {"enemy advisor two away is no prey", 8, {{16, kEnemy.advisor}}, TwoMove},
                    {"cannon in the corner's way", 31, {{27, kEnemy.horse}, {26, kOwn.cannon}}, TwoMove},
                    {"enemy cannon beside the corner",
                     31,
                     {{27, kEnemy.horse}, {26, kOwn.cannon}, {30, kEnemy.cannon}},
                     TwoMove | Move},
                });
}

// Inside there are up to four diagonals, and one open diagonal is enough for Move. Enemy advisors
// and soldiers on a diagonal block, giving TwoMove with the line, and two of them still record one
// verdict and one line. An enemy soldier beside m is neither threat nor prey, and an enemy general
// counts only when it is beside m, where the move is deadly.
TEST_F(DestinationTest, AdvisorMovesInside) {
    // Square 9 has diagonals 4, 6, 12 and 14. With all four guarded, the horse on 10 earns
    // nothing. An enemy cannon on 5 lies between for both 4 and 6, so it opens them and gives
    // Move; an own cannon there does not. On 14 an enemy advisor stands on diagonal 9, which
    // leaves that diagonal open, so the horse on 10 gives Move in place of a block. The covered
    // rows with prey beside show that GoDie comes before all of this.
    check_moves(
        dc::Shi,
        {
            {"covered, chariot beside",
             10,
             {{6, kEnemy.chariot}},
             GoDie,
             {},
             {99, 99, 99, 99, 99, 99, 99, 99, 99, 10}},
            {"enemy advisor beside", 5, {{9, kEnemy.advisor}}, GoDie},
            {"enemy advisor on a diagonal", 5, {{10, kEnemy.advisor}}, TwoMove, {"5-號卡位"}},
            {"enemy advisor further away", 5, {{13, kEnemy.advisor}}, None},
            {"face-down enemy advisor beside", 5, {{9, kEnemy.advisor, kDown}}, None},
            {"enemy general on the diagonals",
             5,
             {{0, kEnemy.general}, {2, kEnemy.general}, {8, kEnemy.general}, {10, kEnemy.general}},
             None},
            {"chariot on 6's corner diagonal", 6, {{3, kEnemy.chariot}}, TwoMove, {"6-號卡位"}},
            {"chariot on 6's watch list", 6, {{1, kEnemy.chariot}}, Move},
            {"four diagonals closed",
             9,
             {{10, kEnemy.horse}, {4, kOwn.chariot}, {6, kOwn.horse}, {12, kOwn.cannon}, {14, kOwn.soldier}},
             None},
            {"closed, prey further away",
             9,
             {{10, kEnemy.horse},
              {4, kOwn.chariot},
              {6, kOwn.horse},
              {12, kOwn.cannon},
              {14, kOwn.soldier},
              {21, kEnemy.elephant}},
             None},
            {"enemy cannon on a neighbour opens",
             9,
             {{10, kEnemy.horse},
              {4, kOwn.chariot},
              {6, kOwn.horse},
              {12, kOwn.cannon},
              {14, kOwn.soldier},
              {5, kEnemy.cannon}},
             Move},
            {"own elephant leaves a diagonal open",
             9,
             {{10, kEnemy.horse}, {4, kOwn.chariot}, {6, kOwn.horse}, {12, kOwn.cannon}, {14, kOwn.elephant}},
             Move},
            {"face-down guard leaves it open",
             9,
             {{10, kEnemy.horse},
              {4, kOwn.chariot},
              {6, kOwn.horse},
              {12, kOwn.cannon},
              {14, kOwn.soldier, kDown}},
             Move},
            {"own cannon between opens nothing",
             9,
             {{10, kEnemy.horse},
              {4, kOwn.chariot},
              {6, kOwn.horse},
              {12, kOwn.cannon},
              {14, kOwn.soldier},
              {5, kOwn.cannon}},
             None},
            {"enemy soldier beside, cannon further", 10, {{11, kEnemy.soldier}, {22, kEnemy.cannon}}, Move},
            {"enemy soldier on a diagonal", 13, {{8, kEnemy.soldier}}, TwoMove, {"13-號卡位"}},
            {"enemy soldier beside", 13, {{9, kEnemy.soldier}}, None},
            {"two blocking advisors, one verdict",
             13,
             {{8, kEnemy.advisor}, {18, kEnemy.advisor}},
             TwoMove,
             {"13-號卡位"}},
            {"horse three away", 14, {{26, kEnemy.horse}}, Move},
            {"horse four away", 14, {{30, kEnemy.horse}}, None},
            {"elephant beside, general on a diagonal",
             14,
             {{9, kEnemy.elephant}, {19, kEnemy.general}},
             Move},
            {"enemy advisor in place of a guard",
             14,
             {{10, kEnemy.horse},
              {9, kEnemy.advisor},
              {11, kOwn.chariot},
              {17, kOwn.chariot},
              {19, kOwn.chariot}},
             Move},
            {"covered, horse beside",
             18,
             {{14, kEnemy.horse}},
             GoDie,
             {},
             {99, 99, 99, 99, 99, 99, 99, 99, 18}},
            {"horse beside 18", 18, {{14, kEnemy.horse}}, Move},
            {"enemy soldier on 18's diagonal", 18, {{13, kEnemy.soldier}}, TwoMove, {"18-號卡位"}},
            {"enemy general beside 18", 18, {{14, kEnemy.general}}, GoDie},
            {"horse three from 17", 17, {{29, kEnemy.horse}}, Move},
            {"horse four from 17", 17, {{30, kEnemy.horse}, {1, kEnemy.horse}}, None},
            {"elephant on 21's corner, three away", 21, {{28, kEnemy.elephant}}, Move},
            {"elephant on a corner four away", 21, {{31, kEnemy.elephant}}, None},
            {"chariot on 25's corner diagonal", 25, {{28, kEnemy.chariot}}, TwoMove, {"25-號卡位"}},
            {"chariot on 25's watch list", 25, {{30, kEnemy.chariot}, {31, kEnemy.chariot}}, Move},
            {"enemy general on 25's corner", 25, {{28, kEnemy.general}}, None},
            {"horse on 26's corner diagonal", 26, {{31, kEnemy.horse}}, TwoMove, {"26-號卡位"}},
            {"horse on 26's far corner", 26, {{28, kEnemy.horse}}, Move},
            {"21 closed all round",
             21,
             {{22, kEnemy.chariot},
              {16, kOwn.chariot},
              {18, kOwn.horse},
              {24, kOwn.cannon},
              {26, kOwn.soldier},
              {9, kEnemy.elephant}},
             None},
            {"21 opened by the enemy cannon",
             21,
             {{22, kEnemy.chariot},
              {16, kOwn.chariot},
              {18, kOwn.horse},
              {24, kOwn.cannon},
              {26, kOwn.soldier},
              {25, kEnemy.cannon}},
             Move},
            {"21, face-down enemy cannon",
             21,
             {{22, kEnemy.chariot},
              {16, kOwn.chariot},
              {18, kOwn.horse},
              {24, kOwn.cannon},
              {26, kOwn.soldier},
              {25, kEnemy.cannon, kDown}},
             None},
            {"21, own advisor is no guard",
             21,
             {{22, kEnemy.chariot},
              {16, kOwn.chariot},
              {18, kOwn.advisor},
              {24, kOwn.cannon},
              {26, kOwn.soldier}},
             Move},
            {"25 closed, chariot beyond",
             25,
             {{21, kEnemy.elephant},
              {20, kOwn.chariot},
              {22, kOwn.chariot},
              {28, kOwn.chariot},
              {30, kOwn.chariot},
              {31, kEnemy.chariot}},
             None},
            {"elephant beside, general beside", 17, {{13, kEnemy.elephant}, {21, kEnemy.general}}, GoDie},
            {"two advisors on 22's diagonals",
             22,
             {{17, kEnemy.advisor}, {27, kEnemy.advisor}},
             TwoMove,
             {"22-號卡位"}},
            {"and a chariot on the list",
             22,
             {{17, kEnemy.advisor}, {27, kEnemy.advisor}, {30, kEnemy.chariot}},
             Move},
            {"soldier on a diagonal, chariot on the corner",
             26,
             {{21, kEnemy.soldier}, {31, kEnemy.chariot}},
             TwoMove,
             {"26-號卡位"}},
        });
}

// The enemy soldier is the irregular case. Beside 10 or 17 it counts as prey, beside 13 it does
// not, and beside an edge or corner it adds nothing to TwoMove. Two steps from 17 it is ignored,
// and on an interior diagonal it blocks, as an enemy elephant does. Chariot, horse and cannon are
// prey over the whole watch list. Do not merge the squares into one soldier rule without changing
// these rows.
TEST_F(DestinationTest, ElephantMoves) {
    // The last two rows turn mirroring off because their results differ by colour. Mirroring the
    // first would run the board of the second, a black soldier beside 9 with the computer on red,
    // and still expect None. The second names its piece through kBlack, since kEnemy is an enemy
    // only while the computer is on black.
    check_moves(dc::Xiang,
                {
                    {"soldier beside 17", 17, {{16, kEnemy.soldier}}, Move},
                    {"soldier on 17's diagonal", 17, {{12, kEnemy.soldier}}, TwoMove, {"17-號卡位"}},
                    {"soldier two up from 17", 17, {{9, kEnemy.soldier}}, None},
                    {"soldier below 17", 17, {{21, kEnemy.soldier}}, Move},
                    {"soldier two below 17", 17, {{25, kEnemy.soldier}}, None},
                    {"soldier beside 10", 10, {{9, kEnemy.soldier}}, Move},
                    {"soldier beside 13", 13, {{9, kEnemy.soldier}}, None},
                    {"soldier on 13's diagonal", 13, {{8, kEnemy.soldier}}, TwoMove, {"13-號卡位"}},
                    {"soldier beside a side edge", 16, {{17, kEnemy.soldier}}, TwoMove},
                    {"soldier beside a corner", 28, {{29, kEnemy.soldier}}, TwoMove},
                    {"cannon beside a corner", 28, {{29, kEnemy.cannon}}, TwoMove | Move},
                    {"elephant beside", 21, {{17, kEnemy.elephant}}, GoDie},
                    {"elephant on a diagonal", 21, {{16, kEnemy.elephant}}, TwoMove, {"21-號卡位"}},
                    {"elephant two away", 21, {{29, kEnemy.elephant}}, None},
                    {"general and advisor away", 17, {{12, kEnemy.general}, {9, kEnemy.advisor}}, None},
                    {"general beside", 17, {{13, kEnemy.general}}, GoDie},
                    {"elephant on a diagonal, cannon on the list",
                     18,
                     {{13, kEnemy.elephant}, {30, kEnemy.cannon}},
                     Move},
                    {"horse on 25's corner", 25, {{28, kEnemy.horse}}, TwoMove, {"25-號卡位"}},
                    {"horse on 25's list", 25, {{31, kEnemy.horse}}, Move},
                    {"chariot on 26's corner", 26, {{31, kEnemy.chariot}}, TwoMove, {"26-號卡位"}},
                    {"chariot on 26's list", 26, {{28, kEnemy.chariot}}, Move},
                    {"elephant beside a corner", 28, {{24, kEnemy.elephant}}, GoDie},
                    {"horse beside a corner", 28, {{24, kEnemy.horse}}, TwoMove | Move},
                    {"own soldier beside", 17, {{16, kOwn.soldier}}, None},
                    // Xiang_Move_9: the soldier rule holds only with the computer on red.
                    {.what = "soldier beside 9, computer black",
                     .m = 9,
                     .pieces = {{13, kEnemy.soldier}},
                     .expect = None,
                     .mirrored = false},
                    {.what = "soldier beside 9, computer red",
                     .m = 9,
                     .pieces = {{13, kBlack.soldier}},
                     .expect = Move,
                     .side = 2,
                     .mirrored = false},
                });
}

// For the chariot, horse, cannon and soldier are prey, while an enemy chariot or advisor beside m
// is deadly. An enemy chariot on an interior diagonal blocks, but one two squares up the column
// does nothing, so distance alone does not make a block. A general two squares away is ignored and
// does not stop a chariot on another diagonal from blocking.
TEST_F(DestinationTest, ChariotMoves) {
    // A horse on 0 is on a diagonal of 5 but not on its watch list, so it gives TwoMove and the
    // line; a second horse on 17, which is on the list, turns that into Move. At corner 0 the
    // diagonal 5 is not looked at, so a horse there changes nothing. In the covered row the
    // soldier on 12 would add Move on edge 4, but cover leaves GoDie as the sole verdict.
    check_moves(
        dc::Che,
        {
            {"chariot on a diagonal", 9, {{4, kEnemy.chariot}}, TwoMove, {"9-號卡位"}},
            {"chariot two up the column", 9, {{1, kEnemy.chariot}}, None},
            {"chariot beside", 9, {{13, kEnemy.chariot}}, GoDie},
            {"horse on a diagonal", 9, {{4, kEnemy.horse}}, Move},
            {"soldier further, chariot on a diagonal", 9, {{21, kEnemy.soldier}, {4, kEnemy.chariot}}, Move},
            {"general two away", 9, {{1, kEnemy.general}}, None},
            {"and a chariot on a diagonal",
             9,
             {{1, kEnemy.general}, {14, kEnemy.chariot}},
             TwoMove,
             {"9-號卡位"}},
            {"horse on 5's corner", 5, {{0, kEnemy.horse}}, TwoMove, {"5-號卡位"}},
            {"and a horse on the list", 5, {{0, kEnemy.horse}, {17, kEnemy.horse}}, Move},
            {"cannon on 6's corner", 6, {{3, kEnemy.cannon}}, TwoMove, {"6-號卡位"}},
            {"cannon on 6's list", 6, {{0, kEnemy.cannon}}, Move},
            {"cannon beside a corner", 0, {{1, kEnemy.cannon}}, TwoMove | Move},
            {"chariot beside a corner", 0, {{1, kEnemy.chariot}}, GoDie},
            {"horse on the corner's diagonal", 0, {{5, kEnemy.horse}}, TwoMove},
            {"soldier on an end edge's list", 1, {{7, kEnemy.soldier}}, TwoMove | Move},
            {"soldier off it", 1, {{4, kEnemy.soldier}}, TwoMove},
            {"soldier two down", 4, {{12, kEnemy.soldier}}, TwoMove | Move},
            {"face-down soldier beside", 4, {{5, kEnemy.soldier, kDown}}, TwoMove},
            {"own chariot beside", 4, {{5, kOwn.chariot}}, TwoMove},
            {.what = "covered, soldier on the list",
             .m = 4,
             .pieces = {{12, kEnemy.soldier}},
             .expect = GoDie,
             .cover = {4}},
            {"advisor beside", 9, {{8, kEnemy.advisor}}, GoDie},
        });
}

// The horse has two prey, cannon and soldier, and is in danger from a horse or chariot beside m.
// An enemy horse on an interior diagonal blocks; a chariot there does not, although it is a threat
// when adjacent, so the list of threats must not be reused as the list of blockers.
TEST_F(DestinationTest, HorseMoves) {
    // On square 9, a chariot on 4 alone gives nothing, and adding a horse on 14 gives TwoMove with
    // the line. From 14, a soldier on 26 is three squares down the column and on the list, while
    // one on 3 is off it. On edge 8, horses on 5 and 13 leave the plain edge TwoMove and log no
    // line, since blocking belongs to interior squares.
    check_moves(
        dc::Ma,
        {
            {"horse on a diagonal", 9, {{4, kEnemy.horse}}, TwoMove, {"9-號卡位"}},
            {"horse two up the column", 9, {{1, kEnemy.horse}}, None},
            {"horse beside", 9, {{13, kEnemy.horse}}, GoDie},
            {"cannon on a diagonal", 9, {{4, kEnemy.cannon}}, Move},
            {"chariot on a diagonal", 9, {{4, kEnemy.chariot}}, None},
            {"and a horse on another", 9, {{4, kEnemy.chariot}, {14, kEnemy.horse}}, TwoMove, {"9-號卡位"}},
            {"chariot beside", 9, {{8, kEnemy.chariot}}, GoDie},
            {"general on a diagonal", 13, {{8, kEnemy.general}}, None},
            {"soldier three away", 14, {{26, kEnemy.soldier}}, Move},
            {"soldier four away", 14, {{3, kEnemy.soldier}}, None},
            {"soldier on 5's corner", 5, {{0, kEnemy.soldier}}, TwoMove, {"5-號卡位"}},
            {"and a cannon on the list", 5, {{0, kEnemy.soldier}, {17, kEnemy.cannon}}, Move},
            {"cannon beside a corner", 0, {{1, kEnemy.cannon}}, TwoMove | Move},
            {"horse beside a corner", 0, {{1, kEnemy.horse}}, GoDie},
            {"soldier on the corner's diagonal", 0, {{5, kEnemy.soldier}}, TwoMove},
            {"horses two from a side edge", 8, {{5, kEnemy.horse}, {13, kEnemy.horse}}, TwoMove},
            {"soldier on 9 from red", 9, {{0, kEnemy.soldier}}, Move},
            {"cannon beside", 9, {{8, kEnemy.cannon}}, Move},
        });
}

// The soldier hunts a single kind, the enemy general, which is therefore no threat even when it
// stands beside m. Soldier, elephant and horse beside m are deadly; a cannon beside is ignored.
// Danger is settled before prey: on 21, a horse on 17 gives GoDie although the general on 22 is
// within reach.
TEST_F(DestinationTest, SoldierMoves) {
    // Many rows move the general across the end of a watch list. For square 12 the list holds 20
    // but not 21, so two squares down adds Move and 21 leaves just TwoMove. For 30 it holds 24 but
    // not the near diagonal 27, and for 29 it holds 27 but not 24. The corner diagonals of 5, 6,
    // 25 and 26 are off their lists, so a general there blocks, while 28, the far corner from 26,
    // is on its list and gives Move.
    check_moves(
        dc::Bing,
        {
            {"general on 5's corner", 5, {{0, kEnemy.general}}, TwoMove, {"5-號卡位"}},
            {"general on 5's diagonal", 5, {{2, kEnemy.general}}, Move},
            {"general three down from 5", 5, {{17, kEnemy.general}}, Move},
            {"general on 6's corner", 6, {{3, kEnemy.general}}, TwoMove, {"6-號卡位"}},
            {"general three from 6", 6, {{0, kEnemy.general}}, Move},
            {"general four away", 9, {{3, kEnemy.general}}, None},
            {"general beside is no threat", 9, {{8, kEnemy.general}}, Move},
            {"soldier beside", 9, {{8, kEnemy.soldier}}, GoDie},
            {"soldier two away", 9, {{1, kEnemy.soldier}}, None},
            {"cannon beside", 9, {{8, kEnemy.cannon}}, None},
            {"soldier beside, general further", 10, {{11, kEnemy.soldier}, {22, kEnemy.general}}, GoDie},
            {"general three down", 13, {{25, kEnemy.general}}, Move},
            {"general beside a corner", 0, {{1, kEnemy.general}}, TwoMove | Move},
            {"general on the corner's diagonal", 0, {{5, kEnemy.general}}, TwoMove},
            {"soldier beside a corner, general too", 0, {{4, kEnemy.soldier}, {1, kEnemy.general}}, GoDie},
            {"general on 2's far diagonal", 2, {{4, kEnemy.general}}, TwoMove | Move},
            {"general on 2's near diagonal", 2, {{7, kEnemy.general}}, TwoMove},
            {"general two down a side edge", 12, {{20, kEnemy.general}}, TwoMove | Move},
            {"general three from a side edge", 12, {{21, kEnemy.general}}, TwoMove},
            {"elephant beside", 12, {{8, kEnemy.elephant}}, GoDie},
            {"horse beside", 15, {{14, kEnemy.horse}}, GoDie},
            {"face-down horse beside", 17, {{21, kEnemy.horse, kDown}}, None},
            {"horse beside 17", 17, {{21, kEnemy.horse}}, GoDie},
            {"general beside a side edge", 16, {{20, kEnemy.general}}, TwoMove | Move},
            {"cannon beside a side edge", 16, {{12, kEnemy.cannon}}, TwoMove},
            {"general three from 16", 16, {{28, kEnemy.general}}, TwoMove},
            {"general on 25's corner", 25, {{28, kEnemy.general}}, TwoMove, {"25-號卡位"}},
            {"general on 25's diagonal", 25, {{20, kEnemy.general}}, Move},
            {"general on 26's corner", 26, {{31, kEnemy.general}}, TwoMove, {"26-號卡位"}},
            {"general on 26's far corner", 26, {{28, kEnemy.general}}, Move},
            {"general beside a corner from 24", 24, {{28, kEnemy.general}}, TwoMove | Move},
            {"general on 29's neighbour", 29, {{28, kEnemy.general}}, TwoMove | Move},
            {"general three from 29", 29, {{27, kEnemy.general}}, TwoMove | Move},
            {"general on 29's near diagonal", 29, {{24, kEnemy.general}}, TwoMove},
            {"general three from 30", 30, {{24, kEnemy.general}}, TwoMove | Move},
            {"general on 30's near diagonal", 30, {{27, kEnemy.general}}, TwoMove},
            {"horse beside, general on the list", 21, {{17, kEnemy.horse}, {22, kEnemy.general}}, GoDie},
        });
}

}  // namespace
}  // namespace desttest
