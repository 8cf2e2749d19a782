// greyport-cli on real batches, as whole commands, each pair of commands
// compared run in turn round by round (the first of the pair alternating),
// so both see the same machine load; every figure is the median of the
// rounds with the least and the most beside it:
//   - 64 colour JPEG photos of 12 MP (4000 x 3000) with -j 1 and -j 2, and
//     the peak memory of each against that of converting one photo;
//   - with -j at the processor count P against P single converts at a time
//     (as `xargs -P P` runs them): 45 grainy 24 MP photos (6000 x 4000,
//     about 18 MB each), and a mixed set of 40 (10 of those, 10 of them
//     progressive, 20 of the 12 MP photos);
//   - the peak memory of -j P on 15 progressive grainy 24 MP photos;
//   - one 24 MP photo converted with and without --preview.
//
//   cli_batch_bench [--rounds N]
//
// Limits checked: -j 2 takes at most 0.60 x the wall time of -j 1; its peak
// memory is at most 2 x the single-photo peak + 20 MB; -j P takes at most
// 1.00 x the wall time of P single converts at a time; the peak memory of
// -j P is at most the batch's memory budget + 100 MB; --preview adds at
// most 5 % to the CPU time of the 24 MP conversion. A single convert's peak
// memory is counted from the bench's own, which the started program shares
// until it runs, so it says little below that.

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
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_photo.h"
#include "conversion/memory_budget.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPhotos = 64;
constexpr double kMaxJobsRatio = 0.60;
constexpr double kMaxSeparateRatio = 1.00;
constexpr double kMaxPreviewCost = 0.05;
constexpr double kMB = 1024.0 * 1024.0;

struct CommandRun {
    double seconds;     // wall time
    double cpuSeconds;  // user and system time of all its threads (of every process)
    long peakBytes;     // of the largest process
};

using Args = std::vector<std::string>;

pid_t Spawn(Args args) {
    args.insert(args.begin(), GREYPORT_CLI);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The closing summary of every run would only clutter the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (started != 0) throw std::runtime_error("cannot start greyport-cli");
    return pid;
}

// Waits for one of the commands started (any, for pid -1), adding its CPU
// time and peak memory to run.
void Reap(pid_t pid, CommandRun& run) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) <= 0) throw std::runtime_error("lost greyport-cli");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("greyport-cli failed");
    const auto cpu = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    run.cpuSeconds += cpu(usage.ru_utime) + cpu(usage.ru_stime);
    run.peakBytes = std::max(run.peakBytes, usage.ru_maxrss * 1024L);
}

// The commands, at most `atOnce` running at a time, as one run.
CommandRun RunAll(const std::vector<Args>& commands, std::size_t atOnce) {
    CommandRun run{0, 0, 0};
    const auto start = std::chrono::steady_clock::now();
    std::size_t running = 0;
    for (const Args& args : commands) {
        if (running == atOnce) {
            Reap(-1, run);
            --running;
        }
        Spawn(args);
        ++running;
    }
    for (; running > 0; --running) Reap(-1, run);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

CommandRun Run(const Args& args) { return RunAll({args}, 1); }

// The median of a figure's rounds, with the least and the most.
struct Spread {
    double median, least, most;
};
Spread SpreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.front(), v.back()};
}
std::string Text(const Spread& s, const char* format) {
    char text[96];
    const std::string f = std::string(format) + " (" + format + "-" + format + ")";
    std::snprintf(text, sizeof text, f.c_str(), s.median, s.least, s.most);
    return text;
}

// Two commands run in turn for the rounds, the first of the pair
// alternating; the rounds' wall and CPU times and ratios of each.
struct Pair {
    std::vector<double> aWall, bWall, aCpu, bCpu, wallRatio, cpuRatio;
    long aPeak = 0, bPeak = 0;
};
Pair RunInTurn(const std::function<CommandRun()>& a, const std::function<CommandRun()>& b, int rounds) {
    Pair pair;
    a();  // warm the page cache
    b();
    for (int i = 0; i < rounds; ++i) {
        CommandRun ra{}, rb{};
        if (i % 2 == 0) {
            ra = a();
            rb = b();
        } else {
            rb = b();
            ra = a();
        }
        pair.aWall.push_back(ra.seconds);
        pair.bWall.push_back(rb.seconds);
        pair.aCpu.push_back(ra.cpuSeconds);
        pair.bCpu.push_back(rb.cpuSeconds);
        pair.wallRatio.push_back(ra.seconds / rb.seconds);
        pair.cpuRatio.push_back(ra.cpuSeconds / rb.cpuSeconds);
        pair.aPeak = std::max(pair.aPeak, ra.peakBytes);
        pair.bPeak = std::max(pair.bPeak, rb.peakBytes);
    }
    return pair;
}

