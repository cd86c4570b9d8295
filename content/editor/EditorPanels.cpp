/*
 * Builds the editor's controls in code and stores pointers to them in MapEditorManager or in the
 * component that drives them. A builder creates its objects under the given canvas, places them
 * and hands them over; apart from the palette's tab, no click is bound here. BuildTopBar also
 * calls BuildLogOverlay, because the log's toggle sits in the bar. The panels share the bar and
 * palette sizes below, so they keep clear of one another only while those constants are used
 * throughout. Positions assume a canvas 1080 units wide.
 */
#include "content/editor/EditorPanels.h"

#include <string>

#include "content/art/Palette.h"
#include "content/screens/ScreenKit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/editor/ColorSwatch.h"
#include "game/editor/InspectorPanel.h"
#include "game/editor/MapEditorManager.h"
#include "game/editor/MapLoadItemUI.h"
#include "game/editor/MobileDebugLogger.h"
#include "game/editor/PaletteItemUI.h"
#include "game/editor/PaletteManager.h"
#include "game/editor/UIDraggable.h"

namespace content::editor {

using namespace engine;
using namespace content::screens;
using Tovrik::MapEditor::MapEditorManager;

namespace {

// The palette, the save notice, the saved-map card and the refusal line all take their vertical
// offsets from this, so a change moves them together.
constexpr float kTopBarHeight = 150;
constexpr float kRefusalLineHeight = 76;
constexpr float kPaletteTab = 96;
// Two cells of 150 and the gap of 8 take 308, which leaves 22 for the grid's side padding. A wider
// cell needs a wider palette, and that in turn narrows the inspector.
constexpr float kPaletteWidth = 330;
// Ten rows of two that fit under the top bar on a 9:16 screen: a press on an item starts its
// drag, so the list cannot be swiped through on a phone.
constexpr Vec2 kPaletteCell{150, 165};
const Color kBar = Color::FromBytes(38, 50, 78, 235);
const Color kDim = Color::Black().WithAlpha(0.55f);
const Color kGrey = Color::FromBytes(150, 160, 180);
// Initialised with this file's globals, so PieceColorNamed must not rely on anything set up later
// in the run.
const Color kRed = PieceColorNamed("Red");
const Color kGreen = PieceColorNamed("Green");
const Color kBlue = PieceColorNamed("Blue");

// A panel on the canvas that fills it and dims what lies behind, taking its touches.
Image* Dimmer(const std::string& name, Transform& canvas) {
    Image* dim = CreateImage(name, &canvas, Art("White"), kDim);
    Fill(dim->rectTransform());
    dim->gameObject().AddComponent<CanvasGroup>();
    return dim;
}

// Over the middle of the map, below the palette's tab, growing downwards with a long name;
// touches pass through to the map.
Text* SaveNotice(Transform& canvas) {
    Text* notice = Label("SaveNoticeText", &canvas, "", 40, Color::White(), true);
    // Half the palette's width moves the centre from 540 to 705, the middle of the space right of
    // the palette. The top lies 300 below the screen's edge, and the tab ends at 150 + 20 + 96 =
    // 266.
    Place(notice->rectTransform(), {0.5f, 1}, {660, 0}, {kPaletteWidth / 2, -kTopBarHeight - 150});
    notice->outlineWidth = 3;
    notice->raycastTarget = false;
    // The height given above is 0; the fitter takes it from the text, and the pivot at the top
    // makes the box grow downwards.
    notice->gameObject().AddComponent<ContentSizeFitter>();
    notice->gameObject().SetActive(false);
    return notice;
}

Image* Card(const std::string& name, Transform* parent) {
    return CreateImage(name, parent, Art("Panel"), palette::kPanel);
}

// A vertical list in a masked viewport filling the parent, inset; returns the list's content.
RectTransform* ListView(const std::string& name, Transform* parent, Vec2 insetMin, Vec2 insetMax,
                        LayoutGroup** layoutOut = nullptr, bool grid = false) {
    RectTransform* view = CreateRect(name, parent);
    view->SetAnchors({0, 0}, {1, 1});
    view->SetOffsetMin(insetMin);
    // Offsets count from the parent's upper right corner, so an inset there is negative: the
    // saved-map list passes {-30, -150} to keep 150 free for its title.
    view->SetOffsetMax(insetMax);
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    // Something to grab between the rows.
    CreateImage("Background", view, Art("White"), Color::White().WithAlpha(0.01f))
        ->rectTransform()
        .SetAnchors({0, 0}, {1, 1});
    RectTransform* viewport = CreateRect("Viewport", view);
    Fill(*viewport);
    viewport->gameObject().AddComponent<RectMask>();
    RectTransform* content = CreateRect("Content", viewport);
    // Anchored along the viewport's top edge with the pivot on it, so the list starts at its first
    // row and grows downwards. A size delta of 0 makes it as wide as the viewport.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    LayoutGroup* layout = nullptr;
    if (grid) {
        auto* cells = content->gameObject().AddComponent<GridLayoutGroup>();
        // Must match the size that BuildPaletteItem lays its parts out for. Ten rows take 10 × 165
        // + 9 × 8 = 1722, and a canvas 1920 high leaves 1770 under the top bar.
        cells->cellSize = kPaletteCell;
        cells->spacing = {8, 8};
        cells->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        cells->constraintCount = 2;
        cells->padding = {10, 10, 6, 6};
        layout = cells;
    } else {
        auto* rows = content->gameObject().AddComponent<VerticalLayoutGroup>();
        // A saved-map row is built with a width of 0 and counts on this layout to stretch it
        // across the list; without it the row would have no width to show its name in.
        rows->childControlWidth = rows->childForceExpandWidth = true;
        rows->spacing = 14;
        layout = rows;
    }
    // Derives the content's height from its rows. The scroll range comes from that height, which
    // would otherwise stay 0 however many rows are added.
    content->gameObject().AddComponent<ContentSizeFitter>();
    scroll->content = content;
    scroll->viewport = viewport;
    // Optional: the layout is handed out through the base type, since it is a grid or a column
    // depending on the flag.
    if (layoutOut) *layoutOut = layout;
    return content;
}

Button* TextButton(const std::string& name, Transform* parent, const std::string& label,
                   Color color, Vec2 size, float fontSize = 40) {
    Button* button = ColouredButton(name, parent, label, color, size);
    // ColouredButton returns the button and not its label, so the text is looked up among the
    // children; a button without one is left as it is.
    if (auto* text = button->gameObject().GetComponentInChildren<Text>()) {
        text->fontSize = fontSize;
        text->wrap = false;
    }
    return button;
}

void BuildPaletteItem(GameObject& root) {
    // The cast is unchecked and holds because PaletteItemTemplate() creates the root with
    // RootOf<RectTransform>. Using this builder on a plain transform would be undefined behaviour.
    auto& rect = static_cast<RectTransform&>(root.transform());
    rect.SetSizeDelta(kPaletteCell);
    auto* face = root.AddComponent<Image>();
    face->sprite = Art("Button");
    face->type = Image::Type::Sliced;
    face->color = Color::FromBytes(70, 86, 122);
    Image* icon = Picture("Icon", &root.transform(), nullptr);
    icon->preserveAspect = true;
    // The icon ends 90 below the top, which is 75 above the bottom of a 165-high cell, and the
    // name reaches up to 8 + 64 = 72. Three units part them, so enlarging either one makes them
    // overlap.
    Place(icon->rectTransform(), {0.5f, 1}, {80, 80}, {0, -10});
    Text* label = Label("Name", &root.transform(), "", 24, Color::White(), true);
    Place(label->rectTransform(), {0.5f, 0}, {144, 64}, {0, 8});
    label->lineSpacing = 0.9f;
    auto* item = root.AddComponent<Tovrik::MapEditor::PaletteItemUI>();
    // Icon and name are left empty here; the item component holds the pointers through which they
    // can be filled for a catalogue entry.
    item->iconImage = icon;
    item->nameText = label;
}

void BuildMapLoadItem(GameObject& root) {
    auto& rect = static_cast<RectTransform&>(root.transform());
    // Sets the height alone; the width comes from the list's column layout. The root is a
    // RectTransform because MapLoadItemTemplate() asks for one.
    rect.SetSizeDelta({0, 130});
    auto* face = root.AddComponent<Image>();
    face->sprite = Art("Field");
    face->type = Image::Type::Sliced;
    face->color = palette::kBackdrop;
    // A long name is cut at the buttons rather than running under them.
    RectTransform* nameArea = CreateRect("NameArea", &root.transform());
    nameArea->SetAnchors({0, 0}, {1, 1});
    nameArea->SetOffsetMin({30, 0});
    // Play starts 150 + 110 = 260 from the right edge, so 290 leaves a gap of 30 before it. Moving
    // or resizing the buttons means changing this inset too.
    nameArea->SetOffsetMax({-290, 0});
    nameArea->gameObject().AddComponent<RectMask>();
    Text* name = Label("MapName", nameArea, "", 44, palette::kInk, true, TextAnchor::MiddleLeft);
    // Kept on one line so that the mask cuts a long name at the side instead of letting it wrap
    // out of the row.
    name->wrap = false;
    Fill(name->rectTransform());
    Button* play = IconButton("PlayButton", &root.transform(), "play", kGreen, 110);
    Place(play->rectTransform(), {1, 0.5f}, {110, 110}, {-150, 0});
    Button* del = IconButton("DeleteButton", &root.transform(), "close", kRed, 110);
    Place(del->rectTransform(), {1, 0.5f}, {110, 110}, {-20, 0});
    auto* row = root.AddComponent<Tovrik::MapEditor::MapLoadItemUI>();
    row->mapNameText_Item = name;
    row->playButton = play;
    row->deleteButton = del;
}

}  // namespace

const Template& PaletteItemTemplate() {
    // Static, because BuildPalette stores the template's address in the manager; a local object
    // would be gone by the time an item is made from it.
    static const Template t("PaletteItem", RootOf<RectTransform>{}, BuildPaletteItem);
    return t;
}

const Template& MapLoadItemTemplate() {
    static const Template t("MapLoadItem", RootOf<RectTransform>{}, BuildMapLoadItem);
    return t;
}

RectTransform& BuildTopBar(Transform& canvas, MapEditorManager& editor) {
    Image* bar = CreateImage("TopBar", &canvas, Art("White"), kBar);
    RectTransform& rect = bar->rectTransform();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, kTopBarHeight});
    rect.SetAnchoredPosition({0, 0});
    // The row layout positions the buttons in the order they are created. Four of 176, the home
    // button of 110, the log toggle of 96, five gaps of 12 and the side padding come to 998 of the
    // 1080 units, so another button of this size would not fit.
    auto* row = bar->gameObject().AddComponent<HorizontalLayoutGroup>();
    row->spacing = 12;
    row->padding = {14, 14, 20, 20};
    row->childAlignment = TextAnchor::MiddleCenter;
    const Vec2 size{176, 110};
    editor.showSavePopupButton = TextButton("ShowSavePopupButton", &rect, "SAVE", kGreen, size);
    editor.showLoadMapPanelButton =
        TextButton("ShowLoadMapPanelButton", &rect, "MAPS", kBlue, size);
    editor.playMapButton = TextButton("PlayMapButton", &rect, "PLAY", palette::kGold, size);
    editor.clearMapButton = TextButton("ClearMapButton", &rect, "CLEAR", kRed, size);
    Button* back = IconButton("BackToMainMenuButton", &rect, "home", PieceColorNamed("Purple"), 110);
    editor.backToMainMenuButton = back;
    // Called last so that the log toggle it adds to the bar comes after the home button.
    BuildLogOverlay(rect);
    return rect;
}

