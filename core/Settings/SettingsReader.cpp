#include "core/Settings/SettingsReader.h"

#include "board/GameSettings.h"
#include "commerce/OffersManagerSettings.h"
#include "commerce/PurchaseManagerSettings.h"
#include "core/Audio/SoundsSetting.h"
#include "core/Settings/ApplicationSettings.h"
#include "events/CascadingAwardEventSettings.h"
#include "events/LuckyCameraEventSettings.h"
#include "events/PiggyBankEventSettings.h"
#include "events/RaceEventSettings.h"
#include "events/SaleChainEventSettings.h"
#include "events/ScoreTournamentEventSettings.h"
#include "events/StarTournamentEventSettings.h"
#include "lobby/MetaGameSettings.h"
#include "platform/json/Json.h"

namespace Tidewell {
namespace {

template <class Settings>
Json::Result Read(std::string_view text, Settings& settings) {
    return Json::Read(text, settings, Json::Naming::Exact);
}

}  // namespace

Json::Result ReadSettings(std::string_view text, ApplicationSettings& settings) { return Read(text, settings); }
Json::Result ReadSettings(std::string_view text, Audio::SoundsSetting& settings) { return Read(text, settings); }
Json::Result ReadSettings(std::string_view text, Game::GameSettings& settings) { return Read(text, settings); }
Json::Result ReadSettings(std::string_view text, Meta::MetaGameSettings& settings) { return Read(text, settings); }
Json::Result ReadSettings(std::string_view text, Purchasing::PurchaseManagerSettings& settings) {
    return Read(text, settings);
}
Json::Result ReadSettings(std::string_view text, Offers::OffersManagerSettings& settings) { return Read(text, settings); }
Json::Result ReadSettings(std::string_view text, Events::PiggyBankEventSettings& settings) { return Read(text, settings); }
Json::Result ReadSettings(std::string_view text, Events::SaleChainEventSettings& settings) { return Read(text, settings); }
Json::Result ReadSettings(std::string_view text, Events::StarTournamentEventSettings& settings) {
    return Read(text, settings);
}
Json::Result ReadSettings(std::string_view text, Events::ScoreTournamentEventSettings& settings) {
    return Read(text, settings);
}
Json::Result ReadSettings(std::string_view text, Events::CascadingAwardEventSettings& settings) {
    return Read(text, settings);
}
Json::Result ReadSettings(std::string_view text, Events::LuckyCameraEventSettings& settings) {
    return Read(text, settings);
}
Json::Result ReadSettings(std::string_view text, Events::RaceEventSettings& settings) { return Read(text, settings); }

}  // namespace Tidewell