void PrintTimes(const char* name, const std::vector<double>& wall, const std::vector<double>& cpu, long peak) {
    std::printf("%-22s %s s wall, %s s CPU, peak %.1f MB\n", name, Text(SpreadOf(wall), "%.2f").c_str(),
                Text(SpreadOf(cpu), "%.2f").c_str(), static_cast<double>(peak) / kMB);
}

Args Convert(const fs::path& out, std::vector<std::string> options, const std::vector<std::string>& inputs) {
    Args args = {"convert", "-q"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {"-o", out.string() + "/"});
    args.insert(args.end(), inputs.begin(), inputs.end());
    return args;
}

bool CompareJobs(const fs::path& photos, const fs::path& out, int rounds) {
    const std::string single = (photos / "photo00.jpg").string();
    long singlePeak = 0;
    for (int i = 0; i < 2; ++i)
        singlePeak = std::max(singlePeak, Run({"convert", "-q", "-o", (out / "single.adn").string(), single}).peakBytes);
    const Pair pair = RunInTurn([&] { return Run(Convert(out / "2", {"-j", "2"}, {photos.string()})); },
                                [&] { return Run(Convert(out / "1", {"-j", "1"}, {photos.string()})); }, rounds);
    const double peakLimit = 2.0 * static_cast<double>(singlePeak) + 20 * kMB;
    const Spread ratio = SpreadOf(pair.wallRatio);
    std::printf("%d JPEG photos of 4000 x 3000; %d rounds\n", kPhotos, rounds);
    std::printf("one photo:  peak %.1f MB\n", static_cast<double>(singlePeak) / kMB);
    PrintTimes("-j 1:", pair.bWall, pair.bCpu, pair.bPeak);
    PrintTimes("-j 2:", pair.aWall, pair.aCpu, pair.aPeak);
    // On a machine busy with other work the wall times say little about the
    // tool; the CPU times show what running side by side costs in work.
    std::printf("CPU time ratio -j 2 / -j 1: %s\n", Text(SpreadOf(pair.cpuRatio), "%.3f").c_str());
    const bool fastEnough = ratio.median <= kMaxJobsRatio;
    const bool smallEnough = static_cast<double>(pair.aPeak) <= peakLimit;
    std::printf("wall time ratio -j 2 / -j 1: %s (limit %.2f) %s\n", Text(ratio, "%.3f").c_str(), kMaxJobsRatio,
                fastEnough ? "ok" : "TOO SLOW");
    std::printf("-j 2 peak memory: %.1f MB (limit 2 x one photo + 20 MB = %.1f MB) %s\n",
                static_cast<double>(pair.aPeak) / kMB, peakLimit / kMB, smallEnough ? "ok" : "TOO LARGE");
    return fastEnough && smallEnough;
}

// The most memory a batch may take: its budget, and 100 MB for what a
// process holds beside its pictures.
double PeakLimit() { return static_cast<double>(greyport::BatchMemoryBudget()) + 100 * kMB; }

// -j P against P single converts at a time, of the same photos, and the
// peak memory of -j P.
bool CompareSeparate(const char* name, const std::vector<std::string>& photos, const fs::path& out, int rounds) {
    const auto processors = static_cast<std::size_t>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
    const std::string jobs = std::to_string(processors);
    std::vector<Args> singles;
    for (const std::string& photo : photos) singles.push_back(Convert(out / "separate", {}, {photo}));
    const Pair pair = RunInTurn([&] { return Run(Convert(out / "batch", {"-j", jobs}, photos)); },
                                [&] { return RunAll(singles, processors); }, rounds);
    const Spread ratio = SpreadOf(pair.wallRatio);
    std::printf("%s; %d rounds\n", name, rounds);
    PrintTimes(("-j " + jobs + ":").c_str(), pair.aWall, pair.aCpu, pair.aPeak);
    PrintTimes((jobs + " at a time:").c_str(), pair.bWall, pair.bCpu, pair.bPeak);
    std::printf("CPU time ratio -j %s / %s at a time: %s\n", jobs.c_str(), jobs.c_str(),
                Text(SpreadOf(pair.cpuRatio), "%.3f").c_str());
    const bool fastEnough = ratio.median <= kMaxSeparateRatio;
    std::printf("wall time ratio -j %s / %s at a time: %s (limit %.2f) %s\n", jobs.c_str(), jobs.c_str(),
                Text(ratio, "%.3f").c_str(), kMaxSeparateRatio, fastEnough ? "ok" : "TOO SLOW");
    const bool smallEnough = static_cast<double>(pair.aPeak) <= PeakLimit();
    std::printf("-j %s peak memory: %.1f MB (limit the budget + 100 MB = %.1f MB) %s\n", jobs.c_str(),
                static_cast<double>(pair.aPeak) / kMB, PeakLimit() / kMB, smallEnough ? "ok" : "TOO LARGE");
    return fastEnough && smallEnough;
}

