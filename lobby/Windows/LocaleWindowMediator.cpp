#include "lobby/Windows/LocaleWindowMediator.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<LocaleWindowMediator> registration;
}  // namespace

void LocaleWindowMediator::OnRegister() {
    View->InitializeByMediator(_localizationService->Locale(), _settings->Localization.Locales);
    _connections.Add(View->LocaleChanged.Add([this](const std::string& code) { OnLocaleChanged(code); }));
}

void LocaleWindowMediator::OnLocaleChanged(const std::string& code) {
    // Taken before the close: the pick's entry and this mediator may go with the window.
    const std::string chosen = code;
    const bool switchLocale = chosen != _localizationService->Locale();
    auto switchLocaleSignal = _switchLocaleSignal;
    View->Close();
    if (switchLocale) switchLocaleSignal->Fire(chosen);
}

}  // namespace Tidewell::Meta
