#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>

#include "control/context/hand_progress.h"
#include "platform/scene/engine.h"

namespace Varkel::Kolvark {
namespace {

/// A progress file of the game's own type, the size that a player reaches after many levels.
struct FilledProgress {
    FilledProgress() : engine(Settings()), file("Progress/data") {
        HandProgress& progress = file.ValueUnsafe();
        for (int key = 0; key < 400; ++key) progress.SetInt(fmt::format("counter_{}", key), key);
        progress.SetBytes("quests", AGameProgress::Bytes(4096, 7));
    }
    ~FilledProgress() { std::filesystem::remove_all(folder); }

    EngineSettings Settings() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kolvark-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        return {.dataFolder = folder};
    }

    std::filesystem::path folder;
    const Engine engine;
    HandProgressData file;
};

/// What a save costs the game thread: a copy of the record, with the write and its flush left to the saving thread.
void SaveOnTheGameThread(benchmark::State& state) {
    FilledProgress filled;
    for (auto _ : state) filled.file.SaveValue();
    filled.file.Flush();
}
BENCHMARK(SaveOnTheGameThread)->Unit(benchmark::kMicrosecond);

/// A whole save to the disk, flush included, as the game thread paid it when it wrote for itself.
void SaveAndWaitForTheDisk(benchmark::State& state) {
    FilledProgress filled;
    for (auto _ : state) {
        filled.file.SaveValue();
        filled.file.Flush();
    }
}
BENCHMARK(SaveAndWaitForTheDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Varkel::Kolvark