// The peak memory of -j P alone, on photos whose decoder holds the most.
bool ComparePeak(const char* name, const std::vector<std::string>& photos, const fs::path& out, int rounds) {
    const auto processors = std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
    const std::string jobs = std::to_string(processors);
    std::vector<double> peaks;
    for (int i = 0; i < rounds; ++i)
        peaks.push_back(static_cast<double>(Run(Convert(out / "batch", {"-j", jobs}, photos)).peakBytes) / kMB);
    const double limit = PeakLimit() / kMB;
    const Spread peak = SpreadOf(peaks);
    const bool smallEnough = peak.most <= limit;
    std::printf("%s, -j %s: peak %s MB (limit the budget + 100 MB = %.1f MB) %s\n", name, jobs.c_str(),
                Text(peak, "%.1f").c_str(), limit, smallEnough ? "ok" : "TOO LARGE");
    return smallEnough;
}

// Judged by CPU time, which other work on the machine disturbs far less
// than the wall time of a run this short.
bool ComparePreview(const fs::path& photo, const fs::path& out, int rounds) {
    const std::string addin = (out / "large.adn").string();
    const Pair pair = RunInTurn([&] { return Run({"convert", "-q", "--preview", "-o", addin, photo.string()}); },
                                [&] { return Run({"convert", "-q", "-o", addin, photo.string()}); }, 3 * rounds);
    const Spread cost = SpreadOf(pair.cpuRatio);
    std::printf("6000 x 4000 photo, %d rounds:\n", 3 * rounds);
    PrintTimes("plain:", pair.bWall, pair.bCpu, pair.bPeak);
    PrintTimes("with --preview:", pair.aWall, pair.aCpu, pair.aPeak);
    const bool fastEnough = cost.median - 1.0 <= kMaxPreviewCost;
    std::printf("--preview: wall ratio %s, CPU ratio %s (limit %.2f) %s\n", Text(SpreadOf(pair.wallRatio), "%.3f").c_str(),
                Text(cost, "%.3f").c_str(), 1.0 + kMaxPreviewCost, fastEnough ? "ok" : "TOO SLOW");
    return fastEnough;
}

// count names for one photo's bytes (links to it), so that a large batch
// costs one photo's making and one file's room.
std::vector<std::string> Copies(const fs::path& photo, const fs::path& folder, const char* stem, int count) {
    fs::create_directories(folder);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        const fs::path name = folder / (stem + std::to_string(100 + i) + ".jpg");
        fs::create_hard_link(photo, name);
        names.push_back(name.string());
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 3;
    if (argc == 3 && std::strcmp(argv[1], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[2]));
    const fs::path folder = fs::temp_directory_path() / ("greyport_batch_bench_" + std::to_string(getpid()));
    const fs::path photos = folder / "photos";
    const fs::path out = folder / "out";
    fs::create_directories(photos);
    for (const char* sub : {"1", "2", "batch", "separate"}) fs::create_directories(out / sub);
    double load[3] = {};
    if (getloadavg(load, 3) == 3) std::printf("load average at the start: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
    std::printf("%ld processors; figures: median (least-most) of the rounds\n", sysconf(_SC_NPROCESSORS_ONLN));
    bool ok = false;
    try {
        std::vector<std::string> mid;
        for (int i = 0; i < kPhotos; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "photo%02d.jpg", i);
            greyport::WritePhotoJpeg((photos / name).string(), 4000, 3000, 1000u + static_cast<std::uint32_t>(i));
            mid.push_back((photos / name).string());
        }
        greyport::WritePhotoJpeg((folder / "large.jpg").string(), 6000, 4000);
        greyport::WritePhotoJpeg((folder / "grainy.jpg").string(), 6000, 4000, 7, 7, 94);
        greyport::WritePhotoJpeg((folder / "grainy-progressive.jpg").string(), 6000, 4000, 8, 7, 94, 1, true);
        const std::vector<std::string> grainy = Copies(folder / "grainy.jpg", folder / "grainy", "grainy", 45);
        const std::vector<std::string> progressive =
            Copies(folder / "grainy-progressive.jpg", folder / "progressive", "progressive", 15);
        std::vector<std::string> mixed(grainy.begin(), grainy.begin() + 10);
        mixed.insert(mixed.end(), progressive.begin(), progressive.begin() + 10);
        mixed.insert(mixed.end(), mid.begin(), mid.begin() + 20);
        ok = CompareJobs(photos, out, rounds);
        ok = CompareSeparate("45 grainy JPEG photos of 6000 x 4000", grainy, out, rounds) && ok;
        ok = CompareSeparate("40 mixed JPEG photos (10 grainy and 10 progressive 24 MP, 20 of 12 MP)", mixed, out, rounds) &&
             ok;
        ok = ComparePeak("15 progressive grainy JPEG photos of 6000 x 4000", progressive, out, rounds) && ok;
        ok = ComparePreview(folder / "large.jpg", out, rounds) && ok;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    fs::remove_all(folder);
    return ok ? 0 : 1;
}
