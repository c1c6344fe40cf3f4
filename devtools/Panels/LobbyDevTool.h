#pragma once
// The lobby's developer panel: the common tabs, plus "Мета" (reloads of the lobby, test equipment, books,
// loading-screen variant, payer type, offer, rate-us, welcome-back and daily-bonus data) and "Окна", which opens
// windows with test data (the daily-bonus and welcome-back windows open from here only).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "commerce/Offers/OfferSignals.h"
#include "core/Meta/MetaGame.h"
#include "core/Offers/IOffersManager.h"
#include "core/Windows/WindowSignals.h"
#include "devtools/Panels/DevTool.h"

namespace Tidewell::DevTools {

class LobbyDevTool : public DevTool, public Inject::Injectable<LobbyDevTool> {
public:
    INJECT_METHOD(std::shared_ptr<DevToolServices> services, std::shared_ptr<Offers::IOffersManager> offersManager,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal, std::shared_ptr<Meta::MetaGame> metaGame,
                  std::shared_ptr<Offers::OfferUpdateSignal> offerUpdateSignal) {
        UseServices(*services);
        _offersManager = std::move(offersManager);
        _pushWindowSignal = std::move(pushWindowSignal);
        _metaGame = std::move(metaGame);
        _offerUpdateSignal = std::move(offerUpdateSignal);
    }

    void LoadDefaultValues() override;

    std::int64_t GetWelcomeBackBonusTime();
    void SetWelcomeBackBonusTime();
    void ResetBooks();
    void SetPlayerPayerType(int index);
    void SetDailyBonusPoints(int points);
    void SetPlayerOffer(int value);
    void SetPlayerOfferTime(int value);
    void SetPlayerOfferTimeout(int value);
    void SetPlayerInventory();
    std::string GetShowingOffers() const;
    void LoadLobbySceneWithStars();
    void LoadLobbySceneWithPuzzleElements();
    std::string GetStringDailyBonusUsesBags() const;
    void SetDailyBonusBag();
    // The levels left before the rate-us window shows again.
    int RateUsCountdown() const;

    // The window buttons' actions, by their row of the "Окна" tab (0 the offer, 12 the social login failure);
    // false for a window not built yet.
    bool OpenWindow(int row);
    static const std::vector<const char*>& WindowButtons();

    int _dailyBonusCurrentDay = 0;
    int _dailyBonusPoints = 0;
    int _lastGameTime = 0;
    long long _welcomeBackBonusTime = 0;
    int _playerPayerTypeIndex = 0;
    int _playerOffer = 0;
    int _playerOfferTime = 0;
    int _playerOfferTimeout = 0;
    int _dailyBonusCurrentBag = 0;
    int _activeTransitionScreen = 0;

protected:
    void RenderLobbyPrefs() override;
    void RenderWindowsPrefs() override;

private:
    std::shared_ptr<Offers::IOffersManager> _offersManager;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<Meta::MetaGame> _metaGame;
    std::shared_ptr<Offers::OfferUpdateSignal> _offerUpdateSignal;
};

}  // namespace Tidewell::DevTools
