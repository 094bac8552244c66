/*
 * Lays out the options and help pages on whatever panel it is given and turns clicks into changes
 * of GameOptions. Settings are written at once and volumes are passed straight to the sound
 * manager, while a new video or window mode waits for APPLY, which requests a device reset, and is
 * taken back on leaving. OpenOptionsPage must run before the first click so that there is a mode
 * to go back to. The Menu methods at the end tie these functions to the main menu's own rules,
 * memory and help page.
 */
#include "screens/OptionsPages.h"

#include "app/AppState.h"
#include "app/Options.h"
#include "engine/Graphics.h"
#include "screens/Menu.h"
#include "sound/SoundManager.h"

#include <algorithm>
#include <cstdio>

const OptionsPageRules MainMenuOptionsRules = {1, "MAIN MENU", "MAIN MENU"};
const OptionsPageRules InGameOptionsRules = {0, "RETURN", "BACK"};

int MenuOptionsChanged = 0;
int SavedVideoMode = 0;
int SavedFullScreen = 0;
int MenuHelpPage = 1;
// The const covers the pointers alone; OpenOptionsPage and OptionsPageAction write the flag and
// the saved mode through them.
const OptionsPageMemory MenuOptionsMemory = {&MenuOptionsChanged, &SavedVideoMode, &SavedFullScreen};

namespace {

// Limits both the label table and the stepping, so the arrows reach modes 0..9 and each of those
// has a label buffer.
constexpr int kLabelledModes = 10;
constexpr uint32_t kAmber = 0x00FFCB05, kWhite = 0x00FFFFFF, kGreen = 0x008DC53F, kGrey = 0x00555555;

// Indexed by GameOptions.fullScreen, and the table below by lightQuality, so the order of the
// texts is the meaning of the values.
const char* const kWindowModeTexts[2] = {"WINDOW", "FULL SCREEN"};
const char* const kLightingTexts[3] = {"NO LIGHT", "NORMAL LIGHT", "ADVANCED LIGHT"};

void Text(UiPanel& panel, int n, float x, float y, const char* text, int font, int clickable,
          uint32_t colour = kAmber, uint32_t hover = kWhite)
{
    panel.SetTextItem(n, x, y, 0.5f, text, colour, hover, font, clickable);
}

// One step of a setting: round past either end, or stopped there.
int Step(int value, int delta, int last, bool wrap)
{
    // With last = 9, a step up from 9 gives 10, which wraps to 0 or is held at 9; a step down from
    // 0 gives -1, which wraps to 9 or is held at 0. A value from outside also comes back into
    // range: 11 stepped down is 10, so 0 or 9.
    const int next = value + delta;
    if (wrap)
        return next > last ? 0 : next < 0 ? last : next;
    return std::clamp(next, 0, last);
}

// Stops at the ends: 98 + 5 becomes 100 and 3 - 5 becomes 0.
int VolumeStep(int value, int delta) { return std::clamp(value + delta, 0, 100); }

// A click on a volume's value: five more, and past 100 back to silence.
int VolumeRound(int value) { return value + 5 > 100 ? 0 : value + 5; }

} // namespace

// The text lives in a static buffer of its own for each mode, so the pointer stays good after the
// return and a label for another mode does not overwrite it. Callers must expect nullptr, also
// while there is no mode table.
const char* VideoModeLabel(int videoMode)
{
    static char labels[kLabelledModes][24];
    if (!VideoModes || videoMode < 0 || videoMode >= kLabelledModes)
        return nullptr;
    const VideoMode& row = VideoModes[videoMode];
    // Any format other than R5G6B5 is labelled as 32 bit.
    const int bits = row.format == static_cast<uint32_t>(gfx::Format::R5G6B5) ? 16 : 32;
    std::snprintf(labels[videoMode], sizeof labels[videoMode], "%ux%u %dbit", row.width, row.height, bits);
    return labels[videoMode];
}

// Places the fixed texts and finishes with the values, which can later be refreshed alone by
// LayoutOptionsValues.
int LayoutOptionsPage(UiPanel& panel, const OptionsPageRules& rules)
{
    // The same green for both states, so the title does not light up although it lies in the hover
    // range.
    Text(panel, ItemOptionsTitle, 0, 220, "OPTIONS", 4, 0, kGreen, kGreen);
    Text(panel, ItemGraphicTitle, 0, 150, "GRAPHIC", 3, 0);
    Text(panel, ItemVideoModeDown, -140, 115, "<", 3, 1);
    Text(panel, ItemVideoModeUp, 140, 115, ">", 3, 1);
    Text(panel, ItemWindowModeDown, -140, 80, "<", 3, 1);
    Text(panel, ItemWindowModeUp, 140, 80, ">", 3, 1);
    Text(panel, ItemLightingDown, -140, 45, "<", 3, 1);
    Text(panel, ItemLightingUp, 140, 45, ">", 3, 1);
    Text(panel, ItemSoundTitle, 0, 0, "SOUND VOLUME", 3, 0);
    Text(panel, ItemSoundDown, -30, -35, "<", 3, 1);
    Text(panel, ItemSoundUp, 30, -35, ">", 3, 1);
    Text(panel, ItemMusicTitle, 0, -80, "MUSIC VOLUME", 3, 0);
    Text(panel, ItemMusicDown, -30, -115, "<", 3, 1);
    Text(panel, ItemMusicUp, 30, -115, ">", 3, 1);
    Text(panel, ItemOptionsLeave, -100, -255, rules.leaveText, 2, 1);
    Text(panel, ItemOptionsApply, 100, -255, "APPLY", 2, 1);
    return LayoutOptionsValues(panel, rules);
}