void BuildPalette(Transform& canvas, MapEditorManager& editor) {
    Image* panel = CreateImage("Palette", &canvas, Art("White"), kBar);
    RectTransform& rect = panel->rectTransform();
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5f});
    // The height is stretched to the canvas, so a negative delta shortens it by the bar's 150.
    // With the pivot in the middle that would leave 75 free at both ends; the shift down by half
    // the bar on the next line puts all 150 at the top.
    rect.SetSizeDelta({kPaletteWidth, -kTopBarHeight});
    rect.SetAnchoredPosition({0, -kTopBarHeight / 2});
    editor.paletteContent = ListView("PaletteScroll", &rect, {0, 0}, {0, 0}, nullptr, true);
    editor.paletteItemPrefab = &PaletteItemTemplate();

    // A tab on the panel's right edge that slides with it, so it stays in reach when hidden.
    Button* tab = IconButton("PaletteToggleButton", &rect, "plus", palette::kGold, kPaletteTab);
    // With its right edge 96 beyond the panel's, the tab lies wholly outside the panel, its left
    // side touching the edge.
    Place(tab->rectTransform(), {1, 1}, {kPaletteTab, kPaletteTab}, {kPaletteTab, -20});
    auto* palette = panel->gameObject().AddComponent<Tovrik::MapEditor::PaletteManager>();
    palette->paletteRT = &rect;
    // Capturing the raw pointer works because the component sits on the panel that is the tab's
    // parent, so the two are destroyed together.
    tab->onClick.BindInContent([palette] { palette->Toggle(); });
    editor.paletteManager = palette;
}

