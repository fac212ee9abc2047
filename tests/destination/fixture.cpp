/*
 * Sets up a board for the destination tests, runs a move test on it and turns what was recorded
 * into something comparable. A test resets, judges a kind, places pieces and covers, then calls
 * the code and reads the result through verdicts and new_lines. The judged slot ties these
 * together: judge sets it, and list reads that slot's entries. The log position is shared too, so
 * each call of new_lines uses up what it returns.
 */
#include "tests/destination/fixture.h"

namespace desttest {

std::string verdict_text(unsigned v) {
    if (v == None) return "nothing";
    std::string s;
    // The order here fixes the text: TwoMove and Move together always read "TwoMove+Move".
    for (auto [bit, name] : {std::pair{GoDie, "GoDie"}, {TwoMove, "TwoMove"}, {Move, "Move"}})
        if (v & bit) s += (s.empty() ? "" : "+") + std::string(name);
    return s;
}

void DestinationTest::SetUp() {
    EvaluatorTest::SetUp();
    pm = e.find_behaviour<Chess_Pao_MoveAtt>();
    // A fatal failure here also skips the test body, so no test runs with pm null.
    ASSERT_TRUE(pm && ca->p_ma == pm && pm->gm_ct == gm);
    reset();
}

void DestinationTest::reset() {
    EvaluatorTest::reset();
    log_seen = 0;
    for (const plat::Key& k : {key::Chess_Cant_Move, key::Last_Chess, key::Last_PL})
        st().set_int(k, dc::kNone);
    judge(dc::Jiang);
}

void DestinationTest::judge(dc::Kind kind, int side) {
    st().set_int(key::Com_is_red_or_back, side);
    // The evaluators never look at the piece's own square.
    slot = judging(kind, 0);
}

void DestinationTest::place(const std::vector<Piece>& pieces, bool mirror) {
    for (const Piece& p : pieces) {
        // Colours lie eight codes apart, so 3 becomes 11 and 11 becomes 3; the empty code is left
        // as it is.
        const int code = mirror && dc::is_piece(p.code) ? (p.code > 8 ? p.code - 8 : p.code + 8) : p.code;
        put(p.sq, code, p.face);
    }
}

void DestinationTest::set_cover(const std::vector<int>& squares) {
    // Cover entries count from 1, so the tenth value of a list lands in entry 10.
    int i = 1;
    for (int s : squares) st().set_int(key::P_Pao_baohu(i++), s);
}

std::vector<int> DestinationTest::list(key::Family f) const {
    std::vector<int> v;
    for (int i = 1; i <= 4; ++i) v.push_back(e.store().get_int(key::candidate(f, slot, i)));
    return v;
}

unsigned DestinationTest::verdicts(int m, bool* only_once) const {
    unsigned v = None;
    if (only_once) *only_once = true;
    using F = key::Family;
    for (auto [bit, f] : {std::pair{GoDie, F::GoDie}, {TwoMove, F::TwoMove}, {Move, F::Move}}) {
        const std::vector<int> l = list(f);
        if (l[0] == m) v |= bit;
        for (int i = 1; i < 4; ++i)
            if (l[i] != dc::kNone && only_once) *only_once = false;
    }
    return v;
}

void DestinationTest::check_moves(dc::Kind kind, const std::vector<MoveCase>& cases) {
    for (const MoveCase& c : cases)
        for (bool mirror : {false, true}) {
            if (mirror && !c.mirrored) continue;
            // 3 - side swaps black (1) and red (2).
            const int side = mirror ? 3 - c.side : c.side;
            SCOPED_TRACE(std::string(c.what) + " (m " + std::to_string(c.m) + ", computer " +
                         (side == 1 ? "black" : "red") + ")");
            reset();
            judge(kind, side);
            place(c.pieces, mirror);
            set_cover(c.cover);
            ca->Kind_Move(kind, c.m);
            bool once = true;
            EXPECT_EQ(verdict_text(verdicts(c.m, &once)), verdict_text(c.expect));
            EXPECT_TRUE(once) << "a verdict was recorded twice";
            EXPECT_EQ(new_lines(), c.lines);
        }
}

std::vector<std::string> DestinationTest::new_lines() {
    std::vector<std::string> out;
    // Lines such as "0=士" survive the filter below, which looks for an equals sign with a space on
    // both sides.
    const auto& lines = e.log().lines();
    for (size_t i = log_seen; i < lines.size(); ++i)
        if (lines[i].text.find(" = ") == std::string::npos) out.push_back(lines[i].text);
    log_seen = lines.size();
    return out;
}

}  // namespace desttest
