#pragma once
// Signals declared by the project installer. Project-wide ones have one instance for the run; per-scene
// ones are declared in the project and every scene container gets its own instance.
#include "core/Game/BoosterType.h"
#include "core/Player/PayerType.h"
#include "platform/inject/Signal.h"

#include <memory>

namespace Tidewell::Purchasing {
class StoreProduct;
}

namespace Tidewell {

namespace Purchasing {
class BaseFlyBonusView;  // commerce/Fly/BaseFlyBonusView.h
}  // namespace Purchasing

// The project signal kernel's, all project-wide.
class ApplicationStartSignal : public Inject::Signal<> {};
class ApplicationPauseSignal : public Inject::Signal<> {};
class ApplicationUnpauseSignal : public Inject::Signal<> {};
class SceneAppearSignal : public Inject::Signal<> {};

// Project-wide.
class TransitionOverlayShowSignal : public Inject::Signal<int> {};
class TransitionOverlayHideSignal : public Inject::Signal<> {};
class LoadPlayerProfileSignal : public Inject::Signal<> {};
class PlayerProfileLoadedSignal : public Inject::Signal<> {};
class PlayerProfileLoadingFailedSignal : public Inject::Signal<> {};
class SocialAPIInitializedSignal : public Inject::Signal<> {};
class SocialAPIInitializationFailedSignal : public Inject::Signal<> {};
class PlayerCheaterUpdateSignal : public Inject::Signal<bool> {};
// A purchase asked for by a buy command starts, and how it ended: the catalogue product bought, or the one
// that failed (null for an id outside the catalogue).
class StoreProductBoughtStartSignal : public Inject::Signal<> {};
class StoreProductBoughtSuccessSignal : public Inject::Signal<std::shared_ptr<Purchasing::StoreProduct>> {};
class StoreProductBoughtFailureSignal : public Inject::Signal<std::shared_ptr<Purchasing::StoreProduct>> {};
class FacebookLogingStartedSignal : public Inject::Signal<> {};
class FacebookLoggedInSignal : public Inject::Signal<> {};
class FacebookLogingFailedSignal : public Inject::Signal<> {};
class FacebookLoggedOutSignal : public Inject::Signal<> {};

// Per scene.
class HardCurrencyUpdateSignal : public Inject::Signal<int> {};
class HardCurrencyLackSignal : public Inject::Signal<> {};
// A granted reward starts to fly (the amount, for hard currency): the panel that answers starts the flight.
class HardCurrencyBonusCollectSignal : public Inject::Signal<int, Purchasing::BaseFlyBonusView*> {};
class HealthBonusCollectSignal : public Inject::Signal<Purchasing::BaseFlyBonusView*> {};
class BoosterBonusCollectSignal : public Inject::Signal<Purchasing::BaseFlyBonusView*> {};
// A booster type and its new stock.
class PlayerBoostersUpdateSignal : public Inject::Signal<Game::BoosterType, int> {};
class PlayerPayerTypeUpdateSignal : public Inject::Signal<PayerType> {};
class NetworkLackSignal : public Inject::Signal<> {};
class PlayerHealthUpdateSignal : public Inject::Signal<float> {};
// The profile's level was set outside a level's result (the developer panel).
class PlayerLevelUpdateSignal : public Inject::Signal<int> {};
class PlayerHealthLackSignal : public Inject::Signal<> {};
// The player tried to arm a booster they have none of.
class BoosterLackSignal : public Inject::Signal<Game::BoosterType> {};
class EffectsStateUpdateSignal : public Inject::Signal<bool> {};
class MusicStateUpdateSignal : public Inject::Signal<bool> {};
class RestartMusicSignal : public Inject::Signal<> {};
class ItemBoughtSignal : public Inject::Signal<> {};
// The moves-chest state changed: every chest panel refreshes.
class MovesChestUpdateSignal : public Inject::Signal<> {};
class TutorialStartedSignal : public Inject::Signal<> {};
class TutorialFinishedSignal : public Inject::Signal<> {};
class ShowSpinnerSignal : public Inject::Signal<> {};
class HideSpinnerSignal : public Inject::Signal<> {};

}  // namespace Tidewell
