/*
 * Picks a locale, loads its catalog and tells listeners. Initialize hands the stored or
 * device-derived code to LoadLocalizationData, which validates and stores it, loads the catalog
 * into T, sets the loaded flag and raises the event. The flag, the event and T's catalog are
 * static, while the current locale belongs to the instance.
 */
#include "core/Localization/LocalizationService.h"

#include <utility>

#include "core/Localization/Culture.h"
#include "core/Localization/T.h"
#include "platform/engine/Log.h"
#include "platform/i18n/Catalog.h"

namespace Tidewell::Localization {

Engine::Event<> LocalizationService::LocalizationLoaded;
bool LocalizationService::_localizationIsLoaded = false;

namespace {
// Defined after the event, so it is made after it and ends before it.
const Engine::Connection EmptyLoadedHandler = LocalizationService::LocalizationLoaded.Add([] {});
}  // namespace

LocalizationService::LocalizationService(std::shared_ptr<LocalizationSettings> settings, Engine::Resources& resources,
                                         Engine::PreferenceStore& preferences)
    : _settings(std::move(settings)), _resources(resources), _preferences(preferences) {}

// The fallback is an argument, so the device's language is looked up even when a stored code wins.
void LocalizationService::Initialize() { LoadLocalizationData(_preferences.GetString(PreferencesKey, DeviceLocale())); }

std::string LocalizationService::DeviceLocale() const {
    // An unlisted device language arrives as "Unknown" and gives null here, which leads to the
    // default locale.
    if (const Culture* culture = Culture::FindByEnglishName(Culture::SystemLanguageName()))
        return std::string(culture->TwoLetterCode);
    return Culture::TwoLetterCodeOf(_settings->DefaultLocale);
}

std::string LocalizationService::Validate(std::string locale) const {
    Engine::Log::Info("Validate locale code {0}", locale);
    // The break allows one alias step: with kk -> ru followed by ru -> en, "kk" ends as "ru", not
    // "en".
    for (const auto& alias : _settings->LocaleAliases) {
        if (alias.Code == locale) {
            locale = alias.TargetCode;
            Engine::Log::Info("Locale code switched by alias to {0}", locale);
            break;
        }
    }
    // An alias target is checked as well, so an alias to a locale that is not configured ends at
    // the default.
    bool configured = false;
    for (const auto& known : _settings->Locales) configured = configured || known.Code == locale;
    if (!configured) {
        locale = _settings->DefaultLocale;
        Engine::Log::Info("Locale code reset to default");
    }
    return locale;
}

void LocalizationService::LoadLocalizationData(std::string locale) {
    // The validated code is what gets stored, so a stored code that is no longer configured is
    // replaced on the next start.
    _locale = Validate(std::move(locale));
    // A failed write is logged by the store; the choice holds for this run all the same.
    (void)_preferences.SetString(PreferencesKey, _locale);
    LoadCatalog(_locale);
    // Set before the raise, so handlers that ask already see true. Both steps follow a failed
    // catalog load too, and waiting labels then translate with whatever T holds.
    _localizationIsLoaded = true;
    LocalizationLoaded.Raise();
}

void LocalizationService::LoadCatalog(const std::string& code) {
    // Only a validated code reaches the path, so no stored text can point it elsewhere.
    const std::string resource = CatalogResource(code);
    auto bytes = _resources.LoadBytes(resource);
    if (!bytes) {
        Engine::Log::Warning("Unable to load catalog {0}: {1}", resource, bytes.Error());
        return;
    }
    auto catalog = I18n::Catalog::Read(bytes.Value());
    if (!catalog) {
        Engine::Log::Error("Unable to load catalog {0}: {1}", resource, catalog.Error());
        return;
    }
    T::Initialize(std::move(catalog).Value());
}

std::string LocalizationService::CatalogResource(std::string_view code) {
    return "Locale/" + std::string(code) + "/LC_MESSAGES/messages";
}

// Handlers of LocalizationLoaded stay connected, and an instance's Locale() keeps its value.
void LocalizationService::ResetState() {
    _localizationIsLoaded = false;
    T::Initialize(I18n::Catalog{});
}

}  // namespace Tidewell::Localization
