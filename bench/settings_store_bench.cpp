// A picture opened writes the window's settings store on the window's
// thread: the write of a store read from 50 MB of junk against the write of
// one read from the window's own entries alone, side by side in each
// iteration. What is not the window's is carried only up to its limit, so
// the target is a ratio of about 1, whatever the junk's size; the one read
// of the junk at the start is timed too.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <memory>
#include <string>

#include "ui/settings_store.h"
#include "ui/window_memory.h"

namespace greyport {
namespace {

template <typename Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string benchFolder() {
    std::string pattern = "/tmp/settings-store-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

// The window's entries, after junk of that many bytes.
void writeStore(const std::string& path, std::size_t junk) {
    std::ofstream out(path, std::ios::binary);
    // Each entry a key of its own, as none replaces another.
    const std::string value = "=" + std::string(100, 'y') + "\n";
    out << "[junk]\n";
    for (std::size_t written = 0, i = 0; written < junk; written += value.size() + 12, ++i)
        out << "junk" << std::setw(8) << std::setfill('0') << i << value;
    out << "[window]\nzoom=2\n";
}

WindowMemory tenPictures() {
    WindowMemory memory;
    for (int i = 0; i < 10; ++i) memory.recentPictures << QStringLiteral("/home/u/Pictures/photo%1.jpg").arg(i);
    memory.settings = {QStringLiteral("--dither"), QStringLiteral("atkinson")};
    return memory;
}

void BM_KeepAfterJunkAgainstClean(benchmark::State& state) {
    const std::string folder = benchFolder();
    const std::string junkPath = folder + "/junk.ini";
    const std::string cleanPath = folder + "/clean.ini";
    writeStore(junkPath, 50'000'000);
    writeStore(cleanPath, 0);
    std::unique_ptr<SettingsStore> junk;
    const double readSeconds = secondsOf([&] { junk = std::make_unique<SettingsStore>(junkPath, WindowMemoryKeys()); });
    SettingsStore clean(cleanPath, WindowMemoryKeys());
    WindowMemory memory = tenPictures();
    double junkTotal = 0, cleanTotal = 0;
    for (auto _ : state) {
        memory.zoom = memory.zoom % 3 + 1;
        const double cleanKeep = secondsOf([&] { KeepWindow(clean, memory); });
        const double junkKeep = secondsOf([&] { KeepWindow(*junk, memory); });
        cleanTotal += cleanKeep;
        junkTotal += junkKeep;
        state.SetIterationTime(junkKeep);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["read_50MB_ms"] = readSeconds * 1e3;
    state.counters["clean_keep_ms"] = cleanTotal / n * 1e3;
    state.counters["junk_over_clean"] = junkTotal / cleanTotal;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_KeepAfterJunkAgainstClean)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace greyport

BENCHMARK_MAIN();
