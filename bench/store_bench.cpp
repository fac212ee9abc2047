// PrefStore: the hot keys of a computer turn read and written through handles, by name, and the
// flush of one frame's changes to SQLite.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/keys.h"
#include "platform/services/data_files.h"
#include "platform/services/log.h"
#include "platform/store/pref_store.h"

namespace {

void BM_StoreHandleReadWrite(benchmark::State& state) {
    plat::PrefStore s;
    for (int n = 0; n < 32; ++n) s.set_int(key::chessID(n), n % 16);
    int sum = 0;
    for (auto _ : state) {
        // A computer turn's pattern: read the board, write the candidate lists.
        for (int n = 0; n < 32; ++n) sum += s.get_int(key::chessID(n)) + s.get_int(key::Chess_close(n));
        for (int k = 1; k <= 15; ++k)
            for (int i = 1; i <= 4; ++i) s.set_int(key::candidate(key::Family::Att, k, i), sum & 31);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * (64 + 60));
}
BENCHMARK(BM_StoreHandleReadWrite);

void BM_StoreNameRead(benchmark::State& state) {
    plat::PrefStore s;
    s.set_int("chessID_17", 5);
    int sum = 0;
    for (auto _ : state) sum += s.get_int("chessID_17");
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_StoreNameRead);

void BM_StoreFlushOneFrame(benchmark::State& state) {
    char tmpl[] = "/tmp/darkchess-bench-XXXXXX";
    const std::filesystem::path dir = mkdtemp(tmpl);
    plat::Log log;
    plat::PrefStore s;
    s.open(dir / plat::data_files::name(plat::data_files::DataFile::Store), log);
    int v = 0;
    for (auto _ : state) {
        // A square action changes a few dozen keys.
        for (int n = 0; n < 32; ++n) s.set_int(key::chessID(n), ++v & 15);
        s.set_int(key::Step_OnNow, v);
        s.flush();
    }
    s.close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreFlushOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
