/*
 * Chooses render settings: a picture takes the command's whole, an add-in takes round-trip
 * settings overlaid with the options named.
 */
#include "conversion/picture_command.h"

#include "conversion/conversion.h"
#include "conversion/setting_rows.h"

namespace greyport {

RenderSettings SettingsFor(const PictureCommand& command, bool addin) {
    if (!addin) return command.render;
    RenderSettings render = RoundTripSettings(command.render.tone.greys);
    // A row without take is skipped even when its option was given.
    for (const SettingRow& row : SettingRows())
        if (row.take && command.given.contains(row.option)) row.take(command.render, render);
    return render;
}

}  // namespace greyport
