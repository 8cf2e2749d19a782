// Once an add-in was on show, each setting the person changed meanwhile is
// kept and every other goes back to before the add-in, turning photos
// upright among them, a default value as surely as any other.
#include "conversion/settings_after_addin.h"

#include <gtest/gtest.h>

#include "conversion/conversion.h"

namespace greyport {
namespace {

// Before the add-in: every setting away from a fresh command's.
PictureCommand beforeAddin() {
    PictureCommand before;
    before.render = {StretchMode::Full, {90, 40, DitherMode::Atkinson, true, {100, 190}}, {Resample::Area, true}};
    before.autoOrient = true;
    return before;
}

// The add-in as the window shows it: its own settings, not upright.
PictureCommand addinOwn() {
    return {.render = RoundTripSettings(beforeAddin().render.tone.greys), .autoOrient = false};
}

struct Case {
    const char* name;
    void (*change)(PictureCommand&);  // what the person changed while the add-in was on show
    void (*expect)(PictureCommand&);  // how the next picture's differ from before the add-in
};

const Case kCases[] = {
    {"nothing changed: all as before", [](PictureCommand&) {}, [](PictureCommand&) {}},
    {"a mode changed is kept", [](PictureCommand& c) { c.render.tone.dither = DitherMode::FloydSteinberg; },
     [](PictureCommand& c) { c.render.tone.dither = DitherMode::FloydSteinberg; }},
    {"a mode changed to its default is kept",
     [](PictureCommand& c) { c.render.stretch = PictureCommand{}.render.stretch; },
     [](PictureCommand& c) { c.render.stretch = PictureCommand{}.render.stretch; }},
    {"the tone changed is kept",
     [](PictureCommand& c) { c.render.tone.brightness = 200; },
     [](PictureCommand& c) { c.render.tone.brightness = 200; }},
    {"the screen's greys changed are kept",
     [](PictureCommand& c) { c.render.tone.greys = {60, 120}; },
     [](PictureCommand& c) { c.render.tone.greys = {60, 120}; }},
    {"upright ticked again stays", [](PictureCommand& c) { c.autoOrient = true; }, [](PictureCommand&) {}},
};

TEST(SettingsAfterAddin, KeepTheChangesAndPutTheRestBack) {
    for (const Case& c : kCases) {
        PictureCommand now = addinOwn();
        c.change(now);
        PictureCommand expected = beforeAddin();
        c.expect(expected);
        const PictureCommand next = SettingsAfterAddin(beforeAddin(), addinOwn(), now);
        EXPECT_EQ(next.render, expected.render) << c.name;
        EXPECT_EQ(next.autoOrient, expected.autoOrient) << c.name;
    }
}

// Before the add-in at the defaults and photos kept as stored: those come
// back too, the words of a default being none.
TEST(SettingsAfterAddin, DefaultsAndNotUprightComeBackToo) {
    PictureCommand before;
    before.autoOrient = false;
    PictureCommand now = addinOwn();
    now.render.sampling.resample = Resample::Area;
    const PictureCommand next = SettingsAfterAddin(before, addinOwn(), now);
    PictureCommand expected = before;
    expected.render.sampling.resample = Resample::Area;
    EXPECT_EQ(next.render, expected.render);
    EXPECT_FALSE(next.autoOrient);
}

}  // namespace
}  // namespace greyport
