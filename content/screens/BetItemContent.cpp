// One bet row: the square's picture and name, the multiplier of its colour, the stake input with
// its bet and quick-bet buttons, and the feedback line under them.
#include "content/art/Palette.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/screens/BetItemUI.h"

namespace content::screens {

using namespace engine;

namespace {
constexpr Vec2 kRowSize{860, 270};
constexpr float kLeft = 200;  // where the texts and controls start, right of the picture
constexpr float kControlsTop = 104;
constexpr float kControlHeight = 100;

// Places by the top-left corner, measured from the row's top-left.
RectTransform& AtTopLeft(RectTransform& rect, Vec2 fromTopLeft, Vec2 size) {
    // Distances are given downwards but the y axis points up, so y is negated: 22 from the top
    // becomes -22.
    return Place(rect, {0, 1}, size, {fromTopLeft.x, -fromTopLeft.y});
}
}  // namespace

void BuildBetItem(GameObject& root, const SquareTemplates& squares) {
    // The template of this row must have a RectTransform as root, or the cast is undefined.
    auto& rowRect = static_cast<RectTransform&>(root.transform());
    rowRect.SetSizeDelta(kRowSize);
    auto* row = root.AddComponent<BetItemUI>();
    row->prefabTable = squares;

    // Everything visible hangs from this child, so the row can shift or hide its content while the
    // root keeps its place in the list.
    RectTransform* content = CreateRect("MainContent", &root.transform());
    Fill(*content);
    Transform* c = content;
    Image* card = Picture("Card", c, Art("Panel"));
    Fill(card->rectTransform());
    // Fully transparent at first, and made before the picture and texts so that it lies under
    // them.
    Image* highlight = Picture("Highlight", c, Art("Panel"), palette::kGold.WithAlpha(0));
    Fill(highlight->rectTransform());

    // No sprites yet: the template does not know which square a row will stand for.
    Image* body = Picture("SquareImage", c, nullptr);
    // Starts 28 in and is 150 wide, so it ends at 178, 22 short of kLeft.
    Place(body->rectTransform(), {0, 0.5f}, {150, 150}, {28, 0});
    body->preserveAspect = true;
    Image* face = Picture("FaceImage", &body->transform(), nullptr);
    Fill(face->rectTransform());
    face->preserveAspect = true;

    Text* name = Label("SquareNameText", c, "", 46, palette::kInk, true, TextAnchor::MiddleLeft);
    AtTopLeft(name->rectTransform(), {kLeft, 22}, {420, 68});
    name->wrap = false;
    Text* multiplier =
        Label("MultiplierText", c, "x2", 44, palette::kGoldDark, true, TextAnchor::MiddleRight);
    Place(multiplier->rectTransform(), {1, 1}, {220, 68}, {-30, -22});

    InputField* input = CreateInputField("BetAmountInput", c, "0", Art("Field"));
    AtTopLeft(input->rectTransform(), {kLeft, kControlsTop}, {240, kControlHeight});
    input->contentType = InputField::ContentType::IntegerNumber;
    // Seven digits give at most 9,999,999, which fits a 32-bit integer with room to spare.
    input->characterLimit = 7;
    input->textComponent->fontStyle = FontStyle::Bold;
    input->SetText("0");
    Button* bet =
        ColouredButton("BetButton", c, "BET", PieceColorNamed("Blue"), {180, kControlHeight});
    // Each control starts 16 after the one before: 240 + 16 = 256, then 256 + 180 + 16 = 452. The
    // last ends at 200 + 452 + 196 = 848 of the row's 860.
    AtTopLeft(bet->rectTransform(), {kLeft + 256, kControlsTop}, {180, kControlHeight});
    Button* quick =
        ColouredButton("QuickBetButton", c, "+500", palette::kGold, {196, kControlHeight});
    AtTopLeft(quick->rectTransform(), {kLeft + 452, kControlsTop}, {196, kControlHeight});

    for (Button* button : {bet, quick})
        button->gameObject().GetComponentInChildren<Text>()->fontSize = 46;

    Text* feedback =
        Label("FeedbackText", c, "", 32, PieceColorNamed("Red"), true, TextAnchor::MiddleLeft);
    // Begins 8 under the controls, at 212, and ends at 256, inside the row's 270.
    AtTopLeft(feedback->rectTransform(), {kLeft, kControlsTop + kControlHeight + 8}, {640, 44});
    // Hidden until there is something to say.
    feedback->gameObject().SetActive(false);

    // The component finds its parts through these pointers, so a widget added above needs its own
    // line here if the row is to use it.
    row->squareImage = body;
    row->faceImage = face;
    row->squareNameText = name;
    row->multiplierText = multiplier;
    row->betAmountInput = input;
    row->betButton = bet;
    row->quickBetButton = quick;
    row->mainContent = content;
    row->feedbackText = feedback;
    row->highlightImage = highlight;
}

}  // namespace content::screens
