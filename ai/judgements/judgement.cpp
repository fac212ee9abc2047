// The square judgements on any Port.
#include "ai/judgements/judgement_run.h"

namespace dc::jm {

template <Side Judged>
void judge(Port& port, int n) {
    run_judgement<Judged>(port, n);
}

template void judge<Black>(Port& port, int n);
template void judge<Red>(Port& port, int n);

}  // namespace dc::jm
