#pragma once
// Loads another locale's catalog, then reloads the scene so its texts are built anew.
#include <memory>
#include <string>

#include "core/Localization/LocalizationService.h"
#include "core/Scenes/SceneSignals.h"
#include "platform/inject/Inject.h"

namespace Tidewell {

class SwitchLocaleCommand {
public:
    INJECT(SwitchLocaleCommand(Localization::LocalizationService& localizationService,
                               std::shared_ptr<ReloadSceneSignal> reloadSceneSignal))
        : _localizationService(localizationService), _reloadSceneSignal(std::move(reloadSceneSignal)) {}

    void Execute(const std::string& localeCode);

private:
    Localization::LocalizationService& _localizationService;
    std::shared_ptr<ReloadSceneSignal> _reloadSceneSignal;
};

}  // namespace Tidewell
