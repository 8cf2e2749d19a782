// greyport-cli on real batches, as whole commands: 64 colour JPEG photos of
// 12 MP (4000 x 3000) converted with -j 1 and with -j 2, alternated round by
// round so both see the same machine load, with the peak memory of each
// against that of converting one photo; then one 24 MP photo converted with
// and without --preview.
//
//   cli_batch_bench [--rounds N]
//
// Limits checked: -j 2 takes at most 0.60 x the wall time of -j 1; its peak
// memory is at most 2 x the single-photo peak + 20 MB; --preview adds at
// most 5 % to the CPU time of the 24 MP conversion.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_photo.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPhotos = 64;
constexpr double kMaxJobsRatio = 0.60;
constexpr double kMaxPreviewCost = 0.05;
constexpr double kMB = 1024.0 * 1024.0;

struct CommandRun {
    double seconds;     // wall time
    double cpuSeconds;  // user and system time of all its threads
    long peakBytes;
};

CommandRun Run(std::vector<std::string> args) {
    args.insert(args.begin(), GREYPORT_CLI);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    // The closing summary of every run would only clutter the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (started != 0) throw std::runtime_error("cannot start greyport-cli");
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) throw std::runtime_error("lost greyport-cli");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("greyport-cli failed");
    const auto cpu = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return {seconds, cpu(usage.ru_utime) + cpu(usage.ru_stime), usage.ru_maxrss * 1024L};
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool CompareJobs(const fs::path& photos, const fs::path& out, int rounds) {
    const std::string single = (photos / "photo00.jpg").string();
    const auto batch = [&](const char* jobs) {
        return Run({"convert", "-q", "-j", jobs, "-o", (out / jobs).string() + "/", photos.string()});
    };
    std::vector<double> one, two, oneCpu, twoCpu;
    long singlePeak = 0, onePeak = 0, twoPeak = 0;
    Run({"convert", "-q", "-o", (out / "single.adn").string(), single});  // warm the page cache
    for (int i = 0; i < rounds; ++i) {
        singlePeak = std::max(singlePeak, Run({"convert", "-q", "-o", (out / "single.adn").string(), single}).peakBytes);
        const CommandRun a = batch("1");
        const CommandRun b = batch("2");
        one.push_back(a.seconds);
        two.push_back(b.seconds);
        oneCpu.push_back(a.cpuSeconds);
        twoCpu.push_back(b.cpuSeconds);
        onePeak = std::max(onePeak, a.peakBytes);
        twoPeak = std::max(twoPeak, b.peakBytes);
    }
    const double ratio = Median(two) / Median(one);
    const double peakLimit = 2.0 * static_cast<double>(singlePeak) + 20 * kMB;
    std::printf("%d JPEG photos of 4000 x 3000, %u processors; median of %d rounds\n", kPhotos,
                std::max(1u, static_cast<unsigned>(sysconf(_SC_NPROCESSORS_ONLN))), rounds);
    std::printf("one photo:  peak %.1f MB\n", static_cast<double>(singlePeak) / kMB);
    std::printf("-j 1:       %.2f s wall, %.2f s CPU, peak %.1f MB\n", Median(one), Median(oneCpu), static_cast<double>(onePeak) / kMB);
    std::printf("-j 2:       %.2f s wall, %.2f s CPU, peak %.1f MB\n", Median(two), Median(twoCpu), static_cast<double>(twoPeak) / kMB);
    // On a machine busy with other work the wall times say little about the
    // tool; the CPU times show what running side by side costs in work.
    std::printf("CPU time ratio -j 2 / -j 1: %.3f\n", Median(twoCpu) / Median(oneCpu));
    const bool fastEnough = ratio <= kMaxJobsRatio;
    const bool smallEnough = static_cast<double>(twoPeak) <= peakLimit;
    std::printf("wall time ratio -j 2 / -j 1: %.3f (limit %.2f) %s\n", ratio, kMaxJobsRatio,
                fastEnough ? "ok" : "TOO SLOW");
    std::printf("-j 2 peak memory: %.1f MB (limit 2 x one photo + 20 MB = %.1f MB) %s\n", static_cast<double>(twoPeak) / kMB,
                peakLimit / kMB, smallEnough ? "ok" : "TOO LARGE");
    return fastEnough && smallEnough;
}

// Judged by CPU time, which other work on the machine disturbs far less
// than the wall time of a run this short.
bool ComparePreview(const fs::path& photo, const fs::path& out, int rounds) {
    const std::string addin = (out / "large.adn").string();
    std::vector<double> plain, preview, plainCpu, previewCpu;
    Run({"convert", "-q", "-o", addin, photo.string()});  // warm the page cache
    for (int i = 0; i < 3 * rounds; ++i) {
        const CommandRun a = Run({"convert", "-q", "-o", addin, photo.string()});
        const CommandRun b = Run({"convert", "-q", "--preview", "-o", addin, photo.string()});
        plain.push_back(a.seconds);
        preview.push_back(b.seconds);
        plainCpu.push_back(a.cpuSeconds);
        previewCpu.push_back(b.cpuSeconds);
    }
    const double cost = Median(previewCpu) / Median(plainCpu) - 1.0;
    std::printf("6000 x 4000 photo: %.1f ms wall, %.1f ms CPU; with --preview %.1f ms wall, %.1f ms CPU; median of "
                "%d runs each\n",
                Median(plain) * 1e3, Median(plainCpu) * 1e3, Median(preview) * 1e3, Median(previewCpu) * 1e3,
                3 * rounds);
    std::printf("--preview adds %.1f %% wall time, %.1f %% CPU time (limit %.0f %%) %s\n",
                (Median(preview) / Median(plain) - 1.0) * 100, cost * 100, kMaxPreviewCost * 100,
                cost <= kMaxPreviewCost ? "ok" : "TOO SLOW");
    return cost <= kMaxPreviewCost;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 3;
    if (argc == 3 && std::strcmp(argv[1], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[2]));
    const fs::path folder = fs::temp_directory_path() / ("greyport_batch_bench_" + std::to_string(getpid()));
    const fs::path photos = folder / "photos";
    const fs::path out = folder / "out";
    fs::create_directories(photos);
    fs::create_directories(out);
    double load[3] = {};
    if (getloadavg(load, 3) == 3) std::printf("load average at the start: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
    bool ok = false;
    try {
        for (int i = 0; i < kPhotos; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "photo%02d.jpg", i);
            greyport::WritePhotoJpeg((photos / name).string(), 4000, 3000, 1000u + static_cast<std::uint32_t>(i));
        }
        greyport::WritePhotoJpeg((folder / "large.jpg").string(), 6000, 4000);
        ok = CompareJobs(photos, out, rounds);
        ok = ComparePreview(folder / "large.jpg", out, rounds) && ok;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    fs::remove_all(folder);
    return ok ? 0 : 1;
}
