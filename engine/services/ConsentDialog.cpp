/*
 * Shows a modal consent form with a toggle for each section and stores the answers in Prefs. A
 * Builder gathers sections and links, Build makes the dialog, Show creates its canvas, and Close
 * saves the toggles and removes the canvas. GetAnswer reads the stored values without needing a
 * dialog. `sections_` and `toggles_` run in parallel: the same index means the same section in
 * both.
 */
#include "engine/services/ConsentDialog.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {

constexpr Color kInk = Color::FromBytes(40, 44, 60);
constexpr Color kAccent = Color::FromBytes(46, 112, 214);
// This and the next two insets count on both sides of the text column: 1080 - 2 * (40 + 30 + 16)
// leaves a width of 908.
constexpr float kPanelInset = 40;
constexpr float kScrollInset = 30;
constexpr float kViewportInset = 16;  // the scroll view's own
// Show uses it twice, as the scroll view's bottom inset and, halved to 105, as the height of the
// close button's position, so the two move together.
constexpr float kCloseArea = 210;     // the panel's bottom strip that holds the close button
// Canvases follow the reference width, so the text column has one width on every screen.
constexpr float kColumnWidth = 1080 - 2 * (kPanelInset + kScrollInset + kViewportInset);

void Inset(RectTransform& r, float left, float bottom, float right, float top) {
    r.SetAnchors({0, 0}, {1, 1});
    // The maximum offset is measured from the parent's top right corner, so insets from there must
    // be negative: a right inset of 40 and a top inset of 80 become (-40, -80).
    r.SetOffsetMin({left, bottom});
    r.SetOffsetMax({-right, -top});
}

void FixHeight(RectTransform& r, float height) {
    r.SetSizeDelta({kColumnWidth, height});
    // The height is also given as a preferred height, for a layout group that sizes its children
    // by it.
    r.gameObject().AddComponent<LayoutElement>()->preferredHeight = height;
}

// A wrapped paragraph as tall as its lines.
Text* Paragraph(const std::string& name, Transform* parent, const std::string& body) {
    Text* text = CreateText(name, parent, body, 42, TextAnchor::UpperLeft);
    text->color = kInk;
    text->lineSpacing = 1.1f;
    // The width has to be set before measuring, since it decides where lines wrap; the height of
    // 10 is a placeholder. A text measured at 150 then gets 158.
    text->rectTransform().SetSizeDelta({kColumnWidth, 10});
    FixHeight(text->rectTransform(), text->layout().size.y + 8);
    return text;
}

Toggle* SectionToggle(const std::string& identifier, Transform* parent, const std::string& label,
                      bool on) {
    Toggle* toggle = CreateToggle("Toggle_" + identifier, parent, label);
    FixHeight(toggle->rectTransform(), 100);
    auto* box = toggle->targetGraphic.Get();
    if (auto* image = dynamic_cast<Image*>(box)) image->color = Color::FromBytes(200, 206, 220);
    if (auto* check = toggle->graphic.Get()) check->color = Color::FromBytes(52, 168, 83);
    Text* text = toggle->gameObject().GetComponentInChildren<Text>();
    text->fontSize = 48;
    text->fontStyle = FontStyle::Bold;
    text->color = kInk;
    // Sets the starting value without telling listeners, as it is not a choice by the player.
    toggle->SetIsOnWithoutNotify(on);
    return toggle;
}

}  // namespace

ConsentDialog::Builder& ConsentDialog::Builder::AddSection(std::string identifier,
                                                           std::optional<std::string> title,
                                                           std::string text, bool toggleOn) {
    sections_.push_back({std::move(identifier), std::move(title), std::move(text), toggleOn});
    return *this;
}

ConsentDialog::Builder& ConsentDialog::Builder::AddPrivacyPolicyLink(std::string url) {
    links_.push_back(std::move(url));
    return *this;
}

std::shared_ptr<ConsentDialog> ConsentDialog::Builder::Build() {
    // The dialog must be owned by a shared_ptr, because Show takes a weak pointer to it for the
    // close button. The lists are copied, so the builder can be used again.
    return std::shared_ptr<ConsentDialog>(new ConsentDialog(sections_, links_));
}

ConsentDialog::ConsentDialog(std::vector<Section> sections, std::vector<std::string> links)
    : sections_(std::move(sections)), links_(std::move(links)) {}

// Letting go of the last pointer takes the dialog off the screen without saving any answer, so the
// owner must hold it until the player has closed it.
ConsentDialog::~ConsentDialog() {
    if (GameObject* root = root_.Get()) Destroy(root);
}

