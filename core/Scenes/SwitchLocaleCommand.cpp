/*
 * Loads the catalog before firing the reload request, because the rebuilt scene takes its texts
 * from it.
 */
#include "core/Scenes/SwitchLocaleCommand.h"

#include "platform/engine/Scene.h"

namespace Tidewell {

void SwitchLocaleCommand::Execute(const std::string& localeCode) {
    _localizationService.LoadLocalizationData(localeCode);
    _reloadSceneSignal->Fire();
}

}  // namespace Tidewell
