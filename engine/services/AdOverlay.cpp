/*
 * Builds the picture of a playing video on its own canvas and keeps its countdown text up to date.
 * The constructor creates the whole tree and hands the two callbacks to the video and close
 * buttons, and the destructor takes the tree down. The overlay has no clock of its own: its owner
 * passes the time left to ShowSecondsLeft as it changes.
 */
#include "engine/services/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine::ads {
namespace {

void Stretch(RectTransform& r) {
    // Anchors on opposite corners with no offsets make the rectangle follow its parent's size.
    r.SetAnchors({0, 0}, {1, 1});
    r.SetOffsetMin({0, 0});
    r.SetOffsetMax({0, 0});
}

}  // namespace

AdOverlay::AdOverlay(std::function<void()> onClose, std::function<void()> onVideoClick) {
    GameObject* root = CreateCanvas("AdOverlay", kSortingOrder);
    // Keeps the picture up when a scene loads during the video; the destructor then has to remove
    // it.
    DontDestroyOnLoad(root);
    root_ = root;
    // The backdrop takes every press that misses the controls, so nothing beneath is reached.
    Image* backdrop = CreateImage("Backdrop", &root->transform(), nullptr,
                                  Color::FromBytes(8, 8, 14).WithAlpha(0.96f));
    Stretch(backdrop->rectTransform());

    Button* video = CreateButton("Video", &root->transform(), "");
    video->GetComponent<Image>()->color = Color::FromBytes(38, 40, 56);
    video->rectTransform().SetSizeDelta({1000, 563});
    video->rectTransform().SetAnchoredPosition({0, 80});
    video->onClick.AddListener(std::move(onVideoClick));
    Text* title = video->gameObject().GetComponentInChildren<Text>();
    title->text = "Video";
    title->fontSize = 72;
    title->fontStyle = FontStyle::Bold;
    title->color = Color::White().WithAlpha(0.85f);

    countdown_ = CreateText("Countdown", &root->transform(), "", 52);
    countdown_->color = Color::White();
    countdown_->rectTransform().SetSizeDelta({1000, 90});
    countdown_->rectTransform().SetAnchoredPosition({0, -290});

    Button* close = CreateButton("CloseButton", &root->transform(), "×");
    close->GetComponent<Image>()->color = Color::White().WithAlpha(0.2f);
    RectTransform& r = close->rectTransform();
    // Both anchors sit in the top right corner, so the negative position moves the button inwards,
    // left and down.
    r.SetAnchors({1, 1}, {1, 1});
    r.SetSizeDelta({130, 130});
    r.SetAnchoredPosition({-100, -110});
    Text* mark = close->gameObject().GetComponentInChildren<Text>();
    mark->fontSize = 84;
    mark->color = Color::White();
    close->onClick.AddListener(std::move(onClose));
}

AdOverlay::~AdOverlay() {
    if (GameObject* root = root_.Get()) Destroy(root);
}

void AdOverlay::ShowSecondsLeft(double seconds) {
    // Rounds up, so 4.2 shows 5 and 0 appears once no time is left. The text is written just when
    // the whole number changes, not on each call.
    const int whole = static_cast<int>(std::ceil(seconds));
    if (whole == shownSeconds_ || !countdown_) return;
    shownSeconds_ = whole;
    countdown_->text = "Reward in " + std::to_string(whole) + " s";
}

}  // namespace engine::ads
