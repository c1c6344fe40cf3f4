#pragma once
// A line of text typed by the player. Pressing it selects it and starts editing; while editing,
// text typed on the keyboard (the input's TextTyped) is appended up to the character limit (in
// characters, 0 for none), Backspace removes the last character, Return ends the edit. Pressing
// elsewhere ends it too. The text shows in its text label; the placeholder graphic shows while the
// text is empty.
// Settings (layout data): the selectable's, text, characterLimit, textComponent, placeholder (paths).
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/Selectable.h"

#include <string>

namespace UI {

class InputField : public Selectable, public IPointerClickHandler {
public:
    const std::string& Text() const { return _text; }
    // Cut to the character limit; raises OnValueChanged when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    Listeners<const std::string&>& OnValueChanged() { return _onValueChanged; }
    // Raised with the text when an edit ends.
    Listeners<const std::string&>& OnEndEdit() { return _onEndEdit; }

    Label* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Label* label) { _textComponent.Set(label); }
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* graphic) { _placeholder.Set(graphic); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

    // The number of characters (UTF-8 code points) in a text.
    static int CharacterCount(const std::string& text);

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("text", _text);
        v("characterLimit", _characterLimit);
        v("textComponent", _textComponent);
        v("placeholder", _placeholder);
    }

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    void ShowText();

    std::string _text;
    int _characterLimit = 0;
    ComponentRef<Label> _textComponent;
    ComponentRef<Graphic> _placeholder;
    bool _focused = false;
    Listeners<const std::string&> _onValueChanged;
    Listeners<const std::string&> _onEndEdit;
};

}  // namespace UI
