#include "tutorials/Overlay/GameTutorialViewMediator.h"

#include <array>

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Tutorials {

namespace {
const UI::ComponentRegistration<GameTutorialViewMediator> registration;

std::array<GameTutorialSlot, 2>& Slots() {
    static std::array<GameTutorialSlot, 2> slots;
    return slots;
}
}  // namespace

const GameTutorialSlot& GameTutorialViewMediator::Slot(GameTutorialMoment moment) {
    return Slots().at(static_cast<std::size_t>(moment));
}

void GameTutorialViewMediator::Register(GameTutorialMoment moment, GameTutorialSlot slot) {
    Slots().at(static_cast<std::size_t>(moment)) = std::move(slot);
}

void GameTutorialViewMediator::OnRegister() {
    _connections.Add(_sceneAppearSignal->Subscribe([this] { OnSceneAppear(); }, SceneAppearPriority));
    _connections.Add(
        _waveStartedSignal->Subscribe([this](const Game::WaweOptions& options) { OnWaveStarted(options); }));
    View->Initialize();
}

void GameTutorialViewMediator::OnRemove() { Base::OnRemove(); }

void GameTutorialViewMediator::OnSceneAppear() {
    if (TutorialInProgress) return;
    TryStart(GameTutorialMoment::SceneAppear, 0);
}

// Does not look at the in-progress flag.
void GameTutorialViewMediator::OnWaveStarted(const Game::WaweOptions& options) {
    TryStart(GameTutorialMoment::WaveStarted, options.WaweNumber);
}

void GameTutorialViewMediator::TryStart(GameTutorialMoment moment, int waveNumber) {
    const GameTutorialSlot& slot = Slot(moment);
    if (!slot.ShouldBeShown || !slot.Make) return;
    if (!slot.ShouldBeShown(waveNumber, *_game, *_player)) return;
    ApplyTutorial(slot.Make(GameTutorialServices{_player, _setPauseStateSignal, _game}));
}

}  // namespace Tidewell::Tutorials
