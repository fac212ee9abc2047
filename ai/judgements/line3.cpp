// Not built yet: these members run the stand-in.
#include "ai/judgements/lines.h"

namespace dc::jm {

const std::vector<Member>& line3_members() {
    static const std::vector<Member> none;
    return none;
}

}  // namespace dc::jm
