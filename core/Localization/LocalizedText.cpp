/*
 * Replaces a label's text with its translation. Awake and Start fill an empty key from the label,
 * then Start either translates at once or waits for the load event. Label() hides which of two
 * label kinds the node carries.
 */
#include "core/Localization/LocalizedText.h"

#include "platform/ui/Label.h"

#include <utility>

#include "core/Localization/LocalizationService.h"
#include "core/Localization/T.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"

namespace Tidewell::Localization {

LocalizedText::LocalizedText(std::string localizedText) : _localizedText(std::move(localizedText)) {}

namespace {

// The interface toolkit's label, seen as a text label.
class UiLabelText final : public ITextLabel {
public:
    // Keeps a reference without owning it, so the adapter must not be used once the label is gone.
    explicit UiLabelText(UI::Label& label) : _label(label) {}
    std::string GetText() const override { return _label.Text(); }
    void SetText(std::string text) override { _label.SetText(std::move(text)); }

private:
    UI::Label& _label;
};

}  // namespace

ITextLabel* LocalizedText::Label() const {
    // A component that is itself an ITextLabel wins; otherwise the toolkit's label is wrapped once
    // and this component owns the wrapper.
    if (auto* label = GetComponent<ITextLabel>()) return label;
    auto* uiLabel = GetComponent<UI::Label>();
    if (uiLabel == nullptr) return nullptr;
    if (!_uiLabel) _uiLabel = std::make_unique<UiLabelText>(*uiLabel);
    return _uiLabel.get();
}

void LocalizedText::TakeKeyFromLabel() {
    if (!_localizedText.empty()) return;
    if (ITextLabel* label = Label()) _localizedText = label->GetText();
}

void LocalizedText::Awake() { TakeKeyFromLabel(); }

void LocalizedText::Start() {
    TakeKeyFromLabel();  // the label may have been added after this component
    if (LocalizationService::LocalizationIsLoaded()) {
        Translate();
        return;
    }
    // The handler holds a plain this, so it checks the weak copy, which expires with the
    // component, before using it.
    std::weak_ptr<int> alive = _alive;
    _loaded = LocalizationService::LocalizationLoaded.Add([this, alive] {
        if (!alive.expired()) Translate();
    });
}

void LocalizedText::Translate() {
    // Disconnecting first makes the wait one-shot: later loads do not translate this label again.
    _loaded.Disconnect();
    ITextLabel* label = Label();
    if (label == nullptr) {
        Engine::Log::Warning("LocalizedText on {0} has no text label", GetNode().Path());
        return;
    }
    label->SetText(T::GetString(_localizedText));
}

void LocalizedText::OnDestroy() { _loaded.Disconnect(); }

}  // namespace Tidewell::Localization
