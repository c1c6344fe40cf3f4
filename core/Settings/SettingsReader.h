#pragma once
// Reading a settings resource ("Config/Application", "Config/Game", ...) into its settings object.
// Keys are the field names exactly as declared (case-sensitive); a missing key keeps the field's
// initial value; unknown keys are ignored. The result names the line and column of malformed text or
// the path of a value of the wrong type; the caller logs it with the resource's name.
// A text larger than MaxSettingsSize is refused unread, and so is an object that holds none of the record's
// keys (an empty object, the wrong file, keys in the wrong case).
// The reading code lives in one source file, so callers compile without the JSON templates.
#include "platform/json/Result.h"

#include <cstddef>
#include <string_view>

namespace Tidewell {
struct ApplicationSettings;
}
namespace Tidewell::Audio {
struct SoundsSetting;
}
namespace Tidewell::Game {
struct GameSettings;
}
namespace Tidewell::Meta {
struct MetaGameSettings;
}
namespace Tidewell::Purchasing {
struct PurchaseManagerSettings;
}
namespace Tidewell::Offers {
struct OffersManagerSettings;
}
namespace Tidewell::Events {
struct PiggyBankEventSettings;
struct SaleChainEventSettings;
struct StarTournamentEventSettings;
struct ScoreTournamentEventSettings;
struct CascadingAwardEventSettings;
struct LuckyCameraEventSettings;
struct RaceEventSettings;
}  // namespace Tidewell::Events

namespace Tidewell {

// The shipped resources are a few kilobytes; a megabyte is a broken or hostile file.
constexpr std::size_t MaxSettingsSize = 1 << 20;

[[nodiscard]] Json::Result ReadSettings(std::string_view text, ApplicationSettings& settings);
[[nodiscard]] Json::Result ReadSettings(std::string_view text, Audio::SoundsSetting& settings);
[[nodiscard]] Json::Result ReadSettings(std::string_view text, Game::GameSettings& settings);
[[nodiscard]] Json::Result ReadSettings(std::string_view text, Meta::MetaGameSettings& settings);
[[nodiscard]] Json::Result ReadSettings(std::string_view text, Purchasing::PurchaseManagerSettings& settings);
[[nodiscard]] Json::Result ReadSettings(std::string_view text, Offers::OffersManagerSettings& settings);
[[nodiscard]] Json::Result ReadSettings(std::string_view text, Events::PiggyBankEventSettings& settings);
[[nodiscard]] Json::Result ReadSettings(std::string_view text, Events::SaleChainEventSettings& settings);
[[nodiscard]] Json::Result ReadSettings(std::string_view text, Events::StarTournamentEventSettings& settings);
[[nodiscard]] Json::Result ReadSettings(std::string_view text, Events::ScoreTournamentEventSettings& settings);
[[nodiscard]] Json::Result ReadSettings(std::string_view text, Events::CascadingAwardEventSettings& settings);
[[nodiscard]] Json::Result ReadSettings(std::string_view text, Events::LuckyCameraEventSettings& settings);
[[nodiscard]] Json::Result ReadSettings(std::string_view text, Events::RaceEventSettings& settings);

}  // namespace Tidewell