int LayoutOptionsValues(UiPanel& panel, const OptionsPageRules& rules)
{
    // One rule serves two ends: where the settings wrap, a single click on the value can reach
    // them all, so only there is the value clickable.
    const int clickable = rules.wrapAround;
    // A mode the page offers no label for (10 or 11, from the options file) keeps the old text.
    if (const char* label = VideoModeLabel(GameOptions.videoMode))
        Text(panel, ItemVideoModeValue, 0, 115, label, 2, clickable, kGrey);
    // The test guards the table index as well: an option outside 0..1 leaves the previous text in
    // place, and the lighting below does the same outside 0..2.
    if (GameOptions.fullScreen == 0 || GameOptions.fullScreen == 1)
        Text(panel, ItemWindowModeValue, 0, 80, kWindowModeTexts[GameOptions.fullScreen], 2, clickable, kGrey);
    if (GameOptions.lightQuality >= 0 && GameOptions.lightQuality <= 2)
        Text(panel, ItemLightingValue, 0, 45, kLightingTexts[GameOptions.lightQuality], 2, clickable, kGrey);
    // Room for any 32-bit number: the longest, -2147483648, takes 11 characters and the
    // terminator.
    char number[16];
    std::snprintf(number, sizeof number, "%d", GameOptions.soundVolume);
    Text(panel, ItemSoundValue, 0, -35, number, 2, clickable, kGrey);
    std::snprintf(number, sizeof number, "%d", GameOptions.musicVolume);
    Text(panel, ItemMusicValue, 0, -115, number, 2, clickable, kGrey);
    return 1;
}

// One quad serves both help pictures, and PREVIOUS and NEXT are both laid out whatever the
// picture. Which of them shows is decided when drawing, and which reacts by HelpItemShown.
int LayoutHelpPage(UiPanel& panel, const OptionsPageRules& rules)
{
    panel.SetImageItem(ItemHelpPicture, 0, 0, 0.9f, 400, 300, 0, 0, 1, 0.75f, 0, 0);
    Text(panel, ItemHelpLeave, 0, -270, rules.helpLeaveText, 2, 1);
    Text(panel, ItemHelpPrevious, -200, -270, "PREVIOUS", 2, 1);
    Text(panel, ItemHelpNext, 200, -270, "NEXT", 2, 1);
    return 1;
}

// Lighting and the volumes are not remembered, so leaving the page keeps their changes.
int OpenOptionsPage(const OptionsPageMemory& memory)
{
    *memory.changed = 0;
    *memory.savedVideoMode = GameOptions.videoMode;
    *memory.savedFullScreen = GameOptions.fullScreen;
    return 1;
}

// Works in two steps: the first switch changes the setting, the second passes new volumes on.
// APPLY, the leave item and unknown items return from the first and never reach the second.
OptionsOutcome OptionsPageAction(int item, const OptionsPageRules& rules, const OptionsPageMemory& memory)
{
    Options& o = GameOptions;
    const bool wrap = rules.wrapAround == 1;
    // In play the values are not clickable; should one be hit, it does nothing.
    if (!wrap && (item == ItemVideoModeValue || item == ItemWindowModeValue || item == ItemLightingValue ||
                  item == ItemSoundValue || item == ItemMusicValue))
        return OptionsStay;
    switch (item) {
    case ItemVideoModeUp:
    case ItemVideoModeValue:
        o.videoMode = Step(o.videoMode, +1, kLabelledModes - 1, wrap);
        *memory.changed = 1;
        break;
    case ItemVideoModeDown:
        o.videoMode = Step(o.videoMode, -1, kLabelledModes - 1, wrap);
        *memory.changed = 1;
        break;
    case ItemWindowModeUp:
    case ItemWindowModeValue:
        // With wrapping, a last value of 1 makes this a toggle: 1 + 1 = 2 is past the end and
        // gives 0. Without it, ">" always means full screen and "<" always the window.
        o.fullScreen = wrap ? Step(o.fullScreen, +1, 1, true) : 1;
        *memory.changed = 1;
        break;
    case ItemWindowModeDown:
        o.fullScreen = wrap ? Step(o.fullScreen, -1, 1, true) : 0;
        *memory.changed = 1;
        break;
    case ItemLightingUp:
    case ItemLightingValue:
        // Does not raise the changed flag: lighting alone gives APPLY nothing to do.
        o.lightQuality = Step(o.lightQuality, +1, 2, wrap);
        break;
    case ItemLightingDown:
        o.lightQuality = Step(o.lightQuality, -1, 2, wrap);
        break;
    case ItemSoundUp:
        o.soundVolume = VolumeStep(o.soundVolume, +5);
        break;
    case ItemSoundValue:
        // 95 goes to 100 and 100 to 0, but 98 also goes to 0, since 103 is past the end; the arrow
        // would stop at 100.
        o.soundVolume = VolumeRound(o.soundVolume);
        break;
    case ItemSoundDown:
        o.soundVolume = VolumeStep(o.soundVolume, -5);
        break;
    case ItemMusicUp:
        o.musicVolume = VolumeStep(o.musicVolume, +5);
        break;
    case ItemMusicValue:
        o.musicVolume = VolumeRound(o.musicVolume);
        break;
    case ItemMusicDown:
        o.musicVolume = VolumeStep(o.musicVolume, -5);
        break;
    // Does nothing unless a mode was changed. Otherwise the new mode becomes the remembered one
    // before the reset is requested, so leaving afterwards keeps what was applied.
    case ItemOptionsApply:
        if (*memory.changed != 1)
            return OptionsStay;
        *memory.savedVideoMode = o.videoMode;
        *memory.savedFullScreen = o.fullScreen;
        ResetRequested = 1;
        return OptionsApplied;
    case ItemOptionsLeave:
        // Puts back the mode from the opening or the last APPLY; if neither was touched since,
        // this changes nothing.
        o.videoMode = *memory.savedVideoMode;
        o.fullScreen = *memory.savedFullScreen;
        *memory.changed = 0;
        return OptionsLeft;
    default:
        return OptionsStay;
    }
    // Reached only after a setting was changed. Both volumes are sent together, whichever of them
    // moved.
    switch (item) {
    case ItemSoundUp:
    case ItemSoundValue:
    case ItemSoundDown:
    case ItemMusicUp:
    case ItemMusicValue:
    case ItemMusicDown:
        SoundManager::SetVolumes(o.soundVolume, o.musicVolume);
        break;
    default:
        break;
    }
    return OptionsStay;
}

