#pragma once

// Whole commands timed to their end with their peak memory, for benchmarks
// that compare a reader with its library as separate processes.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace greyport::bench {

struct CommandRun {
    double seconds;     // wall time
    double cpuSeconds;  // user and system time, steadier on a busy machine
    long peakBytes;     // peak resident memory
};

inline CommandRun Run(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + command[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) throw std::runtime_error("lost " + command[0]);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(command[0] + " failed");
    const auto cpu = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return {seconds, cpu(usage.ru_utime) + cpu(usage.ru_stime), usage.ru_maxrss * 1024L};
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The import against the library's own decode of the same file, both as
// commands run alternately so that both see the same machine load. Prints
// the figures and whether the import keeps within maxRatio of the decode's
// CPU time and within maxPeakBytes of memory.
inline bool CompareCommands(const std::string& what, const std::vector<std::string>& import,
                            const std::vector<std::string>& decode, int rounds, double maxRatio, long maxPeakBytes) {
    std::vector<double> importCpu, decodeCpu, importWall, decodeWall;
    long importPeak = 0, decodePeak = 0;
    Run(decode);  // warm the page cache and the libraries
    Run(import);
    for (int i = 0; i < rounds; ++i) {
        const CommandRun d = Run(decode);
        const CommandRun m = Run(import);
        decodeCpu.push_back(d.cpuSeconds);
        importCpu.push_back(m.cpuSeconds);
        decodeWall.push_back(d.seconds);
        importWall.push_back(m.seconds);
        decodePeak = std::max(decodePeak, d.peakBytes);
        importPeak = std::max(importPeak, m.peakBytes);
    }
    const double mb = 1024.0 * 1024.0;
    const double ratio = Median(importCpu) / Median(decodeCpu);
    std::printf("%s; median of %d runs each\n", what.c_str(), rounds);
    std::printf("library decode to RGB: %.1f ms CPU, %.1f ms wall, peak %.1f MB\n", Median(decodeCpu) * 1e3,
                Median(decodeWall) * 1e3, static_cast<double>(decodePeak) / mb);
    std::printf("import:                %.1f ms CPU, %.1f ms wall, peak %.1f MB\n", Median(importCpu) * 1e3,
                Median(importWall) * 1e3, static_cast<double>(importPeak) / mb);
    std::printf("wall time ratio import / decode: %.3f\n", Median(importWall) / Median(decodeWall));
    const bool fastEnough = ratio <= maxRatio;
    const bool smallEnough = importPeak <= maxPeakBytes;
    std::printf("CPU time ratio import / decode: %.3f (limit %.2f) %s\n", ratio, maxRatio, fastEnough ? "ok" : "TOO SLOW");
    std::printf("import peak memory: %.1f MB (limit W x H + 40 MB = %.1f MB) %s\n", static_cast<double>(importPeak) / mb,
                static_cast<double>(maxPeakBytes) / mb,
                smallEnough ? "ok" : "TOO LARGE");
    return fastEnough && smallEnough;
}

}  // namespace greyport::bench
