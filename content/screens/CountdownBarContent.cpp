// The last-square countdown: a caption and a bar that empties, under the top bar.
#include "content/art/Palette.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CountdownBarUI.h"

namespace content::screens {

using namespace engine;

void BuildCountdownBar(GameObject& root) {
    // The cast needs a root made with a RectTransform; on a plain Transform it would be undefined
    // behaviour.
    Place(static_cast<RectTransform&>(root.transform()), {0.5f, 1}, {760, 120}, {0, -170});
    Text* caption =
        Label("CaptionText", &root.transform(), "LAST ONE STANDING", 36, Color::White(), true);
    Place(caption->rectTransform(), {0.5f, 1}, {760, 48});
    Image* track = Picture("Track", &root.transform(), Art("Field"), palette::kInk.WithAlpha(0.5f));
    // Of the 120 in height the caption takes the upper 48 and the track the lower 60, which leaves
    // 12 between them.
    Place(track->rectTransform(), {0.5f, 0}, {760, 60});
    Image* fill = Picture("Fill", &track->transform(), nullptr, PieceColorNamed("Red"));
    Fill(fill->rectTransform(), 10);
    // As a filled image the bar can shrink by its fill amount, while its rectangle keeps the inset
    // of 10 in the track.
    fill->type = Image::Type::Filled;
    root.AddComponent<Tovrik::Core::CountdownBarUI>()->fillImage = fill;
}

}  // namespace content::screens
