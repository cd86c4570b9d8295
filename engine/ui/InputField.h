// A single-line text entry. Clicking it (or activating it from code) gives it the keyboard with
// its text selected, so that typing replaces it, and a blinking caret once moving or editing
// starts; Enter or losing focus ends the edit and raises onEndEdit with the final text.
// Setting the text from code raises nothing. The integer content type accepts digits and a
// leading minus sign only.
#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public Selectable, public PointerClickHandler, public SelectHandler {
    ENGINE_COMPONENT(InputField)

public:
    enum class ContentType { Standard, IntegerNumber };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0: none
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    bool isFocused() const { return focused_; }

    // Takes the keyboard focus and starts editing.
    void ActivateInputField();
    // Ends editing, as losing focus does.
    void DeactivateInputField();

    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const std::string& utf8) override;
    void OnKey(Key key) override;
    void Describe(nlohmann::json& out) const override;

private:
    bool Accepts(char32_t c, std::size_t at) const;
    // Typing or deleting over the selection removes it first.
    void ReplaceSelection();
    void Edited();
    void Show();

    std::string text_;
    std::u32string editing_;  // the text while focused, as code points
    std::size_t caret_ = 0;
    bool focused_ = false;
    bool allSelected_ = false;
    double focusTime_ = 0;
};

}  // namespace engine
