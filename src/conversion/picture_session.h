#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "conversion/conversion.h"
#include "conversion/conversion_command.h"
#include "conversion/dither_gallery.h"
#include "conversion/edit_history.h"
#include "conversion/job_thread.h"
#include "conversion/picture_command.h"
#include "conversion/settings.h"
#include "platform/wakeup.h"

namespace greyport {

// The picture a window shows and edits step by step, with everything that
// belongs to it: how it was opened, the settings it was last rendered with,
// its crop, what the user did since it was opened, to undo, and the screen
// and icon on show; which open is under way and what it is called; and,
// while an add-in is on show, the settings in force before it. It is the one
// owner of that state, on the window's thread; a window reads its own
// controls, hands their settings over and reacts to what the session tells
// it through its hooks.
//
// The conversion that holds the picture lives on a thread of its own: each
// request changes the state here at once and hands the work it needs to
// that thread, in order, with a snapshot of what it needs; the results come
// back through backHandle and TakeBack. What becomes of each kind of work
// (done, skipped, merged, yielding to a change) is the table kWorkRules in
// picture_session_work.cpp. So the window never waits for a picture, and
// Save, which is work handed over too, saves what the last request shows of
// the picture on show when it was asked, whatever opens meanwhile.
//
// A render fails with an Error told through failed; an edit, an undo or a
// redo that fails or is cancelled takes the state back to before it.
//
// The crop is the session's alone: the crop of settings handed in is not
// read, and the session's is put in its place.
class PictureSession {
public:
    struct Hooks {
        // A render ended: screen() and ico() hold its pictures.
        std::function<void()> rendered;
        // The settings the session moves to by itself (Undo, Redo, Auto
        // Levels, an edit taken back, an add-in opened and the picture
        // after it), to be shown on the controls; with whether photos are
        // turned upright where the session moves that too.
        std::function<void(const RenderSettings&, std::optional<bool> upright)> settingsMoved;
        // Whether there is something to undo or redo may have changed.
        std::function<void()> stepsChanged;
        // An open ended as the outcome says (picturePath() names the picture
        // on show), or was cancelled, the picture on show staying.
        std::function<void(const OpenOutcome&)> opened;
        std::function<void()> openCancelled;
        // A failure of work handed over, to be told.
        std::function<void(std::exception_ptr)> failed;
        // The progress of an edit under way (ProgressFn's texts) and of the
        // open under way (openingPath()), in percent of its rows drawn.
        std::function<void(const std::string&)> editProgress;
        std::function<void(int percent)> openProgress;
        // Whether work is under way (busy()) changed.
        std::function<void()> busyChanged;
        // The tiles of the dither gallery asked for (Gallery).
        std::function<void(std::vector<GalleryTile>)> galleryShown;
        // A save of these texts ended well.
        std::function<void(const AddinTexts&)> saved;
    };

    // What an open asks: the picture, the edit boxes' texts (which the
    // file's proposal may keep), the settings the controls show, turning
    // photos upright among them (the picture opens with nextSettings of
    // them; an add-in with RoundTripSettings instead), and the steps the
    // command line asks of the first picture.
    struct Opening {
        std::string path;
        AddinTexts texts;
        PictureCommand controls;
        ReducedEdits edits;
        std::optional<PixelRect> crop;
    };

    explicit PictureSession(Hooks hooks);
    // Cancels the work under way and waits for it to stop.
    ~PictureSession();
    PictureSession(const PictureSession&) = delete;
    PictureSession& operator=(const PictureSession&) = delete;

    // Work handed over and not yet back.
    bool busy() const { return pending_ > 0; }
    // The work's results come back through TakeBack, to be called on the
    // session's thread whenever this descriptor becomes readable (an event
    // loop watches it).
    int backHandle() const { return wakeup_.readHandle(); }
    void TakeBack();
    // Cancels the open and the edits handed over and not yet done: the
    // picture stays as it was before the first of them. Renders and saves
    // are not cancelled.
    void Cancel();
    // Runs on the conversion's thread where a test holds work under way:
    // once each open has read its picture and will no longer stop, before
    // it takes the place of the one on show, and as each edit starts,
    // before it first looks whether to stop. Set while nothing is handed
    // over.
    void setWorkHold(std::function<void()> hold) { workHold_ = std::move(hold); }

