#pragma once
// Chooses the locale (the stored choice, else the device's language), validates it against the configured
// locales and aliases, loads its catalog and installs it in T. The first part of the project container to
// start, so every start-up command already translates.
//
//   Initialize()                     stored "locale", else the device language's code; then loads it
//   LoadLocalizationData("kk")       alias -> "ru"; unknown -> the default locale; stored under "locale"
//   LocalizationService::LocalizationLoaded.Add(...)   raised after every load
//
// A catalog that is missing leaves the one in use (English at first); one that cannot be read is logged and
// left out the same way. Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "core/Settings/LocalizationSettings.h"
#include "platform/engine/Event.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Resources.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Lifecycle.h"

namespace Tidewell::Localization {

class LocalizationService final : public Inject::IInitializable {
public:
    static constexpr const char* PreferencesKey = "locale";

    // Raised after each catalog load; starts with one empty handler.
    static Engine::Event<> LocalizationLoaded;
    // False until the first load, then true for the rest of the run.
    static bool LocalizationIsLoaded() { return _localizationIsLoaded; }

    INJECT(LocalizationService(std::shared_ptr<LocalizationSettings> settings, Engine::Resources& resources,
                               Engine::PreferenceStore& preferences));

    void Initialize() override;
    void LoadLocalizationData(std::string locale);

    // The current locale code; empty before the first load.
    const std::string& Locale() const { return _locale; }

    // The resource of a locale's compiled catalog: "Locale/<code>/LC_MESSAGES/messages".
    static std::string CatalogResource(std::string_view code);
    // Back to the state before the first load: not loaded, the empty catalog in T (a new run; tests).
    static void ResetState();

private:
    // The code of the device's language when it names a known culture, else that of the default locale.
    std::string DeviceLocale() const;
    std::string Validate(std::string locale) const;
    void LoadCatalog(const std::string& code);

    static bool _localizationIsLoaded;

    std::shared_ptr<LocalizationSettings> _settings;
    Engine::Resources& _resources;
    Engine::PreferenceStore& _preferences;
    std::string _locale;
};

}  // namespace Tidewell::Localization