// Hides the item that would turn past the end: PREVIOUS on picture 1, NEXT on picture 2.
bool HelpItemShown(int item, int helpPage)
{
    switch (item) {
    case ItemHelpPrevious:
        return helpPage != 1;
    case ItemHelpNext:
        return helpPage != 2;
    default:
        return true;
    }
}

bool HelpPageAction(int item, int& helpPage)
{
    switch (item) {
    case ItemHelpLeave:
        return true;
    case ItemHelpPrevious:
        // The limits here and below keep the page within 1..2, even if a hidden item were passed
        // in.
        helpPage = std::max(helpPage - 1, 1);
        return false;
    case ItemHelpNext:
        helpPage = std::min(helpPage + 1, 2);
        return false;
    default:
        return false;
    }
}

// A helpPage other than 1 or 2 draws the leave item alone, so the page can still be left.
int DrawHelpItems(UiPanel& panel, int helpPage, TextureSlot& picture1, TextureSlot& picture2, TextureSlot& font)
{
    if (helpPage == 1) {
        panel.DrawImage(ItemHelpPicture, picture1);
        panel.DrawText(ItemHelpNext, font);
    } else if (helpPage == 2) {
        panel.DrawImage(ItemHelpPicture, picture2);
        panel.DrawText(ItemHelpPrevious, font);
    }
    return panel.DrawText(ItemHelpLeave, font);
}

// ---- the main menu's options and help pages ----

void Menu::LayoutOptionsAndHelpPages()
{
    LayoutOptionsPage(*this, MainMenuOptionsRules);
    LayoutHelpPage(*this, MainMenuOptionsRules);
}

void Menu::DrawOptionsPage()
{
    DrawTexts(OptionsHoverFirst, OptionsHoverLast, MenuTextures[TexFont]);
}

void Menu::OptionsPageInput()
{
    UpdateHover(OptionsHoverFirst, OptionsHoverLast);
    const int clicked = TakeClick();
    if (clicked == -1)
        return;
    // Only the leave item closes the page; after APPLY it stays open.
    if (OptionsPageAction(clicked, MainMenuOptionsRules, MenuOptionsMemory) == OptionsLeft)
        MenuPage = MenuPageMain;
    // Needed after leaving too: the mode may just have been taken back, and opening the page again
    // does not lay out its values.
    LayoutOptionsValues(*this, MainMenuOptionsRules);
}

void Menu::DrawHelpPage()
{
    // Both arguments are evaluated before the call, so the first visit loads both help pictures,
    // whichever is shown.
    DrawHelpItems(*this, MenuHelpPage, Picture(TexHelp1), Picture(TexHelp2), MenuTextures[TexFont]);
}

void Menu::HelpPageInput()
{
    // The filter keeps the undrawn item from being hovered, in step with what DrawHelpItems shows.
    UpdateHover(ItemHelpLeave, ItemHelpNext, [](int n) { return HelpItemShown(n, MenuHelpPage); });
    const int clicked = TakeClick();
    // MenuHelpPage is passed by reference and turned in place; true comes back only for the leave
    // item.
    if (clicked != -1 && HelpPageAction(clicked, MenuHelpPage))
        MenuPage = MenuPageMain;
}
