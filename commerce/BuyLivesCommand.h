#pragma once
// Buys lives for hard currency, in fifths of a full set: LivesPrice / 5 per fifth. Nothing is charged while
// unlimited lives run or the lives are full, since nothing would be added; without the currency the bank
// sound plays and nothing changes.
#include <memory>

#include "core/Audio/IAudioPlayer.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/inject/Inject.h"

namespace Tidewell {

class BuyLivesCommand {
public:
    INJECT(BuyLivesCommand(Player& player, const ApplicationSettings& settings,
                           Inject::Optional<Audio::IAudioPlayer> audioPlayer,
                           std::shared_ptr<HardCurrencyUpdateSignal> hardCurrencyUpdateSignal,
                           std::shared_ptr<ItemBoughtSignal> itemBoughtSignal,
                           std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
                           std::shared_ptr<PlayerHealthUpdateSignal> healthUpdateSignal,
                           Tallybird::TallybirdEvents& tallybird, TWSAnalytics::TWSAnalyticsEvents& analytics))
        : _player(player), _settings(settings), _audioPlayer(std::move(audioPlayer)),
          _hardCurrencyUpdateSignal(std::move(hardCurrencyUpdateSignal)),
          _itemBoughtSignal(std::move(itemBoughtSignal)), _savePlayerProfileSignal(std::move(savePlayerProfileSignal)),
          _healthUpdateSignal(std::move(healthUpdateSignal)), _tallybird(tallybird), _analytics(analytics) {}

    void Execute(int fifths);

private:
    Player& _player;
    const ApplicationSettings& _settings;
    Inject::Optional<Audio::IAudioPlayer> _audioPlayer;
    std::shared_ptr<HardCurrencyUpdateSignal> _hardCurrencyUpdateSignal;
    std::shared_ptr<ItemBoughtSignal> _itemBoughtSignal;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    std::shared_ptr<PlayerHealthUpdateSignal> _healthUpdateSignal;
    Tallybird::TallybirdEvents& _tallybird;
    TWSAnalytics::TWSAnalyticsEvents& _analytics;
};

}  // namespace Tidewell