    // The conversion, to read while nothing is under way (tests).
    const Conversion& conversion() const { return *conversion_; }
    // Shows a 4-grey 240 x 120 picture until the first picture is shown.
    void ShowOnScreen(const Bitmap& picture);
    const Bitmap& screen() const { return screen_; }
    const Bitmap& ico() const { return ico_; }

    // A picture is on show from the moment an open ended well until the
    // next; before, changes of the settings are only kept.
    bool hasPicture() const { return history_.has_value(); }
    // While an open is under way, the picture on show takes no edits and
    // renders once the open has ended.
    bool opening() const { return opens_ > 0; }
    // The picture of the newest open asked (while opening(), the one under
    // way); empty before the first.
    const std::string& openingPath() const { return openingPath_; }
    // The picture on show, as it was opened; empty before the first.
    const std::string& picturePath() const { return opened_.picture; }
    const RenderSettings& settings() const { return settings_; }
    // The texts as the last open left them (the file's proposal).
    const AddinTexts& texts() const { return texts_; }

    // Cancels the work under way and opens the picture into a conversion
    // of its own, while the one on show stays; opened, it takes the place
    // of the one on show with a history of its own: its first picture's
    // edits made as steps, then rendered with the crop, a step too. An edit
    // refused is told and the others made; a crop that does not fit is told
    // once the whole picture is rendered. A failure that resized the
    // picture shown (as a failed import does) shows it so, its crop gone
    // and its history started anew.
    void Open(Opening opening);

    // Renders the picture with the controls' settings: laid out again when
    // relayout, otherwise only with their tone.
    void Render(const RenderSettings& controls, bool relayout);
    // The settings of the last render become a step of the history, unless
    // they are those of the step it stands at.
    void Record();
    // Lays the picture out with the controls' settings, and renders it with
    // the brightness and contrast Conversion::AutoLevels chooses from that
    // layout; once done, those settings are moved to and recorded.
    void AutoLevels(const RenderSettings& controls);

    // Renders the picture with another crop, not yet a step: a drag records
    // once, when it is let go.
    void ShowCrop(std::optional<PixelRect> crop);
    // The picture's size after its edits, which the crop is in.
    int pictureWidth() const { return width_; }
    int pictureHeight() const { return height_; }

    // A turn or flip of the picture, a step of the history, the crop turned
    // with it; then rendered.
    void Edit(PictureEdit edit);
    bool canUndo() const { return !opening() && history_ && history_->canUndo(); }
    bool canRedo() const { return !opening() && history_ && history_->canRedo(); }
    // One step back or forward: its settings handed to settingsMoved, the
    // edit undone or made again, then rendered once.
    void Undo();
    void Redo();

    // The picture as the last render asked lays it out, under every dither
    // with its other settings (Conversion::DitherGallery), handed to
    // galleryShown; asked again while one is being made, it is made once
    // more after that one. It changes nothing of what is saved.
    void Gallery();

    // Saves the add-in of everything asked so far with the texts.
    void Save(const AddinTexts& texts);

    // What has been done to the picture, as the command line can do it
    // again, with the texts of the edit boxes.
    ConversionRecipe recipe(const AddinTexts& texts) const;

    // The settings the next picture opens with, from those the controls
    // show: while an add-in is on show, SettingsAfterAddin of those before
    // it; otherwise the controls' own.
    PictureCommand nextSettings(const PictureCommand& controls) const;
    // The remembered settings, as words, a window keeps for its next run:
    // RememberedWords of nextSettings, since an add-in's own settings are
    // not the person's choice.
    std::vector<std::string> rememberedWords(const PictureCommand& controls) const;

private:
    // Work for the conversion's thread: what it hands back to run here.
    using Work = std::function<std::function<void()>(Conversion&, const std::stop_token&)>;
    // What an edit takes back when it fails.
    struct Before {
        std::optional<EditHistory> history;
        RenderSettings settings;
        int width = 0;
        int height = 0;
    };
    // What an open hands back: what happened, and what is on show if it opened.
    struct Opened {
        OpenOutcome outcome;
        std::uint64_t picture = 0;  // the open's number, the picture's once on show
        std::string path;
        PictureCommand asked;  // the settings it was asked with (nextSettings)
        RenderSettings started;  // its settings before the crop
        std::vector<PictureEdit> edits;  // the first picture's, made
        std::optional<PixelRect> crop;  // the first picture's, taken
        std::vector<std::exception_ptr> refused;  // its edits and crop refused
        int openedWidth = 0;
        int openedHeight = 0;
        bool resized = false;  // failed, having resized the picture shown
        AddinTexts texts;
        AddinTexts proposed;
        std::function<void()> showFirstRender;
    };

