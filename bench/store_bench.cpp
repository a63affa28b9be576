// Local store: durable writes of 1000 keys, one call (and one transaction)
// each, as the save record makes them during a play.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "ql/log.hpp"
#include "ql/store.hpp"

namespace fs = std::filesystem;

static void BM_StoreWrite1000Keys(benchmark::State& state) {
    ql::setLogQuiet(true);
    const fs::path dir = fs::temp_directory_path() / ("ql-store-bench-" + std::to_string(::getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir);
        auto store = ql::LocalStore::open("abcd", dir.string());
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            const std::string key = "inven" + std::to_string(i);
            benchmark::DoNotOptimize(
                store->set(key, ql::StoreList{true, true, std::int64_t{i}, "i" + std::to_string(i)}));
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    fs::remove_all(dir);
}
BENCHMARK(BM_StoreWrite1000Keys)->Unit(benchmark::kMillisecond)->UseRealTime();
