/*
 * Runs the menu screen on global tables of items, vertices, fonts and textures that the panel base
 * works on. InitialazeMenu prepares the resources and lays out the pages; Frame then reads the
 * mouse, hands the input to the page named by MenuPage and draws that page over its backdrop.
 * Changing page is therefore mostly a matter of assigning MenuPage. Frame needs InitialazeMenu to
 * have run, and DestroyMenu gives the textures, fonts and vertex buffer back.
 */
#include "screens/Menu.h"

#include "app/AppState.h"
#include "app/LogFile.h"
#include "engine/Camera.h"
#include "engine/Graphics.h"
#include "platform/system/Launcher.h"
#include "platform/system/Paths.h"
#include "screens/HighScorePages.h"
#include "screens/OptionsPages.h"
#include "screens/SelectPlayerPage.h"
#include "sound/SoundManager.h"
#include "world/ProfileFile.h"

#include <cstdio>
#include <initializer_list>
#include <utility>

MenuItem MenuItems[MenuItemCount];
UiVertex MenuVertices[4 * MenuItemCount];
Font MenuFonts[MenuFontCount];
TextureSlot MenuTextures[MenuTextureCount];
UiCursor MenuCursor;

namespace {

// Order matters: a layout call names a font by its index here, so the main page's font 2 is the
// size 30.
constexpr int kFontSizes[MenuFontCount] = {16, 22, 30, 36, 42, 28};
constexpr float kWidthFactor = 0.35f;

} // namespace

// Slot 5, the hive picture, is loaded by the hive stage.
const char* const MenuTexturePaths[MenuTextureCount] = {
    "DATA/sistem/Erorr_Texture.dds",
    "DATA/sistem/Cursor.dds",
    "DATA/sistem/FontTop.dds",
    "DATA/HUT/GameName.dds",
    "DATA/HUT/Main.dds",
    nullptr,
    "DATA/HUT/Bac_Main_02.dds",
    "DATA/HUT/weapon_01.dds",
    "DATA/HUT/Bac_Main_03.dds",
    "DATA/Hut/GameDev.dds",
    "DATA/Hut/medals_01.dds",
    "DATA/Hut/progress_01.dds",
    "DATA/Hut/Bac_Main_04.dds",
    "DATA/Hut/Bac_Main_05.dds",
    "DATA/Hut/Bac_Main_06.dds",
    "DATA/Hut/Joy_hive.dds",
    "DATA/Hut/Joy_ExpertShot.dds",
    "DATA/Hut/Joy_BesPollinator.dds",
    "DATA/Hut/Joy_BesHoneyCollector.dds",
    "DATA/Hut/Joy_Warning.dds",
    "DATA/Hut/Bac_Main_Victory.dds",
    "DATA/Hut/Bac_Main_Fail.dds",
    "kvdata/logo_na.png",
    "kvdata/logo_a.png",
};

