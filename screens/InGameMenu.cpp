/*
 * Runs the menu that lies over the play frame. Update reads the mouse and passes input to the
 * handler of the page in InGameMenuPage, and Draw shows that same page. All pages are laid out
 * together in one widget table, so turning a page changes only that number. The choices that end
 * the menu do not destroy it; they write OverlayState, or AppState and MenuPage. The options and
 * help pages use shared functions, which get this menu's rules and memory as arguments.
 */
#include "screens/InGameMenu.h"

#include "app/AppState.h"
#include "app/LogFile.h"
#include "world/PlayerState.h"
#include "world/ScreenFlags.h"

int InGameMenuPage = InGamePageMain;
int InGameHelpPage = 1;
int InGameOptionsChanged = 0;
int InGameMenu::SavedVideoMode = 0;
int InGameMenu::SavedFullScreen = 0;
// Holds addresses, not values, so the shared options functions work on this menu's own flag and
// remembered mode.
const OptionsPageMemory InGameOptionsMemory = {&InGameOptionsChanged, &InGameMenu::SavedVideoMode,
                                               &InGameMenu::SavedFullScreen};

// These tables outlive each menu object. Initialize loads them and Destroy releases what they
// hold, so only one menu may be in use at a time.
UiWidget InGameMenuWidgets[InGameMenuWidgetCount];
UiVertex InGameMenuVertices[4 * InGameMenuWidgetCount];
Font InGameMenuFonts[InGameMenuFontCount];
TextureSlot InGameMenuTextures[InGameMenuTextureCount];
UiCursor InGameMenuCursor;

const char* const InGameMenuTexturePaths[InGameMenuTextureCount] = {
    "DATA/sistem/Cursor.dds",    "DATA/sistem/FontTop.dds",    "DATA/HUT/Main_02.dds",
    "DATA/HUT/Bac_Main_02.dds", "DATA/HUT/Bac_Main_03.dds", "DATA/Hut/GameDev.dds",
};

namespace {

constexpr int kFontSizes[InGameMenuFontCount] = {16, 22, 30, 36, 42};
constexpr float kWidthFactor = 0.35f;
constexpr int kMainFont = 2;
constexpr uint32_t kAmber = 0x00FFCB05, kWhite = 0x00FFFFFF;

} // namespace

InGameMenu::InGameMenu()
    : UiPanel(UiPanelTables{InGameMenuWidgets, InGameMenuWidgetCount, InGameMenuVertices,
                            static_cast<int>(sizeof(UiVertex)), InGameMenuTextLength, kWidthFactor, InGameMenuFonts,
                            InGameMenuFontCount, &InGameMenuCursor})
{
    InGameMenuPage = InGamePageMain;
}

int InGameMenu::Initialize()
{
    InGameMenuPage = InGamePageMain;
    ResetTable();
    CreateVertexBuffer();
    InitFonts(kFontSizes);
    for (int t = 0; t < InGameMenuTextureCount; ++t)
        InGameMenuTextures[t].Load(InGameMenuTexturePaths[t]);
    Layout();
    UploadVertices();
    LogFile::Write("InGame", " Initialize InGameMenu");
    return 1;
}

int InGameMenu::Layout()
{
    BeginLayout(true);
    SetImageItem(InGameItemCursor, 0, 0, 0.05f, 40, 40, 0, 0, 1, 1, 0, 0);
    SetImageItem(InGameItemPanel, 0, 0, 0.85f, 180, 180, 0, 0, 1, 1, 0, 0);
    // Only the first three quarters of the texture's height are used. That matches the quad's 400
    // by 300, so a square picture keeps its proportions.
    SetImageItem(InGameItemBackground, 0, 0, 0.85f, 400, 300, 0, 0, 1, 0.75f, 0, 0);
    const struct {
        int item;
        float y;
        const char* text;
    } items[] = {{InGameItemReturn, 80, "RETURN"},
                 {InGameItemOptions, 30, "OPTIONS"},
                 {InGameItemHelp, -20, "HELP"},
                 {InGameItemExitGame, -70, "EXIT GAME"},
                 {InGameItemMainMenu, -120, "MAIN MENU"}};
    for (const auto& i : items)
        SetTextItem(i.item, 0, i.y, 0.5f, i.text, kAmber, kWhite, kMainFont, 1);
    LayoutOptionsPage(*this, InGameOptionsRules);
    LayoutHelpPage(*this, InGameOptionsRules);
    return 1;
}