// Beside the palette, not over it, so that the next object can be picked while it is open.
void BuildInspector(Transform& canvas, MapEditorManager& editor) {
    RectTransform* root = CreateRect("InspectorPanel", &canvas);
    Fill(*root);
    Image* body = Card("PanelBody", root);
    // 1080 - 330 - 20 = 730. Placed 10 from the right edge, the card spans 340 to 1070 and leaves
    // 10 between itself and the palette.
    constexpr float kWidth = 1080 - kPaletteWidth - 20;
    Place(body->rectTransform(), {1, 0}, {kWidth, 560}, {-10, 14});
    body->gameObject().AddComponent<Tovrik::MapEditor::UIDraggable>();
    Text* title = Label("Title", &body->transform(), "Inspector", 40, palette::kInk, true);
    Place(title->rectTransform(), {0.5f, 1}, {400, 80}, {0, -10});

    // The component sits on the full-size root and refers to the card as its body, so hiding the
    // card does not deactivate the object that carries the component.
    auto* inspector = root->gameObject().AddComponent<Tovrik::MapEditor::InspectorPanel>();
    inspector->panelBody = &body->gameObject();
    Button* close = IconButton("BtnClose", &body->transform(), "close", kGrey, 84);
    Place(close->rectTransform(), {1, 1}, {84, 84}, {-14, -10});
    inspector->btnClose = close;

    constexpr float kGap = 10, kEdge = 16;
    // Four columns with three gaps between the edges: (730 - 32 - 30) / 4 = 167 wide.
    const Vec2 size{(kWidth - 2 * kEdge - 3 * kGap) / 4, 96};
    const auto edit = [&](const char* name, const char* label, int column, int line, Color color) {
        Button* b = TextButton(name, &body->transform(), label, color, size, 30);
        Place(b->rectTransform(), {0, 1}, size,
              {kEdge + column * (size.x + kGap), -102 - line * (size.y + kGap)});
        return b;
    };
    inspector->btnRotCCW = edit("BtnRotCCW", "TURN ↺", 0, 0, kBlue);
    inspector->btnRotCW = edit("BtnRotCW", "TURN ↻", 1, 0, kBlue);
    inspector->btnScaleDown = edit("BtnScaleDown", "SMALLER", 2, 0, PieceColorNamed("Purple"));
    inspector->btnScaleUp = edit("BtnScaleUp", "BIGGER", 3, 0, PieceColorNamed("Purple"));
    inspector->btnShrinkX = edit("BtnShrinkX", "↔ −", 0, 1, palette::kGoldDark);
    inspector->btnStretchX = edit("BtnStretchX", "↔ +", 1, 1, palette::kGoldDark);
    inspector->btnShrinkY = edit("BtnShrinkY", "↕ −", 2, 1, palette::kGoldDark);
    inspector->btnStretchY = edit("BtnStretchY", "↕ +", 3, 1, palette::kGoldDark);

    RectTransform* grid = CreateRect("ColorGrid", &body->transform());
    // The row is 698 wide, which holds eight swatches: 8 × 78 + 7 × 8 = 680. A ninth would run
    // past it, so count the two extra colours below when adding a piece colour.
    Place(*grid, {0, 1}, {kWidth - 2 * kEdge, 84}, {kEdge, -320});
    auto* swatches = grid->gameObject().AddComponent<HorizontalLayoutGroup>();
    swatches->spacing = 8;
    swatches->childAlignment = TextAnchor::MiddleLeft;
    // The colour is set twice: on the image for the player to see, and in ColorSwatch as the value
    // the swatch stands for. Keep the two equal.
    const auto swatch = [grid](const std::string& name, Color color) {
        Image* face = CreateImage("Swatch_" + name, grid, Art("Button"), color);
        face->rectTransform().SetSizeDelta({78, 80});
        face->gameObject().AddComponent<Button>();
        face->gameObject().AddComponent<Tovrik::MapEditor::ColorSwatch>()->color = color;
    };
    for (const PieceColor& c : kPieceColors) swatch(std::string(c.name), c.color);
    swatch("White", Color::White());
    swatch("Slate", palette::kSlate);
    inspector->colorGrid = &grid->gameObject();

    // Two buttons share the bottom line: (730 - 32 - 10) / 2 = 344 each, anchored to opposite
    // corners with 10 between them.
    const Vec2 wide{(kWidth - 2 * kEdge - kGap) / 2, 104};
    Button* del = TextButton("BtnDelete", &body->transform(), "DELETE", kRed, wide);
    Place(del->rectTransform(), {0, 0}, wide, {kEdge, 18});
    inspector->btnDelete = del;
    Button* confirm = TextButton("BtnConfirm", &body->transform(), "CONFIRM", kGreen, wide);
    Place(confirm->rectTransform(), {1, 0}, wide, {-kEdge, 18});
    inspector->btnConfirm = confirm;
    // The manager gets the root, not the card, so it can reach the InspectorPanel component there.
    editor.inspectorPanelObject = &root->gameObject();
}

