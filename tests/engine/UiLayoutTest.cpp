/*
 * Builds small UI trees on a 1080 x 1920 screen, runs the layout groups and compares each
 * resulting rectangle with a hand-computed one. The fixture supplies a 400 x 300 panel, and each
 * test puts a group on it, adds children, then rebuilds directly or through a frame. Rectangles
 * are read back relative to the panel's top-left corner, so an expectation reads as padding, sizes
 * and spacing added up from the left and from the top.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/UiTestSupport.h"

using namespace engine;

namespace {

class UiLayoutTest : public test::UiTest {
protected:
    // The base fixture's constructor has already set the screen size when this runs, and the panel
    // below uses the canvas, so the order of these two members matters.
    GameObject* canvas = CreateCanvas("Canvas");
    // A 400 x 300 panel with its top-left corner at canvas point (0, 0) in world (540, 960).
    RectTransform* panel = [&] {
        RectTransform* p = CreateRect("Panel", &canvas->transform(), {400, 300});
        // With the pivot on the top-left corner, a change of size grows the panel right and down,
        // so the fixed origin used by FromTopLeft stays correct.
        p->SetPivot({0, 1});
        return p;
    }();

    // The pointers come back in creation order and keep it when a test changes sibling order, so
    // items[2] is still the third one made.
    std::vector<RectTransform*> Children(int n, Vec2 size) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(CreateRect("Item" + std::to_string(i), panel, size));
        return out;
    }
    // A child's rectangle from the panel's top-left corner, y down.
    static Rect FromTopLeft(const RectTransform& r) {
        // World y points up, so the distance down is measured from the child's top edge: a
        // rectangle with x 690 and yMax 940 becomes x 150, y 20. The constants hold only while the
        // canvas scale is 1.
        Rect w = r.worldRect();
        return {w.x - 540, 960 - w.yMax(), w.width, w.height};
    }
};

TEST_F(UiLayoutTest, VerticalGroupStacksBySiblingIndexWithPaddingSpacingAndAlignment) {
    auto* group = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom.
    group->padding = {10, 10, 20, 0};
    group->spacing = 5;
    group->childAlignment = TextAnchor::UpperCenter;
    auto items = Children(3, {100, 50});
    // Sibling order now gives item 2, item 0, item 1, and the inactive item 1 takes neither a slot
    // nor spacing.
    items[2]->transform().SetAsFirstSibling();
    items[1]->gameObject().SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // Centred across: 10 + (380 - 100) / 2 = 150. The first row starts at the top padding of 20,
    // and the next at 20 + 50 + 5 = 75.
    EXPECT_EQ(FromTopLeft(*items[2]), (Rect{150, 20, 100, 50}));
    EXPECT_EQ(FromTopLeft(*items[0]), (Rect{150, 75, 100, 50}));
    // Width is 10 + 100 + 10 and height is 20 + 50 + 5 + 50 + 0. The size wanted by the content
    // does not depend on the panel's 400 x 300.
    EXPECT_EQ(group->PreferredSize(), (Vec2{120, 125}));

    // A controlled, expanded child fills the width left between the paddings, 400 - 10 - 10 = 380,
    // while its height is untouched.
    group->childControlWidth = group->childForceExpandWidth = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    EXPECT_EQ(FromTopLeft(*items[0]), (Rect{10, 75, 380, 50}));
}

TEST_F(UiLayoutTest, HorizontalGroupExpandsControlledChildrenAndHonoursLayoutElements) {
    auto* group = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->childControlWidth = group->childForceExpandWidth = true;
    auto items = Children(3, {50, 40});
    items[1]->gameObject().AddComponent<LayoutElement>()->preferredWidth = 80;
    // An ignored child adds neither width nor a gap, so there is one spacing of 10 and two
    // children to share the rest.
    items[2]->gameObject().AddComponent<LayoutElement>()->ignoreLayout = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // 400 - 10 spacing - (50 + 80) = 260 extra, shared equally.
    EXPECT_EQ(FromTopLeft(*items[0]), (Rect{0, 0, 180, 40}));
    // Each child gets 130 on top of its preferred width: 50 + 130 = 180, then 80 + 130 = 210,
    // starting at 180 + 10.
    EXPECT_EQ(FromTopLeft(*items[1]), (Rect{190, 0, 210, 40}));
}

TEST_F(UiLayoutTest, GridFillsRowsFromTheTopLeft) {
    struct Case {
        GridLayoutGroup::Constraint constraint;
        int count;
        Rect fifth;  // where the fifth of seven cells goes
        Vec2 preferred;
    };
    // Cells are 100 x 100 with gaps of 10. Three columns need 320 and four need 430, so a flexible
    // grid 400 wide takes three, and the fifth cell lands in row 1, column 1. Two fixed columns
    // put it in row 2, column 0, with four rows 430 high. Two fixed rows need four columns for
    // seven cells, which puts it in row 1, column 0.
    const Case cases[] = {
        {GridLayoutGroup::Constraint::Flexible, 0, {110, 110, 100, 100}, {320, 320}},  // 3 fit
        {GridLayoutGroup::Constraint::FixedColumnCount, 2, {0, 220, 100, 100}, {210, 430}},
        {GridLayoutGroup::Constraint::FixedRowCount, 2, {0, 110, 100, 100}, {430, 210}},
    };
    // The 10 x 10 size is deliberately not the cell size: the grid must overwrite it.
    auto items = Children(7, {10, 10});
    auto* grid = panel->gameObject().AddComponent<GridLayoutGroup>();
    grid->spacing = {10, 10};
    for (const Case& c : cases) {
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
        EXPECT_EQ(FromTopLeft(*items[4]), c.fifth) << static_cast<int>(c.constraint);
        EXPECT_EQ(grid->PreferredSize(), c.preferred) << static_cast<int>(c.constraint);
    }
}

TEST_F(UiLayoutTest, FitterGrowsAListToItsRowsBeforeTheParentArrangesIt) {
    auto* outer = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    RectTransform* header = CreateRect("Header", panel, {400, 60});
    // The list starts with no height, so the footer would land at 60 if the parent were arranged
    // before the fitter had run.
    RectTransform* list = CreateRect("List", panel, {400, 0});
    list->SetPivot({0.5f, 1});
    list->gameObject().AddComponent<VerticalLayoutGroup>()->spacing = 4;
    list->gameObject().AddComponent<ContentSizeFitter>();
    RectTransform* footer = CreateRect("Footer", panel, {400, 30});
    for (int i = 0; i < 3; ++i) CreateRect("Row" + std::to_string(i), list, {400, 20});
    (void)outer;
    (void)header;
    Frame();  // layouts rebuild on their own before input and drawing
    // Three rows of 20 and two gaps of 4 make 68, and the footer follows at 60 + 68 = 128.
    EXPECT_FLOAT_EQ(list->size().y, 68);
    EXPECT_EQ(FromTopLeft(*footer), (Rect{0, 128, 400, 30}));
}

TEST_F(UiLayoutTest, APillGrowsWithItsLabelAndKeepsItsWidthForAShortOne) {
    if (!Font::Default()->loaded()) GTEST_SKIP() << "DejaVu Sans is not installed";
    panel->SetSizeDelta({340, 100});
    auto* row = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    row->padding = {14, 20, 0, 0};
    row->spacing = 14;
    row->childAlignment = TextAnchor::MiddleLeft;
    auto* fitter = panel->gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::Fit::Unconstrained;
    // The fitted width has a floor of 340; the label then takes only its own width and the rest of
    // the pill stays empty.
    fitter->minSize = {340, 0};
    RectTransform* icon = CreateRect("Icon", panel, {80, 80});
    Text* label = CreateText("Label", panel, "0", 50, TextAnchor::MiddleLeft);
    label->wrap = false;
    label->rectTransform().SetSizeDelta({200, 80});
    // The label needs a fitter of its own: the row does not control child widths, so the label
    // would otherwise stay at 200.
    auto* fit = label->gameObject().AddComponent<ContentSizeFitter>();
    fit->horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    fit->verticalFit = ContentSizeFitter::Fit::Unconstrained;

    for (const char* text : {"0", "12.3k", "1,234,567", "2,147,483,647"}) {
        SCOPED_TRACE(text);
        label->text = text;
        Frame();
        const float width = label->preferredSize().x;
        // The label's width is measured, not written down, since it depends on the font. Padding,
        // icon and spacing add 128, so the pill starts to grow once the text is wider than 212.
        EXPECT_FLOAT_EQ(panel->size().x, std::max(340.0f, 14 + 80 + 14 + width + 20));
        EXPECT_EQ(FromTopLeft(*icon), (Rect{14, 10, 80, 80}));
        // The label starts at 14 + 80 + 14 = 108, and both children are 80 high in a row of 100,
        // which leaves 10 above them.
        EXPECT_EQ(FromTopLeft(label->rectTransform()), (Rect{108, 10, width, 80}));
    }
}

}  // namespace
