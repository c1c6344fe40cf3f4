/*
 * Reads the last playable level in a routine started at registration, while the press handler
 * ignores presses until that routine has set _maxLevelLoaded. Presses and bonus flights meet in
 * the shared view state: a flight calls Animate when it starts and Release when it completes, and
 * a press is ignored while the state reports an animation.
 */
#include "lobby/Map/PlayButtonViewMediator.h"

#include <exception>
#include <string>

#include "commerce/Fly/FlyObjectView.h"
#include "core/Localization/T.h"
#include "core/Windows/AlertWindow.h"
#include "core/Windows/AlertWindowOptions.h"
#include "core/Windows/WindowType.h"
#include "platform/engine/Log.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<PlayButtonViewMediator> registration;

// The map shows whole locations of this many levels each.
constexpr int MapLocationLevels = 15;
}  // namespace

void PlayButtonViewMediator::OnRegister() {
    _connections.Add(_boosterBonusCollectSignal->Subscribe(
        [this](Purchasing::BaseFlyBonusView* view) { OnBoosterBonusCollect(view); }));
    _connections.Add(View->PlayButtonClicked.Add([this] { OnPlayButtonClicked(); }));
    StartRoutine(GetMaxLevel());
}

Engine::Routine PlayButtonViewMediator::GetMaxLevel() {
    std::shared_ptr<const Game::LevelsManifest> manifest;
    // The exception stops here so that the routine still reaches the fallback and sets
    // _maxLevelLoaded; otherwise one failed read would leave the button ignoring presses.
    try {
        auto read = _levelDataManager->LoadManifestCachedAsync(_player->Chain(), Game::LevelDataSource::Any);
        manifest = co_await read;
    } catch (const std::exception& e) {
        Engine::Log::Warning("The play button could not read the levels manifest: {0}", std::string(e.what()));
    }
    const int firstLocationLevels = _metaGame->Locations.empty() ? 0 : _metaGame->Locations.front().LevelsCount;
    if (manifest && firstLocationLevels > 0) {
        // Integer division counts whole locations only: a manifest maximum of 47 with 15 levels in
        // the first location gives 3, and 3 * 15 = 45. The test above keeps the divisor over 0.
        _maxLevel = manifest->MaxLevel / firstLocationLevels * MapLocationLevels;
    } else {
        _maxLevel = _metaGame->MaxLevel;
    }
    _maxLevelLoaded = true;
}

void PlayButtonViewMediator::OnPlayButtonClicked() {
    if (_viewState->AnimatedNow() || _metaGame->CurrentScreen != MovePanelScreen::RegionMap) return;
    if (!_maxLevelLoaded) return;
    // A player exactly on _maxLevel can still play it; only a higher level gets the message.
    if (_player->Level > _maxLevel) {
        auto options = std::make_shared<AlertWindowOptions>();
        options->Message = Localization::T::GetString("New levels\ncoming soon!");
        _pushWindowSignal->Fire(WindowType<AlertWindow>(), options);
        return;
    }
    Game::PrefetchOptions options;
    options.Id = _player->Level;
    options.Cohort = _player->Cohort;
    options.Type = Game::LevelType::MainChain;
    _prefetchLevelDataSignal->Fire(options);
}

void PlayButtonViewMediator::OnBoosterBonusCollect(Purchasing::BaseFlyBonusView* view) {
    if (view == nullptr) return;
    // Marks the state busy before the flight starts; the completion callback below is what
    // releases it.
    _viewState->Animate();
    if (auto* flight = dynamic_cast<Purchasing::FlyObjectView*>(view)) {
        // The flight may pop after the button is gone, so the listener holds a checked reference,
        // not a bare pointer.
        Engine::Ref<PlayButtonView> button(*View);
        _connections.Add(flight->OnAnimationCollect.Add([button] {
            if (button) button->PlayAccureAnimation();
        }));
    }
    // The callback owns a share of the view state and does not capture this, so Release works even
    // if the mediator has gone before the flight lands.
    View->CollectBonus(*view, [state = _viewState] { state->Release(); });
}

}  // namespace Tidewell::Meta