void BuildSavePopup(Transform& canvas, MapEditorManager& editor) {
    Image* popup = Dimmer("SaveMapPopupObject", canvas);
    Image* card = Card("SavePanel", &popup->transform());
    // The parts are stacked by hand in the 600 of height: title to 120, field to 260, feedback
    // from 272 to 382, buttons from 444. A taller feedback text has 62 to spare before it meets
    // the buttons.
    Place(card->rectTransform(), {0.5f, 0.5f}, {920, 600}, {0, 120});
    Text* title = Label("Title", &card->transform(), "Save map", 56, palette::kInk, true);
    Place(title->rectTransform(), {0.5f, 1}, {800, 90}, {0, -30});
    InputField* name = CreateInputField("MapNameInputField", &card->transform(), "Map name",
                                        Art("Field"));
    Place(name->rectTransform(), {0.5f, 1}, {820, 120}, {0, -140});
    Text* feedback = Label("SaveFeedbackText", &card->transform(), "", 34, palette::kInk);
    Place(feedback->rectTransform(), {0.5f, 1}, {820, 110}, {0, -272});
    const Vec2 size{390, 120};
    Button* cancel = TextButton("CancelSaveMapButton", &card->transform(), "CANCEL", kGrey, size);
    Place(cancel->rectTransform(), {0, 0}, size, {40, 36});
    Button* save = TextButton("ConfirmSaveMapButton", &card->transform(), "SAVE", kGreen, size);
    Place(save->rectTransform(), {1, 0}, size, {-40, 36});
    editor.saveMapPopupObject = &popup->gameObject();
    // A child of the canvas and not of the popup, so that it can still be seen once the popup is
    // closed.
    editor.saveNoticeText = SaveNotice(canvas);
    editor.mapNameInputField = name;
    editor.saveFeedbackText = feedback;
    editor.confirmSaveMapButton = save;
    editor.cancelSaveMapButton = cancel;
}

