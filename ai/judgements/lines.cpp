#include "ai/judgements/lines.h"

#include "ai/judgements/judgement.h"

namespace dc::jm {

namespace {

// [board line]: the line's plans, nullptr while it runs the stand-in.
constexpr std::array<const LinePlans*, 8> kLines = {nullptr, &kLine1, nullptr, nullptr,
                                                    nullptr, nullptr, nullptr, nullptr};

}  // namespace

const MemberPlan* plan_of(int n, Side judged) {
    if (n < 0 || n >= kSquares || judged == NoSide) return nullptr;
    const LinePlans* l = kLines[static_cast<size_t>(line_of(n))];
    return l ? &l->member[static_cast<size_t>(column_of(n))][static_cast<size_t>(colour_index(judged))]
             : nullptr;
}

}  // namespace dc::jm