int InGameMenu::Destroy()
{
    for (TextureSlot& t : InGameMenuTextures)
        t.Release();
    ReleaseFonts();
    ReleaseVertexBuffer();
    LogFile::Write(" InGame Menu", " Destroy InGame Menu");
    return 1;
}

// ---- input ----

int InGameMenu::Update()
{
    ReadMouse(InGameMenuCursor);
    UpdateCursor();
    // Only the open page's handler runs, so items of the other pages in the table do not react. A
    // page opened here gets its first input at the next update.
    switch (InGameMenuPage) {
    case InGamePageMain: MainPageInput(); break;
    case InGamePageOptions: OptionsPageInput(); break;
    case InGamePageHelp: HelpPageInput(); break;
    default: break;
    }
    return 1;
}

void InGameMenu::MainPageInput()
{
    UpdateHover(InGameMainFirst, InGameMainLast);
    switch (TakeClick()) {
    case InGameItemReturn:
        // Only asks for the closing; the menu's fonts and textures stay loaded until Destroy.
        OverlayState = OverlayCloseInGameMenu;
        break;
    case InGameItemOptions:
        InGameMenuPage = InGamePageOptions;
        OpenOptionsPage(InGameOptionsMemory);
        break;
    case InGameItemHelp:
        InGameMenuPage = InGamePageHelp;
        // The picture number outlives the menu, so without this the page would open at the picture
        // last seen.
        InGameHelpPage = 1;
        break;
    case InGameItemExitGame:
        AppState = AppStateId::Quit;
        MenuPage = MenuPageMain;
        break;
    case InGameItemMainMenu:
        AppState = AppStateId::DestroyLevel;
        // Set together with the state, so the main menu does not come back on the page it was left
        // on.
        MenuPage = MenuPageMain;
        break;
    default:
        break;
    }
}

void InGameMenu::OptionsPageInput()
{
    UpdateHover(OptionsHoverFirst, OptionsHoverLast);
    const int clicked = TakeClick();
    if (clicked == -1)
        return;
    switch (OptionsPageAction(clicked, InGameOptionsRules, InGameOptionsMemory)) {
    case OptionsLeft:
        InGameMenuPage = InGamePageMain;
        break;
    case OptionsApplied:
        // The display lays its texts out again after the reset.
        WorkingPlayerState.countersChanged = 1;
        break;
    default:
        break;
    }
    // The action may have changed a value, so the value texts are written again after each click,
    // whatever its result.
    LayoutOptionsValues(*this, InGameOptionsRules);
}

void InGameMenu::HelpPageInput()
{
    // The filter keeps the pointer from hovering over buttons that the current picture does not
    // show. The lambda needs no capture, as InGameHelpPage is a global.
    UpdateHover(ItemHelpLeave, ItemHelpNext, [](int n) { return HelpItemShown(n, InGameHelpPage); });
    const int clicked = TakeClick();
    if (clicked != -1 && HelpPageAction(clicked, InGameHelpPage))
        InGameMenuPage = InGamePageMain;
}

// ---- drawing ----

int InGameMenu::Draw()
{
    TextureSlot& font = InGameMenuTextures[InGameTexFont];
    SetScreenStates();
    switch (InGameMenuPage) {
    case InGamePageMain:
        // The panel is drawn before the texts because it lies behind them.
        DrawImage(InGameItemPanel, InGameMenuTextures[InGameTexPanel]);
        DrawTexts(InGameMainFirst, InGameMainLast, font);
        break;
    case InGamePageOptions:
        DrawImage(InGameItemBackground, InGameMenuTextures[InGameTexBackground]);
        DrawTexts(OptionsHoverFirst, OptionsHoverLast, font);
        break;
    case InGamePageHelp:
        DrawHelpItems(*this, InGameHelpPage, InGameMenuTextures[InGameTexHelp1], InGameMenuTextures[InGameTexHelp2],
                      font);
        break;
    default:
        break;
    }
    return FinishPage(font, InGameMenuTextures[InGameTexCursor]);
}
