#pragma once
// The members of the square judgements, listed by the table file of each board line.

#include <vector>

#include "ai/judgements/plan.h"

namespace dc::jm {

// One member: "JM_<n>_Back" judges a red piece (judged Red), "JM_<n>_Red" a black one.
struct Member {
    int n;
    Side judged;
    MemberPlan plan;
};

// The eight members of a whole board line's plans.
std::vector<Member> members_of(const LinePlans& l);

const std::vector<Member>& line0_members();  // squares 0..3 (line0.cpp)
const std::vector<Member>& line1_members();  // squares 4..7 (line1.cpp)
const std::vector<Member>& line2_members();  // squares 8..11 (line2.cpp)
const std::vector<Member>& line3_members();  // squares 12..15 (line3.cpp)
const std::vector<Member>& line4_members();  // squares 16..19 (line4.cpp)
const std::vector<Member>& line5_members();  // squares 20..23 (line5.cpp)
const std::vector<Member>& line6_members();  // squares 24..27 (line6.cpp)
const std::vector<Member>& line7_members();  // squares 28..31 (line7.cpp)

}  // namespace dc::jm
