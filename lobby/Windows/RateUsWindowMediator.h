#pragma once
// Opening the rate-us window records the level it was asked at (and saves), so it is not asked twice at
// one level. Rate opens the store page and stops further requests (saved); dislike stops them only when
// the level's remainder of the cadence equals RateUsShowTimes (saved with the next save). Both close it.
#include <memory>

#include "core/Platform/LinkOpener.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Views/Mediator.h"
#include "lobby/Windows/RateUsWindow.h"
#include "platform/engine/Device.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Meta {

class RateUsWindowMediator : public Mediator<RateUsWindow, RateUsWindowMediator> {
public:
    // The device names the application whose store page opens.
    INJECT_METHOD(Player& player, const ApplicationSettings& settings,
                  std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal, LinkOpener& linkOpener,
                  const Engine::Device& device) {
        _player = &player;
        _settings = &settings;
        _savePlayerProfileSignal = std::move(savePlayerProfileSignal);
        _linkOpener = &linkOpener;
        _device = &device;
    }

    void OnRateButtonClicked();
    void OnDislikeButtonClicked();

protected:
    void OnRegister() override;

private:
    Player* _player = nullptr;
    const ApplicationSettings* _settings = nullptr;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    LinkOpener* _linkOpener = nullptr;
    const Engine::Device* _device = nullptr;
};

}  // namespace Tidewell::Meta