// Close writes and GetAnswer reads under this key, for example "ConsentDialog.ads" for "ads". A
// change to the prefix would make answers already stored read as None.
std::string ConsentDialog::PreferenceKey(std::string_view identifier) {
    return "ConsentDialog." + std::string(identifier);
}

ConsentAnswer ConsentDialog::GetAnswer(std::string_view identifier) {
    // The fallback of -1 keeps "not asked yet" apart from a stored 0, which is a refusal.
    switch (Prefs::GetInt(PreferenceKey(identifier), -1)) {
        case 0:
            return ConsentAnswer::No;
        case 1:
            return ConsentAnswer::Yes;
        default:
            return ConsentAnswer::None;
    }
}

void ConsentDialog::Show() {
    // Nothing here resets `shown_`, so a dialog can be shown once; asking again takes a newly
    // built one.
    if (shown_) return;
    shown_ = true;
    GameObject* root = CreateCanvas("ConsentDialog", kSortingOrder);
    DontDestroyOnLoad(root);
    root_ = root;
    // The dimmed backdrop takes every press outside the panel: the dialog is modal.
    Image* dim = CreateImage("Dim", &root->transform(), nullptr, Color::Black().WithAlpha(0.6f));
    Inset(dim->rectTransform(), 0, 0, 0, 0);
    Image* panel = CreateImage("Panel", &root->transform(), nullptr, Color::White());
    Inset(panel->rectTransform(), kPanelInset, kPanelInset + 20, kPanelInset, kPanelInset + 40);

    ScrollRect* scroll = CreateScrollView("Scroll", &panel->transform());
    scroll->GetComponent<Image>()->color = Color::Clear();
    Inset(static_cast<RectTransform&>(scroll->transform()), kScrollInset, kCloseArea, kScrollInset,
          kScrollInset);
    Transform* column = &scroll->content->transform();
    if (auto* list = scroll->content->GetComponent<VerticalLayoutGroup>()) list->spacing = 20;

    toggles_.clear();
    for (const Section& s : sections_) {
        // A titled section has its toggle above the text, labelled with the title; an untitled one
        // has an "Allow" toggle below it. Either way exactly one toggle is added, which keeps the
        // indexes in step for Close.
        if (s.title) toggles_.push_back(SectionToggle(s.identifier, column, *s.title, s.toggleOn));
        Paragraph("Text_" + s.identifier, column, s.text);
        if (!s.title) toggles_.push_back(SectionToggle(s.identifier, column, "Allow", s.toggleOn));
    }
    for (std::size_t i = 0; i < links_.size(); ++i) {
        Button* link = CreateButton(
            i == 0 ? std::string("PrivacyPolicyLink") : "PrivacyPolicyLink_" + std::to_string(i),
            column, "Privacy Policy");
        link->GetComponent<Image>()->color = Color::Clear();
        FixHeight(link->rectTransform(), 90);
        Text* label = link->gameObject().GetComponentInChildren<Text>();
        label->fontSize = 44;
        label->color = kAccent;
        label->alignment = TextAnchor::MiddleLeft;
        // The handler holds its own copy of the address, so it does not depend on `links_` still
        // existing.
        link->onClick.AddListener([url = links_[i]] { Device::OpenURL(url); });
    }

    Button* close = CreateButton("CloseButton", &panel->transform(), "Close");
    close->GetComponent<Image>()->color = kAccent;
    RectTransform& r = close->rectTransform();
    r.SetAnchors({0.5f, 0}, {0.5f, 0});
    r.SetSizeDelta({560, 140});
    r.SetAnchoredPosition({0, kCloseArea / 2});
    // The click handler may outlive this dialog's owner; it then does nothing.
    std::weak_ptr<ConsentDialog> self = weak_from_this();
    // A shared pointer here would let the button keep the dialog alive, and dropping the owner's
    // pointer would no longer remove the canvas.
    close->onClick.AddListener([self] {
        if (auto dialog = self.lock()) dialog->Close();
    });
}

void ConsentDialog::Close() {
    if (closed_) return;
    // Relies on Show having filled `toggles_`. An untouched toggle is saved as an answer too, so a
    // section that starts on and is left alone stores 1.
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        Toggle* toggle = toggles_[i].Get();
        // If the toggle object is already gone, the section's starting value is saved in its
        // place.
        const bool on = toggle ? toggle->isOn() : sections_[i].toggleOn;
        Prefs::SetInt(PreferenceKey(sections_[i].identifier), on ? 1 : 0);
    }
    Prefs::Save();
    closed_ = true;
    // Comes last, since the loop above still reads the toggles that go with the canvas.
    if (GameObject* root = root_.Get()) Destroy(root);
}

}  // namespace engine
