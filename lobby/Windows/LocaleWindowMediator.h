#pragma once
// Lists the configured languages in the language window with the current one marked. A pick closes the
// window and, when it is another language, switches to it (the lobby reloads in it).
#include <memory>
#include <string>

#include "core/Localization/LocalizationService.h"
#include "core/Scenes/SceneSignals.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Views/Mediator.h"
#include "lobby/Windows/LocaleWindow.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Meta {

class LocaleWindowMediator : public Mediator<LocaleWindow, LocaleWindowMediator> {
public:
    INJECT_METHOD(Localization::LocalizationService& localizationService, const ApplicationSettings& settings,
                  std::shared_ptr<SwitchLocaleSignal> switchLocaleSignal) {
        _localizationService = &localizationService;
        _settings = &settings;
        _switchLocaleSignal = std::move(switchLocaleSignal);
    }

    void OnLocaleChanged(const std::string& code);

protected:
    void OnRegister() override;

private:
    Localization::LocalizationService* _localizationService = nullptr;
    const ApplicationSettings* _settings = nullptr;
    std::shared_ptr<SwitchLocaleSignal> _switchLocaleSignal;
};

}  // namespace Tidewell::Meta
