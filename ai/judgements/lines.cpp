/*
 * Gathers the plans of all eight board lines into one table indexed by square and judged colour,
 * filled during static initialisation, and aborts the program if a slot is still empty.
 */
#include "ai/judgements/lines.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "ai/judgements/judgement.h"

namespace dc::jm {

std::vector<Member> members_of(const LinePlans& l) {
    std::vector<Member> out;
    for (int c = 0; c < 4; ++c)
        for (Side judged : {Black, Red})
            out.push_back({l.line * 4 + c, judged, l.member[static_cast<size_t>(c)][colour_index(judged)]});
    return out;
}

namespace {

PlanTable build_table() {
    PlanTable t{};
    // The table stores pointers into these vectors, not copies, so they must outlive it and never
    // reallocate; if two entries name the same member, the later one replaces the earlier.
    for (const std::vector<Member>* part :
         {&line0_members(), &line1_members(), &line2_members(), &line3_members(), &line4_members(),
          &line5_members(), &line6_members(), &line7_members()})
        for (const Member& m : *part)
            if (m.n >= 0 && m.n < kSquares && m.judged != NoSide)
                t[static_cast<size_t>(m.n)][static_cast<size_t>(colour_index(m.judged))] = &m.plan;
    // Every member is listed by its line's file; one left out is a fault of the build.
    for (int n = 0; n < kSquares; ++n)
        for (Side judged : {Black, Red})
            if (!t[static_cast<size_t>(n)][static_cast<size_t>(colour_index(judged))]) {
                std::fprintf(stderr, "square judgements: JM_%d_%s has no plan\n", n,
                             judged == Red ? "Back" : "Red");
                std::abort();
            }
    return t;
}

}  // namespace

const PlanTable kPlanTable = build_table();

}  // namespace dc::jm
