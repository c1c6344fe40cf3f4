/*
 * Binds the localisation service into a container with its start order, and the settings on a
 * condition that gives them to that service alone.
 */
#include "core/Localization/LocalizationServiceInstaller.h"

#include <utility>

#include "core/Localization/LocalizationService.h"

namespace Tidewell::Localization {

void LocalizationServiceInstaller::Install(Inject::Container& container,
                                           std::shared_ptr<LocalizationSettings> settings) {
    container.BindInterfacesAndSelfTo<LocalizationService>().WithStartOrder(StartOrder);
    container.BindInstance(std::move(settings)).WhenInjectedInto<LocalizationService>();
}

}  // namespace Tidewell::Localization