void BuildSavedMapList(Transform& canvas, MapEditorManager& editor) {
    Image* panel = Dimmer("LoadMapPanelObject", canvas);
    Image* card = Card("SavedMapsPanel", &panel->transform());
    RectTransform& rect = card->rectTransform();
    rect.SetAnchors({0.04f, 0.1f}, {0.96f, 0.9f});
    rect.SetOffsetMin({0, 0});
    // The anchors leave a tenth of the screen free above the card, and this lowers its top by 75
    // more. At a height of 1920 it starts at 192 + 75 = 267, below the bar and the refusal line,
    // which ends at 226.
    rect.SetOffsetMax({0, -kTopBarHeight / 2});
    Text* title = Label("Title", &rect, "Saved maps", 56, palette::kInk, true);
    Place(title->rectTransform(), {0.5f, 1}, {700, 100}, {0, -24});
    Button* close = IconButton("CloseLoadMapPanelButton", &rect, "close", kGrey, 100);
    Place(close->rectTransform(), {1, 1}, {100, 100}, {-24, -24});
    // Title and close button end 124 below the card's top, so the inset of 150 keeps the rows 26
    // under them.
    editor.mapListContentContainer = ListView("MapList", &rect, {30, 30}, {-30, -150});
    editor.mapLoadItemPrefab = &MapLoadItemTemplate();
    editor.loadMapPanelObject = &panel->gameObject();
    editor.closeLoadMapPanelButton = close;
}

