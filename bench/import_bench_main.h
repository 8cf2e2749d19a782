#pragma once

// The frame shared by the benchmarks that import one large bench picture
// against its library's own decode: the picture made by a command of its
// own, the whole commands compared, then the in-process benchmarks.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "command_runs.h"
#include "pipeline/import/import.h"

namespace greyport::bench {

inline constexpr int kBenchWidth = 6000;
inline constexpr int kBenchHeight = 4000;
inline constexpr double kMaxTimeRatio = 1.10;
inline constexpr long kMaxPeakBytes = long{kBenchWidth} * kBenchHeight + 40L * 1024 * 1024;

// The bench picture's path, for the in-process benchmarks.
inline std::string& BenchPicture() {
    static std::string path;
    return path;
}

inline std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Imports the file as the window does; a picture not of the bench size stops
// the benchmark.
inline void ImportBenchPicture(const std::string& path, const std::string& extension) {
    Bitmap picture;
    ImportPicture(path, extension, picture);
    if (picture.width() != kBenchWidth || picture.height() != kBenchHeight) throw std::runtime_error("wrong size");
    benchmark::DoNotOptimize(picture.ScanLine(0));
}

// The import of the bench picture against the command's own `--decode` of
// it, the library's, as whole commands; kind names the picture for the report.
inline bool CompareWithLibraryDecode(const std::string& kind, int rounds) {
    const std::string& picture = BenchPicture();
    const std::string what = std::to_string(kBenchWidth) + " x " + std::to_string(kBenchHeight) + " " + kind + ", " +
                             std::to_string(std::filesystem::file_size(picture)) + " bytes";
    return CompareCommands(what, {"/proc/self/exe", "--import", picture}, {"/proc/self/exe", "--decode", picture},
                           rounds, kMaxTimeRatio, kMaxPeakBytes);
}

struct ImportBench {
    std::string extension;  // of the bench picture, with its dot
    // Writes the bench picture.
    std::function<void(const std::string& path)> make;
    // Times the whole commands against each other; false when a limit is broken.
    std::function<bool(int rounds)> compare;
    // The benchmark's own commands `--NAME ARG`, which compare runs.
    std::vector<std::pair<std::string, std::function<void(const std::string& argument)>>> commands;
};

// `PROGRAM [--rounds N] [benchmark flags]`, `PROGRAM --make PATH` (only writes
// the bench picture), `PROGRAM --import PATH` or one of the bench's commands.
inline int RunImportBench(int argc, char** argv, const ImportBench& bench) {
    if (argc == 3) {
        if (std::strcmp(argv[1], "--make") == 0) return bench.make(argv[2]), 0;
        if (std::strcmp(argv[1], "--import") == 0) return ImportBenchPicture(argv[2], bench.extension), 0;
        for (const auto& [name, command] : bench.commands)
            if (argv[1] == "--" + name) return command(argv[2]), 0;
    }
    int rounds = 7;
    if (argc >= 3 && std::strcmp(argv[1], "--rounds") == 0) {
        rounds = std::max(1, std::atoi(argv[2]));
        argv[2] = argv[0];
        argc -= 2;
        argv += 2;
    }
    const auto folder = std::filesystem::temp_directory_path() /
                        ("greyport_import_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    BenchPicture() = (folder / ("picture" + bench.extension)).string();
    // Made by a command of its own: a process's peak memory passes to the
    // commands it starts, and making a picture can take far more than reading it.
    Run({"/proc/self/exe", "--make", BenchPicture()});
    const bool ok = bench.compare(rounds);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return ok ? 0 : 1;
}

}  // namespace greyport::bench
