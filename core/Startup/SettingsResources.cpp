/*
 * Turns settings resources into bound objects at start-up. Load checks the size, reads the text
 * and parses it into a new object, and reports a failure at these steps as a SettingsResourceError
 * that carries the resource path. Install runs Load type by type; the application settings come
 * first because they are checked and then receive the game and meta-game settings. Nothing here
 * catches the exception, so the first failure leaves the later resources unread, with the earlier
 * bindings already made.
 */
#include "core/Startup/SettingsResources.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "commerce/Offers/OffersManager.h"
#include "commerce/Offers/OffersManagerSettings.h"
#include "commerce/PurchaseManager.h"
#include "commerce/PurchaseManagerSettings.h"
#include "core/Audio/SoundsSetting.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Settings/GameSettings.h"
#include "core/Settings/MetaGameSettings.h"
#include "core/Settings/OnlineSettings.h"
#include "core/Settings/SettingsCheck.h"
#include "core/Settings/SettingsReader.h"
#include "events/CascadingAwardEventSettings.h"
#include "events/LuckyCameraEventSettings.h"
#include "events/PiggyBankEventSettings.h"
#include "events/RaceEventSettings.h"
#include "events/SaleChainEventSettings.h"
#include "events/ScoreTournamentEventSettings.h"
#include "events/StarTournamentEventSettings.h"
#include "online/AnalyticsSettings.h"

namespace Tidewell {

template <class Settings>
std::shared_ptr<Settings> SettingsResources::Load(const Engine::Resources& resources) {
    const std::string path = Settings::ResourceName;
    // Builds the exception but does not throw it; the callers do, so each exit stays visible as a
    // throw.
    auto fail = [&](const std::string& why) {
        return SettingsResourceError("Unable to load settings resource " + path + ": " + why);
    };
    // Too large a file is refused before it is read into memory.
    if (auto file = resources.Find(path)) {
        // With an error_code, file_size reports failure instead of throwing. A size that cannot be
        // read skips the limit, and LoadText below decides whether the resource is usable.
        std::error_code error;
        const auto size = std::filesystem::file_size(file.Value(), error);
        if (!error && size > MaxSettingsSize)
            throw fail(std::to_string(size) + " bytes, more than the " + std::to_string(MaxSettingsSize) +
                       " a settings resource may hold");
    }
    // Also reached when Find has no file for the path, so a missing resource is reported with
    // LoadText's own error.
    auto text = resources.LoadText(path);
    if (!text) throw fail(text.Error());
    auto settings = std::make_shared<Settings>();
    if (auto result = ReadSettings(text.Value(), *settings); !result) throw fail(result.Error());
    return settings;
}

namespace {

// Hands back the pointer it bound, so Install can go on working with the settings it has just
// registered.
template <class Settings>
std::shared_ptr<Settings> LoadAndBind(Inject::Container& container, const Engine::Resources& resources) {
    auto settings = SettingsResources::Load<Settings>(resources);
    container.BindInstance(settings);
    return settings;
}

}  // namespace

std::shared_ptr<ApplicationSettings> SettingsResources::Install(Inject::Container& container,
                                                                const Engine::Resources& resources) {
    auto application = LoadAndBind<ApplicationSettings>(container, resources);
    // Checked before the other resources are read, so the check sees Game and MetaGame as they
    // stand before the assignments below.
    if (auto checked = SettingsCheck::Check(*application); !checked)
        throw SettingsResourceError(std::string("Unable to load settings resource ") +
                                    ApplicationSettings::ResourceName + ": " + checked.Error());
    LoadAndBind<Audio::SoundsSetting>(container, resources);
    // Bound under its own type and also assigned into the application settings, which therefore
    // hold the values as loaded here.
    application->Game = *LoadAndBind<Game::GameSettings>(container, resources);
    application->MetaGame = *LoadAndBind<Meta::MetaGameSettings>(container, resources);
    // Calls Load directly because the binding has to be narrowed to one consumer, and LoadAndBind
    // does not return what BindInstance gives back.
    container.BindInstance(Load<Purchasing::PurchaseManagerSettings>(resources))
        .WhenInjectedInto<Purchasing::PurchaseManager>();
    container.BindInstance(Load<Offers::OffersManagerSettings>(resources)).WhenInjectedInto<Offers::OffersManager>();
    LoadAndBind<Events::PiggyBankEventSettings>(container, resources);
    LoadAndBind<Events::SaleChainEventSettings>(container, resources);
    LoadAndBind<Events::StarTournamentEventSettings>(container, resources);
    LoadAndBind<Events::ScoreTournamentEventSettings>(container, resources);
    LoadAndBind<Events::CascadingAwardEventSettings>(container, resources);
    LoadAndBind<Events::LuckyCameraEventSettings>(container, resources);
    LoadAndBind<Events::RaceEventSettings>(container, resources);
    // The addresses and keys of the outside services.
    LoadAndBind<OnlineSettings>(container, resources);
    LoadAndBind<AnalyticsSettings>(container, resources);
    return application;
}

}  // namespace Tidewell