void BuildRefusalLine(Transform& canvas, MapEditorManager& editor) {
    Image* line = CreateImage("RefusalLine", &canvas, Art("White"), kBar);
    RectTransform& rect = line->rectTransform();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    // Clear of the palette's tab, which stays in reach beside it.
    rect.SetOffsetMin({kPaletteWidth + kPaletteTab + 10, -kTopBarHeight - kRefusalLineHeight});
    // Both anchors lie on the top edge, so the two vertical offsets set the height: from -226 to
    // -150 is 76. On the left the line starts at 436, 10 past the tab's edge at 426.
    rect.SetOffsetMax({-10, -kTopBarHeight});
    Text* text =
        Label("RefusalText", &rect, "", 26, Color::White(), true, TextAnchor::MiddleCenter);
    text->rectTransform().SetAnchors({0, 0}, {1, 1});
    text->rectTransform().SetOffsetMin({12, 0});
    text->rectTransform().SetOffsetMax({-12, 0});
    editor.refusalText = text;
    // The strip is hidden, while the manager holds the text inside it. Showing a message therefore
    // means activating the text's parent; activating the text alone shows nothing.
    line->gameObject().SetActive(false);
}

void BuildLogOverlay(Transform& topBar) {
    GameObject* canvas = CreateCanvas("DebugLogCanvas", -1);
    // Nothing on this canvas takes a hit: touches reach the map and the editor's buttons.
    Image* panel = CreateImage("DebugLogPanel", &canvas->transform(), Art("White"),
                               Color::Black().WithAlpha(0.6f));
    panel->raycastTarget = false;
    // Covers the lower 42 percent of the screen, and the offset below starts it 10 to the right of
    // the palette.
    panel->rectTransform().SetAnchors({0, 0}, {1, 0.42f});
    panel->rectTransform().SetOffsetMin({kPaletteWidth + 10, 10});
    panel->rectTransform().SetOffsetMax({-10, 0});
    RectTransform* viewport = CreateRect("Viewport", &panel->transform());
    Fill(*viewport, 12);
    viewport->gameObject().AddComponent<RectMask>();
    Text* text = Label("DebugLogText", viewport, "", 24, Color::White(), false,
                       TextAnchor::LowerLeft);
    RectTransform& lines = text->rectTransform();
    // Anchored to the viewport's lower edge with the pivot there, so the text grows upwards: the
    // last lines stay in view and the mask cuts the oldest at the top.
    lines.SetAnchors({0, 0}, {1, 0});
    lines.SetPivot({0.5f, 0});
    lines.SetSizeDelta({0, 0});  // as wide as the viewport: long lines wrap
    text->wrap = true;
    lines.gameObject().AddComponent<ContentSizeFitter>();
    auto* scroll = panel->gameObject().AddComponent<ScrollRect>();
    scroll->content = &lines;
    scroll->viewport = viewport;

    Button* toggle = IconButton("DebugLogToggleButton", &topBar, "settings", kGrey, 96);
    // The logger sits on the canvas and its toggle in the top bar, both outside the panel, so
    // hiding the panel switches off neither of them.
    auto* logger = canvas->AddComponent<Tovrik::MapEditor::MobileDebugLogger>();
    logger->debugPanel = &panel->gameObject();
    logger->debugText = text;
    logger->toggleButton = toggle;
    logger->scrollRect = scroll;
    logger->showOnStart = false;  // the editor opens clean; the toggle shows the log
}

}  // namespace content::editor