namespace {

const char* const kWebsiteFile = "website.url";

// The pictures of the pages, messages, medals and the loading frame that many visits to the
// menu never reach: each is loaded when it is first drawn, not at the start, and together they are some
// 16 MB that a menu of the main and the player page would otherwise hold for nothing.
bool OnFirstUse(int slot)
{
    // A slot listed here has to be drawn through Picture(); taking it straight from MenuTextures
    // would draw a slot that nothing has loaded.
    switch (slot) {
    case TexHelp1:
    case TexHelp2:
    case TexPanel:
    case TexRestartBand:
    case TexLoading:
    case TexJoyHive:
    case TexJoyExpertShot:
    case TexJoyBestPollinator:
    case TexJoyBestHoneyCollector:
    case TexJoyWarning:
    case TexVictory:
    case TexFail:
    case TexMedals:
        return true;
    default:
        return false;
    }
}

// Slots whose load was tried in this menu: a file that failed, with the error texture too,
// is tried once, not in every frame.
bool PictureTried[MenuTextureCount] = {};

// Tells only that the file opens for reading. Its content is not looked at, so a damaged picture
// passes too.
bool CanRead(const char* path)
{
    std::FILE* f = plat::OpenFile(path, "rb");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

} // namespace

// The base gets pointers to the global tables along with their sizes, four vertices to an item, so
// counts and arrays have to change together.
Menu::Menu()
    : UiPanel(UiPanelTables{MenuItems, MenuItemCount, MenuVertices, static_cast<int>(sizeof(UiVertex)),
                            UiTextCapacity, kWidthFactor, MenuFonts, MenuFontCount, &MenuCursor})
{
}

int Menu::SetMenuText(int n, float x, float y, const char* text, int font, int clickable, uint32_t colour,
                      uint32_t hoverColour)
{
    return SetTextItem(n, x, y, 0.5f, text, colour, hoverColour, font, clickable);
}

// ---- life ----

int Menu::InitialazeMenu()
{
    // Set again here, not only by the member initialisers, so that a Menu object initialised a
    // second time does not start with the last visit's choice.
    startLevel = 0;
    scoresFromMain = 0;
    ResetTable();
    CreateVertexBuffer();
    InitFonts(kFontSizes);
    // -1 is no row of the table, so no score is marked until one is entered.
    HighlightedScoreRow = -1;
    LoadTextures();
    BuildPages();
    Camera::SetCamera(CameraMenu);
    Camera::Update();
    // Comes after BuildPages, so that the buffer receives the finished layout.
    UploadVertices();
    SoundManager::PlayMusic(ThemeMenu);
    LogFile::Write("Menu", " Initialaze Menu");
    return 1;
}

// Loads what the first pages need and leaves the OnFirstUse slots to Picture(). The hive slot has
// a null path and is passed over; UpdateHiveStage takes care of it.
int Menu::LoadTextures()
{
    for (int slot = 0; slot < MenuTextureCount; ++slot) {
        // Must precede Picture(), which loads only while the flag is clear. DestroyMenu releases
        // the textures but leaves the flags, so without this a reopened menu would take released
        // pictures for loaded ones.
        PictureTried[slot] = false;
        if (MenuTexturePaths[slot] && !OnFirstUse(slot))
            Picture(slot);
    }
    UpdateHiveStage();
    return 1;
}

// Loads on the first call and afterwards just returns the slot. The flag is raised before the
// load, whatever its result, and a slot with a null path, such as TexHive, comes back untouched.
// The reference is to the global table and stays valid after the call.
TextureSlot& Menu::Picture(int slot)
{
    TextureSlot& picture = MenuTextures[slot];
    if (!PictureTried[slot] && MenuTexturePaths[slot]) {
        PictureTried[slot] = true;
        picture.Load(MenuTexturePaths[slot]);
    }
    return picture;
}

// Lays out all pages at once, whichever is showing, so the items of different pages need ids that
// do not overlap.
int Menu::BuildPages()
{
    BeginLayout(true);
    LayoutSharedItems();
    LayoutOptionsAndHelpPages();
    LayoutScorePages();
    LayoutPlayerPage();
    LayoutSelectPlayerPage();
    return 1;
}

// MenuPage is left as it is: the next menu opens on the page it names then. The device may already
// be gone, hence the test before its saved frame is dropped.
int Menu::DestroyMenu()
{
    for (TextureSlot& slot : MenuTextures)
        slot.Release();
    if (Device)
        Device->DropSavedFrame(); // the backdrops' copy is no use to a level
    ReleaseFonts();
    ReleaseVertexBuffer();
    LogFile::Write("Menu", " destroy Menu");
    return 1;
}

// ---- the frame ----

int Menu::Frame()
{
    // The order gives a click its effect in the same frame: the mouse is read, the page reacts and
    // perhaps changes MenuPage, and Render then draws the new page.
    ReadMouse(MenuCursor);
    UpdateCursor();
    HandleInput();
    Render();
    return 1;
}

// One handler runs per frame. A page opened by it gets its own input in the next frame, so one
// click cannot act on two pages.
int Menu::HandleInput()
{
    switch (MenuPage) {
    case MenuPageMain:
        MainPageInput();
        break;
    case MenuPageOptions:
        OptionsPageInput();
        break;
    case MenuPageHelp:
        HelpPageInput();
        break;
    case MenuPageScores:
        ScoresPageInput();
        break;
    case MenuPagePlayer:
        PlayerPageInput();
        break;
    case MenuPageSelectPlayer:
        SelectPlayerPageInput();
        break;
    case MenuPageRestart:
        RestartPageInput();
        break;
    case MenuPageVictory:
    case MenuPageFailure:
        EndPageInput(MenuPage);
        break;
    default:
        break;
    }
    return 1;
}

int Menu::Render()
{
    return DrawScreen(MenuTextures[TexFont], MenuTextures[TexCursor], [this] { DrawPage(); }, PageBackdrop());
}

// Lists the pictures from back to front as pairs of quad and texture. Asking Picture() for them
// makes a page's large pictures load on its first showing. An unknown page gets an empty backdrop.
UiBackdrop Menu::PageBackdrop()
{
    auto layers = [this](std::initializer_list<std::pair<int, int>> list) {
        UiBackdrop b;
        for (const auto& [item, texture] : list)
            if (b.count < UiBackdrop::MaxLayers) {
                // Quad and picture share one index, so the count may go up only with the second
                // assignment. Layers beyond MaxLayers are dropped.
                b.items[b.count] = item;
                b.pictures[b.count++] = &Picture(texture);
            }
        return b;
    };
    switch (MenuPage) {
    case MenuPageMain:
        return layers({{ItemBackground, TexBackground}, {ItemMainBar, TexMainBar}, {ItemTitle, TexGameName}});
    case MenuPageOptions:
    case MenuPageScores:
    case MenuPageSelectPlayer:
        return layers({{ItemBackground, TexBackground}, {ItemPanel, TexPanel}});
    case MenuPageHelp:
        return layers({{ItemBackground, TexBackground}});
    case MenuPagePlayer:
        // The hive picture is laid over the background on the same full-screen quad, so
        // ItemBackground appears twice on purpose.
        return layers({{ItemBackground, TexBackground}, {ItemBackground, TexHive}});
    case MenuPageRestart:
        return layers({{ItemBackground, TexBackground}, {ItemBand, TexRestartBand}});
    case MenuPageVictory:
        return layers({{ItemBackground, TexVictory}});
    case MenuPageFailure:
        return layers({{ItemBackground, TexFail}});
    default:
        return {};
    }
}

int Menu::DrawPage()
{
    switch (MenuPage) {
    case MenuPageMain:
        DrawMainPage();
        break;
    case MenuPageOptions:
        DrawOptionsPage();
        break;
    case MenuPageHelp:
        DrawHelpPage();
        break;
    case MenuPageScores:
        DrawScoresPage();
        break;
    case MenuPagePlayer:
        DrawPlayerPage();
        break;
    case MenuPageSelectPlayer:
        DrawSelectPlayerPage();
        break;
    case MenuPageRestart:
        DrawRestartPage();
        break;
    case MenuPageVictory:
    case MenuPageFailure:
        DrawEndPage(MenuPage);
        break;
    default:
        break;
    }
    return 1;
}

int Menu::DrawLoading()
{
    DrawImage(ItemLoadingPanel, Picture(TexLoading));
    // DrawItemText is given no texture, unlike DrawTexts, so the font has to be set first, after
    // the panel's picture.
    MenuTextures[TexFont].Set();
    // Draws with the hover colour, which LayoutSharedItems sets to white, although the item's
    // normal colour is amber.
    DrawItemText(ItemLoadingText, Widget(ItemLoadingText).hoverColour);
    return 1;
}

// ---- the shared items and the main page ----

void Menu::LayoutSharedItems()
{
    SetImageItem(ItemCursor, 0, 0, 0.05f, 40, 40, 0, 0, 1, 1, 0, 0);
    // Positions count from the screen's centre and sizes are halves: 400 by 300 covers 800 by 600.
    // The texture is used down to 300 / 400 = 0.75, which keeps a square picture undistorted.
    SetImageItem(ItemBackground, 0, 0, 0.9f, 400, 300, 0, 0, 1, 0.75f, 0, 0);
    SetImageItem(ItemMainBar, 0, -247, 0.9f, 400, 50, 0, 0, 1, 1, 0, 0);
    SetImageItem(ItemPanel, 0, 0, 0.85f, 400, 300, 0, 0, 1, 0.75f, 0, 0);
    SetImageItem(ItemBand, 0, 0, 0.9f, 400, 100, 0, 0, 1, 1, 0, 0);
    SetImageItem(ItemLoadingPanel, 0, 0, 0.8f, 200, 50, 0, 0, 1, 1, 0, 0);
    SetImageItem(ItemTitle, 0, 260, 0.6f, 256, 128, 0, 0, 1, 0.5f, 0, 0);
    SetMenuText(ItemPlay, 3, -266, "PLAY", 2, 1);
    SetMenuText(ItemOptions, -146, -266, "OPTIONS", 2, 1);
    SetMenuText(ItemScores, 146, -266, "SCORES", 2, 1);
    SetMenuText(ItemHelp, -311, -266, "HELP", 2, 1);
    SetMenuText(ItemExit, 311, -266, "EXIT", 2, 1);
    // Without both pictures the logo stays an empty quad: neither drawn nor clickable.
    if (CanRead(MenuTexturePaths[TexLogo]) && CanRead(MenuTexturePaths[TexLogoHovered])) {
        // Both logo quads have the same place and size, so swapping them under the pointer moves
        // nothing. Only the plain one is set to react.
        SetImageItem(ItemLogo, 275, -160, 0.4f, 100, 41, 0, 0, 1, 1, 0, 1);
        SetImageItem(ItemLogoHovered, 275, -160, 0.4f, 100, 41, 0, 0, 1, 1, 0, 0);
    }
    SetTextItem(ItemLoadingText, 15, -20, 0.99f, "LOADING...", MenuAmber, MenuWhite, 2, 0);
}

void Menu::DrawMainPage()
{
    DrawTexts(ItemPlay, ItemExit, MenuTextures[TexFont]);
    // hoveredWidget comes from this frame's input, which ran before drawing. The logo pictures are
    // not among the OnFirstUse slots, so they can be taken directly.
    if (hoveredWidget == ItemLogo)
        DrawImage(ItemLogoHovered, MenuTextures[TexLogoHovered]);
    else
        DrawImage(ItemLogo, MenuTextures[TexLogo]);
}

void Menu::MainPageInput()
{
    // The range goes past EXIT to take in the logo, which DrawMainPage draws apart from the texts.
    UpdateHover(ItemPlay, ItemMainHoverLast);
    switch (TakeClick()) {
    case ItemPlay:
        // Level 0 marks a profile that has not been started. It is raised to 1 and the player is
        // asked for a name; with any other level PLAY goes straight to the player page.
        if (CurrentProfile().level == 0) {
            CurrentProfile().level = 1;
            OpenSelectPlayerPage();
            OpenNameEntry();
        } else {
            MenuPage = MenuPagePlayer;
        }
        break;
    case ItemOptions:
        // Has to run before the page takes clicks: it remembers the mode that leaving without
        // APPLY returns to.
        OpenOptionsPage(MenuOptionsMemory);
        MenuPage = MenuPageOptions;
        break;
    case ItemScores:
        scoresFromMain = 1;
        MenuPage = MenuPageScores;
        break;
    case ItemHelp:
        // Help opens on its first picture, whichever was showing when it was last left.
        MenuHelpPage = 1;
        MenuPage = MenuPageHelp;
        break;
    case ItemExit:
        // Only requests the end; the rest of this frame is still drawn.
        AppState = AppStateId::Quit;
        break;
    case ItemLogo:
        // The shortcut goes to the desktop as it is; what it opens is not ours to judge.
        if (CanRead(kWebsiteFile))
            plat::OpenUrlFile(kWebsiteFile);
        break;
    default:
        break;
    }
}
