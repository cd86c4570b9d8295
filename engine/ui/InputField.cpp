/*
 * Keeps the text twice: text_ as UTF-8 for callers and listeners, editing_ as code points that
 * caret_ indexes. Focus normally comes through the event system, which calls OnSelect and then
 * passes on text and keys. Changes typed by the user end in Edited, which writes editing_ back to
 * text_, refreshes the display and raises onValueChanged.
 */
#include "engine/ui/InputField.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Device.h"
#include "engine/render/Utf8.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void InputField::SetText(std::string text) {
    text_ = std::move(text);
    editing_ = DecodeUtf8(text_);
    // Shorter text could leave the caret past the end, where a later insert would be out of range.
    caret_ = std::min(caret_, editing_.size());
    Show();
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    // Going through the event system makes the previous selection let go and routes the keyboard
    // here. Without one the field focuses itself.
    if (EventSystem* es = EventSystem::current())
        es->SetSelected(&gameObject());
    else
        OnSelect();
}

void InputField::DeactivateInputField() {
    EventSystem* es = EventSystem::current();
    if (es && es->selected() == &gameObject())
        es->SetSelected(nullptr);
    else
        OnDeselect();
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSelect() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    focusTime_ = Time::unscaledTime();
    editing_ = DecodeUtf8(text_);
    caret_ = editing_.size();
    allSelected_ = !editing_.empty();
    Device::StartTextInput();
    Show();
}

void InputField::OnDeselect() {
    // Ending an edit that has already ended does nothing, so onEndEdit is raised once per edit. It
    // comes last, when isFocused() is already false.
    if (!focused_) return;
    focused_ = false;
    allSelected_ = false;
    Device::StopTextInput();
    Show();
    onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (focused_) DeactivateInputField();
}

bool InputField::Accepts(char32_t c, std::size_t at) const {
    if (c < 0x20 || c == 0x7F) return false;
    // The limit counts code points, not bytes: an accented letter that takes two bytes in UTF-8
    // uses up one.
    if (characterLimit > 0 && editing_.size() >= static_cast<std::size_t>(characterLimit))
        return false;
    if (contentType == ContentType::IntegerNumber)
        return (c >= U'0' && c <= U'9') ||
               (c == U'-' && at == 0 && editing_.find(U'-') == std::u32string::npos);
    return true;
}

void InputField::ReplaceSelection() {
    if (!allSelected_) return;
    allSelected_ = false;
    editing_.clear();
    caret_ = 0;
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!focused_) return;
    // Read before ReplaceSelection clears the flag: removing the selection is a change even if
    // every typed character is then refused.
    bool changed = allSelected_;
    // Done before the Accepts checks, so a full field whose text is selected has room again under
    // characterLimit.
    ReplaceSelection();
    for (char32_t c : DecodeUtf8(utf8)) {
        if (!Accepts(c, caret_)) continue;
        editing_.insert(editing_.begin() + static_cast<std::ptrdiff_t>(caret_++), c);
        changed = true;
    }
    // One call for the whole input, so onValueChanged is raised once however many characters came.
    if (changed) Edited();
}

void InputField::OnKey(Key key) {
    if (!focused_) return;
    const bool deleting = key == Key::Backspace || key == Key::Delete;
    if (allSelected_ && deleting) {
        ReplaceSelection();
        Edited();
        return;
    }
    // Any other key drops the selection but keeps the caret, which OnSelect put at the end: Left
    // on a selected "abc" moves it to 2.
    allSelected_ = false;
    switch (key) {
        case Key::Enter:
        case Key::Escape:
        case Key::Tab:
            DeactivateInputField();
            return;
        case Key::Backspace:
            if (caret_ == 0) return;
            // The caret steps back first: at 2 in "abc" this removes the b and leaves the caret at
            // 1.
            editing_.erase(--caret_, 1);
            Edited();
            return;
        case Key::Delete:
            if (caret_ >= editing_.size()) return;
            editing_.erase(caret_, 1);
            Edited();
            return;
        case Key::Left:
            caret_ = caret_ > 0 ? caret_ - 1 : 0;
            break;
        case Key::Right:
            caret_ = std::min(caret_ + 1, editing_.size());
            break;
        case Key::Home:
            caret_ = 0;
            break;
        case Key::End:
            caret_ = editing_.size();
            break;
        default:
            return;
    }
    // Restarts the blink, so the caret shows right after it moves.
    focusTime_ = Time::unscaledTime();
    Show();
}

void InputField::Edited() {
    text_ = EncodeUtf8(editing_);
    focusTime_ = Time::unscaledTime();
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::Show() {
    if (Text* t = textComponent.Get()) {
        t->text = text_;
        // On for the first half of each second: 1.7 s after focusTime_ the remainder is 0.7 and
        // the caret is hidden, which caretIndex expresses as -1.
        bool blinkOn = std::fmod(Time::unscaledTime() - focusTime_, 1.0) < 0.5;
        t->selected = allSelected_;
        t->caretIndex = focused_ && !allSelected_ && blinkOn ? static_cast<int>(caret_) : -1;
    }
    // Focus hides the placeholder even while the text is still empty.
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty() && !focused_);
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    // Repeated every frame, since the blink changes with time alone.
    Show();
}

void InputField::Describe(nlohmann::json& out) const {
    Selectable::Describe(out);
    out["text"] = text_;
    out["isFocused"] = focused_;
}

}  // namespace engine
