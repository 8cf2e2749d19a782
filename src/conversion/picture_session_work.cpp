// The work a picture session hands to the conversion's thread, and how its
// results come back to the session's.
#include <utility>

#include "conversion/picture_session.h"
#include "platform/error.h"

namespace greyport {

// Each piece of work comes back once, done, skipped or failed, so that the
// session knows what is still under way. What a render or Auto Levels
// brings back from a generation the session has left is dropped; an edit's
// failure, and whatever comes back of the work of alwaysDone, always
// counts.
void PictureSession::hand(Work work, std::function<void(std::exception_ptr)> failed, Handed kind) {
    const std::uint64_t generation = generation_;
    if (pending_++ == 0 && hooks_.busyChanged) hooks_.busyChanged();
    if (kind == Handed::Render) ++renders_;
    if (kind == Handed::Open) ++opens_;
    jobs_.Post([this, generation, kind, work = std::move(work), failed = std::move(failed)](const std::stop_token& stop) {
        std::function<void()> done;
        std::exception_ptr failure;
        if (generation > skipThrough_ || alwaysDone(kind)) {
            try {
                done = work(*conversion_, stop);
            } catch (...) {
                failure = std::current_exception();
                if (kind == Handed::Edit) skipThrough_ = generation;
            }
        }
        // The failure is moved, not copied: the exception is then released
        // on the session's thread alone, which took it under the hand-over's
        // lock, never by this one after it was handed back.
        handBack([this, generation, kind, done = std::move(done), failure = std::move(failure), failed] {
            cameBack(kind, generation >= generation_, done, failure, failed);
        });
    });
}

void PictureSession::cameBack(Handed kind, bool current, const std::function<void()>& done,
                              std::exception_ptr failure, const std::function<void(std::exception_ptr)>& failed) {
    if (kind == Handed::Render) --renders_;
    if (kind == Handed::Open) --opens_;
    // No longer busy before a failure is told, so that the busy cursor is
    // gone when a box opens.
    if (--pending_ == 0 && hooks_.busyChanged) hooks_.busyChanged();
    const bool counts = current || alwaysDone(kind);
    if (failure && (counts || kind == Handed::Edit)) failed(failure);
    if (done && counts) done();
    if (kind == Handed::Open && !opening()) {
        stepsChanged();
        if (std::exchange(renderAfterOpen_, false) && hasPicture()) render(true);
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
        if (hooks_.shown) hooks_.shown();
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
std::unique_ptr<PictureSession::Opened> PictureSession::openPicture(const Opening& opening,
                                                                     const std::stop_token& stop) {
    auto opened = std::make_unique<Opened>();
    opened->path = opening.path;
    opened->open = opening.open;
    auto next = std::make_unique<Conversion>();
    next->ContinueFrom(*conversion_);
    next->SetTexts(opening.texts);
    next->WatchDrawing([this, stop, shown = -1](int rows, int height) mutable {
        if (stop.stop_requested()) throw Cancelled{};
        const int percent = static_cast<int>(100 * static_cast<std::int64_t>(rows) / height);
        if (percent == std::exchange(shown, percent)) return;
        handBack([this, percent] {
            if (hooks_.openProgress) hooks_.openProgress(percent);
        });
    });
    opened->outcome = next->Open(opening.path, opening.open);
    if (stop.stop_requested()) throw Cancelled{};
    if (opened->outcome.kind == OpenOutcome::Kind::Failed) {
        opened->resized = next->picture().width() != conversion_->picture().width() ||
                          next->picture().height() != conversion_->picture().height();
        if (opened->resized) conversion_ = std::move(next);
        opened->openedWidth = conversion_->picture().width();
        opened->openedHeight = conversion_->picture().height();
        return opened;
    }
    if (opened->outcome.kind != OpenOutcome::Kind::Opened) return opened;
    opened->openedWidth = next->picture().width();
    opened->openedHeight = next->picture().height();
    opened->started = opened->outcome.addin ? RoundTripSettings(opening.controls.tone.greys) : opening.controls;
    opened->started.crop.reset();
    startPicture(*next, opening, *opened);
    opened->texts = next->texts();
    opened->proposed = next->proposedTexts();
    opened->shown = showRendered(*next);
    conversion_ = std::move(next);
    return opened;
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
