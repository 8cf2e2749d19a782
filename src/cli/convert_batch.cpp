/*
 * Plans a batch from the request and converts its jobs through RunOrdered, which is driven by
 * three callbacks. The work callback runs on the batch's threads; report and watch run on the
 * calling thread, so the two counts and the progress line need no lock. Messages, progress and
 * summary go to standard error.
 */
#include "cli/convert_batch.h"

#include <exception>
#include <iostream>
#include <memory>

#include "cli/batch_plan.h"
#include "cli/command_line.h"
#include "cli/convert.h"
#include "cli/ordered_batch.h"
#include "cli/progress_line.h"
#include "conversion/error_text.h"
#include "conversion/setting_rows.h"
#include "conversion/terminal_text.h"
#include "platform/folder_walk.h"
#include "platform/freed_memory.h"
#include "platform/processors.h"
#include "platform/terminal.h"

namespace greyport {

namespace {

std::unique_ptr<ProgressLine> progressFor(const ConvertRequest& request, std::size_t total) {
    // Null turns progress off, so callers test the pointer before each use.
    if (request.quiet || !IsTerminal(StandardStream::Error)) return nullptr;
    return std::make_unique<ProgressLine>(std::cerr, total, TerminalColumns(StandardStream::Error));
}

}  // namespace

int RunConvert(const ConvertRequest& request) {
    BatchPlan plan;
    try {
        plan = PlanBatch(request);
    } catch (const UsageError&) {
        return RefuseCommandLine(FailureText(std::current_exception()), "convert");
    } catch (const UnreadableFolder&) {
        return RefuseCommandLine(FailureText(std::current_exception()), "convert");
    }
    // Refers into plan, which therefore has to outlive the batch.
    const std::vector<PictureJob>& jobs = plan.jobs;
    PrintWarnings(CommandWarnings(request.command));

    const std::unique_ptr<ProgressLine> progress = progressFor(request, jobs.size());
    std::size_t failed = 0;
    std::size_t damaged = 0;
    // Each job's slot is written by the thread that converts it, and read
    // only once it is reported.
    std::vector<std::string> damages(jobs.size());
    const auto tell = [&](const std::string& message) {
        if (progress)
            progress->Print(TerminalText(message));
        else
            std::cerr << TerminalText(message) << "\n";
    };
    // What the budget counts is what the process holds: a picture's memory
    // goes back to the system with its share.
    GiveBackLargeBlocksWhenFreed();
    MemoryBudget budget(BatchMemoryBudget());
    BatchCallbacks callbacks;
    callbacks.work = [&](std::size_t i) {
        PictureOutcome outcome = ConvertPicture(jobs[i], request, budget);
        // Stored before the result is returned: RunOrdered then records that result under its
        // lock, and the report that reads this slot comes after.
        damages[i] = std::move(outcome.damage);
        return outcome.failure;
    };
    callbacks.report = [&](std::size_t i, const std::exception_ptr& failure) {
        if (failure) {
            ++failed;
            tell(FileFailureLine(jobs[i].input, FailureText(failure)));
        } else if (!damages[i].empty()) {
            // Counted among the converted: of 5 jobs with 1 failed and 1 damaged, the summary says
            // 4 converted, 1 failed.
            ++damaged;
            tell(DamagedDataWarningText(jobs[i].input, damages[i]));
        }
    };
    callbacks.watch = [&](const BatchState& state) {
        if (progress) progress->Show(state, TerminalText(jobs[state.latest].input));
    };
    // Returns once each job is reported. No more threads start than there are jobs: 3 jobs on 8
    // processors get 3.
    RunOrdered(jobs.size(), request.jobs != 0 ? request.jobs : AvailableProcessors(), callbacks);

    // Cleared first, so that the summary starts on an empty line.
    if (progress) progress->Clear();
    if (!request.quiet)
        std::cerr << jobs.size() - failed << " converted, " << failed << " failed" << DamagedPicturesText(damaged)
                  << EarlierPicturesText(plan.earlierPictures) << "\n";
    return failed == 0 ? kExitConverted : kExitSomeFailed;
}

}  // namespace greyport
