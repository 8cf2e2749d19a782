// The work a picture session hands to the conversion's thread, and how its
// results come back to the session's.
#include <stdexcept>
#include <utility>

#include "conversion/picture_session.h"
#include "platform/error.h"

namespace greyport {

// What becomes of each kind of work handed over, read whole here:
// - skipped after a failed edit: handed over after an edit (an undo, a redo)
//   that then failed or was cancelled, before the session took its state
//   back, it is not done and comes back empty, so that the conversion stays
//   where the work before the edit left it, which is where the session's
//   state goes back to.
// - its failure takes back: it fails as a whole, the session's state going
//   back to before it (and the work after it skipped).
// - merged: asked while one of its kind is under way, it waits, merged with
//   those asked after it, and goes once, with the newest settings, when
//   those under way are back; a render with the random dither never waits,
//   as each is one pass of its generator.
// - yields to a change: what it brings back is taken only where the
//   settings are those it was asked with; a change made meanwhile stands.
// - progress of the newest only: its progress is told while it is the
//   newest of its kind asked, and dropped once a newer one is; what it brings
//   back is shown all the same, as it took the place of the picture on show.
// Every piece of work comes back once, done, skipped or failed, so that the
// session knows what is still under way; a failure is told unless the work
// was cancelled.

const PictureSession::WorkRule& PictureSession::ruleOf(Handed kind) {
    //                            skipped after  failure     merged  yields to  progress of
    //                            failed edit    takes back          a change   newest only
    static constexpr WorkRule kWorkRules[] = {
        {Handed::Render,          true,          false,      true,   false,     false},
        {Handed::Tone,            true,          false,      false,  true,      false},
        {Handed::Edit,            true,          true,       false,  false,     false},
        {Handed::Open,            false,         false,      false,  false,     true},
        {Handed::Save,            false,         false,      false,  false,     false},
        {Handed::Gallery,         false,         false,      true,   false,     false},
    };
    for (const WorkRule& rule : kWorkRules)
        if (rule.kind == kind) return rule;
    throw std::logic_error("a kind of work without its rule");
}

void PictureSession::hand(Work work, std::function<void(std::exception_ptr)> failed, Handed kind) {
    const std::uint64_t generation = generation_;
    if (pending_++ == 0 && hooks_.busyChanged) hooks_.busyChanged();
    if (kind == Handed::Render) ++renders_;
    if (kind == Handed::Open) ++opens_;
    jobs_.Post([this, generation, kind, work = std::move(work), failed = std::move(failed)](const std::stop_token& stop) {
        const WorkRule& rule = ruleOf(kind);
        std::function<void()> done;
        std::exception_ptr failure;
        if (generation > skipThrough_ || !rule.skippedAfterFailedEdit) {
            try {
                done = work(*conversion_, stop);
            } catch (...) {
                failure = std::current_exception();
                if (rule.failureTakesBack) skipThrough_ = generation;
            }
        }
        // The failure is moved, not copied: the exception is then released
        // on the session's thread alone, which took it under the hand-over's
        // lock, never by this one after it was handed back.
        handBack([this, kind, done = std::move(done), failure = std::move(failure), failed] {
            cameBack(kind, done, failure, failed);
        });
    });
}

void PictureSession::cameBack(Handed kind, const std::function<void()>& done, std::exception_ptr failure,
                              const std::function<void(std::exception_ptr)>& failed) {
    if (kind == Handed::Render) --renders_;
    if (kind == Handed::Open) --opens_;
    // No longer busy before a failure is told, so that the busy cursor is
    // gone when a box opens.
    if (--pending_ == 0 && hooks_.busyChanged) hooks_.busyChanged();
    if (failure) failed(failure);
    if (done) done();
    if (kind == Handed::Open && !opening()) {
        stepsChanged();
        if (std::exchange(renderAfterOpen_, false) && hasPicture()) renderNewest(true);
    }
    if (kind == Handed::Render && renders_ == 0) flushMerged();
}

void PictureSession::handBack(std::function<void()> back) {
    {
        const std::scoped_lock lock(backMutex_);
        back_.push_back(std::move(back));
    }
    wakeup_.Raise();
}

// Everything handed back so far, one at a time in order: a box that one of
// them opens runs an event loop, whose own TakeBack goes on with the next.
void PictureSession::TakeBack() {
    wakeup_.Clear();
    for (;;) {
        std::function<void()> next;
        {
            const std::scoped_lock lock(backMutex_);
            if (back_.empty()) return;
            next = std::move(back_.front());
            back_.pop_front();
        }
        next();
    }
}

// The screen and icon come back as copies: the views never show the
// conversion's own, which the next render writes.
std::function<void()> PictureSession::showRendered(const Conversion& conversion) {
    return [this, screen = conversion.screen(), ico = conversion.ico()] {
        screen_ = screen;
        ico_ = ico;
        if (hooks_.rendered) hooks_.rendered();
    };
}

// An edit stops only while its rows are being turned, before the picture
// is replaced: the texts it reports then are percentages.
ProgressFn PictureSession::editProgress(const std::stop_token& stop) {
    return [this, stop](const std::string& caption) {
        if (stop.stop_requested() && caption.ends_with('%')) throw Cancelled{};
        handBack([this, caption] {
            if (hooks_.editProgress) hooks_.editProgress(caption);
        });
    };
}

// The picture is opened into a conversion of its own, which takes the place
// of the one on show once it opened (or failed having resized the picture,
// as it would have in place); a cancelled or failed open leaves the one on
// show as it was.
std::unique_ptr<PictureSession::Opened> PictureSession::openPicture(const Opening& opening, std::uint64_t number,
                                                                     const std::stop_token& stop) {
    auto opened = std::make_unique<Opened>();
    opened->picture = number;
    opened->path = opening.path;
    opened->asked = opening.controls;
    auto next = std::make_unique<Conversion>();
    next->ContinueFrom(*conversion_);
    next->SetTexts(opening.texts);
    next->WatchDrawing([this, stop, number, lastPercent = -1](int rows, int height) mutable {
        if (stop.stop_requested()) throw Cancelled{};
        const int percent = static_cast<int>(100 * static_cast<std::int64_t>(rows) / height);
        if (percent == std::exchange(lastPercent, percent)) return;
        handBack([this, number, percent] {
            if (ruleOf(Handed::Open).progressOfNewestOnly && number != opensAsked_) return;
            if (hooks_.openProgress) hooks_.openProgress(percent);
        });
    });
    opened->outcome = next->Open(
        opening.path, OpenSettings{.autoOrient = opening.controls.autoOrient, .frame = opening.controls.frame});
    if (stop.stop_requested()) throw Cancelled{};
    if (workHold_) workHold_();
    if (opened->outcome.kind == OpenOutcome::Kind::Failed) {
        opened->resized = next->picture().width() != conversion_->picture().width() ||
                          next->picture().height() != conversion_->picture().height();
        if (opened->resized) replaceConversion(std::move(next), number);
        opened->openedWidth = conversion_->picture().width();
        opened->openedHeight = conversion_->picture().height();
        return opened;
    }
    if (opened->outcome.kind != OpenOutcome::Kind::Opened) return opened;
    opened->openedWidth = next->picture().width();
    opened->openedHeight = next->picture().height();
    opened->started = opened->outcome.addin ? RoundTripSettings(opening.controls.render.tone.greys)
                                            : opening.controls.render;
    opened->started.crop.reset();
    startPicture(*next, opening, *opened);
    opened->texts = next->texts();
    opened->proposed = next->proposedTexts();
    opened->showFirstRender = showRendered(*next);
    replaceConversion(std::move(next), number);
    return opened;
}

// The conversion replaced is kept for the saves asked while it was on show,
// until the window's thread has shown the one after it (showPicture).
void PictureSession::replaceConversion(std::unique_ptr<Conversion> next, std::uint64_t picture) {
    replaced_.emplace_back(conversionPicture_, std::exchange(conversion_, std::move(next)));
    conversionPicture_ = picture;
}

Conversion& PictureSession::conversionOf(std::uint64_t picture) {
    if (picture == conversionPicture_) return *conversion_;
    for (auto& [number, conversion] : replaced_)
        if (number == picture) return *conversion;
    throw std::logic_error("a save of a picture no longer kept");
}

// The first picture's edits, each refused told and the others made, then
// the render with its crop, or without it if it does not fit.
void PictureSession::startPicture(Conversion& next, const Opening& opening, Opened& opened) {
    for (const PictureEdit edit : opening.edits.sequence()) {
        try {
            next.Apply(edit);
            opened.edits.push_back(edit);
        } catch (const Error&) {
            opened.refused.push_back(std::current_exception());
        }
    }
    RenderSettings settings = opened.started;
    settings.crop = opening.crop;
    try {
        next.FullRender(settings);
        opened.crop = opening.crop;
        return;
    } catch (const Error&) {
        if (!opening.crop) throw;
        opened.refused.push_back(std::current_exception());
    }
    next.FullRender(opened.started);
}

}  // namespace greyport