    // The kinds of work handed over, and what becomes of each: the table
    // and what its columns mean are in picture_session_work.cpp.
    enum class Handed { Render, Tone, Edit, Open, Save, Gallery };
    struct WorkRule {
        Handed kind;
        bool skippedAfterFailedEdit;
        bool failureTakesBack;
        bool merged;
        bool yieldsToChange;
        bool progressOfNewestOnly;
    };
    static const WorkRule& ruleOf(Handed kind);
    // Hands work over; a failure is handed to failed here.
    void hand(Work work, std::function<void(std::exception_ptr)> failed, Handed kind);
    // Runs back on the session's thread, in the order handed back.
    void handBack(std::function<void()> back);
    void cameBack(Handed kind, const std::function<void()>& done, std::exception_ptr failure,
                  const std::function<void(std::exception_ptr)>& failed);
    void renderNewest(bool relayout);
    void handRender(const RenderSettings& settings, bool relayout);
    void flushMerged();
    void editPicture(std::optional<PictureEdit> edit, const Before& before);
    void restoreBefore(const Before& before, std::exception_ptr failure);
    void showOpened(Opened& opened, const RenderSettings& wanted);
    void showPicture(const Opened& opened);
    Before before() const;
    void stepsChanged() const;
    void moved(std::optional<bool> upright = std::nullopt) const;
    void tell(std::exception_ptr failure) const;
    static bool cancelled(std::exception_ptr failure);
    std::function<void()> showRendered(const Conversion& conversion);
    ProgressFn editProgress(const std::stop_token& stop);
    std::unique_ptr<Opened> openPicture(const Opening& opening, std::uint64_t number, const std::stop_token& stop);
    void startPicture(Conversion& next, const Opening& opening, Opened& opened);
    void replaceConversion(std::unique_ptr<Conversion> next, std::uint64_t picture);
    Conversion& conversionOf(std::uint64_t picture);

    Hooks hooks_;
    // What the conversion's thread hands back, taken in order here; the
    // wake-up carries nothing, so the hand-over is this lock's alone.
    std::mutex backMutex_;
    std::deque<std::function<void()>> back_;
    Wakeup wakeup_;

    // The state on show, the window's thread's.
    ConversionRecipe opened_;
    std::uint64_t pictureOnShow_ = 0;  // the number of the open it came from
    RenderSettings settings_;
    std::optional<EditHistory> history_;
    // While an add-in is on show: the settings in force before it, and its
    // own as the controls show them.
    std::optional<PictureCommand> beforeAddin_;
    PictureCommand addinOwn_;
    std::string openingPath_;
    std::uint64_t opensAsked_ = 0;
    AddinTexts texts_;
    AddinTexts proposed_;
    Bitmap screen_;
    Bitmap ico_;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t generation_ = 1;
    int pending_ = 0;  // work handed over, not yet back
    int opens_ = 0;  // opens among it
    int renders_ = 0;  // renders among it
    // A render asked for while one is under way, with the newest settings.
    struct Merged {
        RenderSettings settings;
        bool relayout;
    };
    std::optional<Merged> merged_;
    // A gallery is being made; another is wanted after it.
    bool galleryMaking_ = false;
    bool galleryWanted_ = false;
    // Settings changed while an open was under way, to render once it ends.
    bool renderAfterOpen_ = false;

    // The conversion's thread's alone, after the first work handed over:
    // the newest picture's conversion, and those it took the place of that
    // a save asked before the window's thread showed it may still write,
    // each with the number of the open it came from.
    std::unique_ptr<Conversion> conversion_;
    std::uint64_t conversionPicture_ = 0;
    std::vector<std::pair<std::uint64_t, std::unique_ptr<Conversion>>> replaced_;
    // Work of this generation and older is skipped: an undoable part of it
    // failed.
    std::uint64_t skipThrough_ = 0;

    std::function<void()> workHold_;

    JobThread jobs_;  // last: stopped before the rest goes
};

}  // namespace greyport
