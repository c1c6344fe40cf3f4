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
#include "online/AnalyticsSettings.h"
#include "online/OnlineSettings.h"
#include "platform/json/Json.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace Tidewell {
namespace {

// Collects the keys a settings record reads.
struct KeyNames {
    std::vector<std::string_view> names;
    template <class Member>
    void operator()(std::string_view name, Member&) {
        names.push_back(name);
    }
};

template <class Settings>
Json::Result Read(std::string_view text, Settings& settings) {
    if (text.size() > MaxSettingsSize)
        return Json::Result::Failure(
            fmt::format("{} bytes, more than the {} a settings resource may hold", text.size(), MaxSettingsSize));
    if (auto result = Json::Read(text, settings, Json::Naming::Exact); !result) return result;
    // A resource that sets nothing is the wrong file or a misspelt one, never what was meant.
    Json::Value document;
    (void)Json::Read(text, document);
    if (document.IsObject()) {
        KeyNames known;
        settings.Fields(known);
        for (std::string_view name : known.names)
            if (document.Find(name) != nullptr) return {};
        constexpr std::size_t shown = 4;  // enough to recognise the record
        const auto end = known.names.begin() + static_cast<std::ptrdiff_t>(std::min(shown, known.names.size()));
        return Json::Result::Failure(fmt::format("none of its keys is a setting it knows ({}{})",
                                                 fmt::join(known.names.begin(), end, ", "),
                                                 known.names.size() > shown ? ", ..." : ""));
    }
    return {};
}

}  // namespace

Json::Result ReadSettings(std::string_view text, ApplicationSettings& settings) { return Read(text, settings); }
Json::Result ReadSettings(std::string_view text, Audio::SoundsSetting& settings) { return Read(text, settings); }
Json::Result ReadSettings(std::string_view text, Game::GameSettings& settings) { return Read(text, settings); }
Json::Result ReadSettings(std::string_view text, Meta::MetaGameSettings& settings) { return Read(text, settings); }
Json::Result ReadSettings(std::string_view text, Purchasing::PurchaseManagerSettings& settings) {
    return Read(text, settings);
}
Json::Result ReadSettings(std::string_view text, Offers::OffersManagerSettings& settings) {
    return Read(text, settings);
}
Json::Result ReadSettings(std::string_view text, Events::PiggyBankEventSettings& settings) {
    return Read(text, settings);
}
Json::Result ReadSettings(std::string_view text, Events::SaleChainEventSettings& settings) {
    return Read(text, settings);
}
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
Json::Result ReadSettings(std::string_view text, OnlineSettings& settings) { return Read(text, settings); }
Json::Result ReadSettings(std::string_view text, AnalyticsSettings& settings) { return Read(text, settings); }

}  // namespace Tidewell
