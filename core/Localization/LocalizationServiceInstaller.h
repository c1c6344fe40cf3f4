#pragma once
#include <memory>

#include "core/Settings/LocalizationSettings.h"
#include "platform/inject/Container.h"

namespace Tidewell::Localization {

// LocalizationService under its interfaces and itself, first to start (order -100); the settings are for it
// alone.
struct LocalizationServiceInstaller {
    static constexpr int StartOrder = -100;
    static void Install(Inject::Container& container, std::shared_ptr<LocalizationSettings> settings);
};

}  // namespace Tidewell::Localization
