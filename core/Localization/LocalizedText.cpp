#include "core/Localization/LocalizedText.h"

#include <utility>

#include "core/Localization/LocalizationService.h"
#include "core/Localization/T.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"

namespace Tidewell::Localization {

LocalizedText::LocalizedText(std::string localizedText) : _localizedText(std::move(localizedText)) {}

ITextLabel* LocalizedText::Label() const { return GetComponent<ITextLabel>(); }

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
    std::weak_ptr<int> alive = _alive;
    _loaded = LocalizationService::LocalizationLoaded.Add([this, alive] {
        if (!alive.expired()) Translate();
    });
}

void LocalizedText::Translate() {
    _loaded.Remove();
    ITextLabel* label = Label();
    if (label == nullptr) {
        Engine::Log::Warning("LocalizedText on {0} has no text label", GetNode().Path());
        return;
    }
    label->SetText(T::GetString(_localizedText));
}

void LocalizedText::OnDestroy() { _loaded.Remove(); }

}  // namespace Tidewell::Localization
