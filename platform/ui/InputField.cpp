/*
 * Edits a line of UTF-8 text while focused and mirrors it into a label and a placeholder. Clicks
 * and selection give focus, and Update then applies the frame's typing to a copy of the text.
 * Changes pass through Set, which enforces the limit, refreshes the display and raises the change
 * event. Losing focus by any route ends in DeactivateInputField, which reports the final text
 * once.
 */
#include "platform/ui/InputField.h"

#include "platform/render/Graphics.h"
#include "platform/render/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace UI {

namespace {

// UTF-8 bytes after a character's first have the form 10xxxxxx, so counting the other bytes counts
// characters.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, int count) {
    std::size_t end = 0;
    int seen = 0;
    while (end < text.size()) {
        if (!IsContinuation(text[end])) {
            // Stops at the first byte of the next character, so the last one keeps its remaining
            // bytes: two characters of "aéb" are three bytes.
            if (seen == count) break;
            ++seen;
        }
        ++end;
    }
    return text.substr(0, end);
}

void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

Render::Input* CurrentInput() {
    if (EventSystem* events = EventSystem::Current()) return &events->GetInput();
    if (Render::Graphics* graphics = Render::Graphics::Current()) return &graphics->GetInput();
    return nullptr;
}

}  // namespace

int InputField::CharacterCount(const std::string& text) {
    int count = 0;
    for (char c : text) {
        if (!IsContinuation(c)) ++count;
    }
    return count;
}

void InputField::Set(std::string text, bool notify) {
    if (_characterLimit > 0 && CharacterCount(text) > _characterLimit) text = FirstCharacters(text, _characterLimit);
    // Compared after trimming, so typing at the limit changes nothing and raises no event.
    if (text == _text) return;
    _text = std::move(text);
    ShowText();
    if (notify) _onValueChanged.Invoke(_text);
}

void InputField::SetText(std::string text) { Set(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    // Applies the new limit to the present text; listeners hear of it only if it was shortened. A
    // limit of 0 means none.
    Set(_text, true);
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    _focused = true;
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the event, so a listener that deactivates the field again does not raise it
    // twice.
    _focused = false;
    _onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != Render::PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect() { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::Update() {
    if (!_focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    Render::Input* input = CurrentInput();
    if (input == nullptr) return;
    std::string text = _text;
    if (!input->TextTyped().empty()) text += input->TextTyped();
    if (input->GetKeyDown(Render::Key::Backspace)) RemoveLastCharacter(text);
    Set(std::move(text), true);
    // Checked after Set, so the end event carries text typed in the same frame.
    if (input->GetKeyDown(Render::Key::Return)) DeactivateInputField();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    ShowText();
}

void InputField::OnDisable() {
    // Ends a running edit before the base class handles the disabling, so the edit is still
    // reported.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::ShowText() {
    // Writes only on a difference, because LateUpdate calls this every frame.
    if (Label* label = _textComponent.Get(); label != nullptr && label->Text() != _text) label->SetText(_text);
    if (Graphic* placeholder = _placeholder.Get()) {
        if (placeholder->Enabled() != _text.empty()) placeholder->SetEnabled(_text.empty());
    }
}

}  // namespace UI
