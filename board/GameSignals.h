#pragma once
// The game scene's own signals: each is declared by the game installer, so every game scene container has
// its own instance and it ends with the scene. The board's step signals, which carry board pieces, are in
// board/BoardSignals.h.
#include <functional>
#include <memory>

#include "board/BotMode.h"
#include "board/StartGameOptions.h"
#include "board/WaweOptions.h"
#include "core/Game/BoosterType.h"
#include "core/Levels/Level.h"
#include "core/Levels/PrefetchOptions.h"
#include "core/Scenes/LobbySceneOptions.h"
#include "core/Windows/WindowSignals.h"  // SetPauseStateSignal: windows opened WithPause fire it
#include "platform/inject/Signal.h"
#include "platform/render/Vector2.h"

namespace Tidewell::Game {

// A level's life.
class InitGameSignal : public Inject::Signal<> {};
class GameInitedSignal : public Inject::Signal<> {};  // fired after the set-up, heard by nobody
class StartGameSignal : public Inject::Signal<> {};   // half a second of game time after the scene appears
class GamePreparedSignal : public Inject::Signal<> {};
class GameStartedSignal : public Inject::Signal<> {};
class RequestGameIterationSignal : public Inject::Signal<> {};
class MainIterationSignal : public Inject::Signal<> {};
class CheckForMovesSignal : public Inject::Signal<> {};
class UpdateNextMoveSignal : public Inject::Signal<> {};
class WaweStartedSignal : public Inject::Signal<WaweOptions> {};  // fired by the battle as each wave starts
// A move starts, from this point of the board in the world: the moves panel flies its move bubble from it.
class MoveMadeStartSignal : public Inject::Signal<Render::Vector2> {};

// The start-of-level show.
class ShowFieldSignal : public Inject::Signal<> {};
class ShowElementsSignal : public Inject::Signal<> {};
class ShowDecoratorsSignal : public Inject::Signal<> {};
class ShowHintsSignal : public Inject::Signal<> {};
class FieldShownSignal : public Inject::Signal<> {};
class ElementsShownSignal : public Inject::Signal<> {};
class DecoratorsShownSignal : public Inject::Signal<> {};
class HintsShownSignal : public Inject::Signal<> {};
class ShowStartGamePlateSignal : public Inject::Signal<> {};
class StartGamePlateShownSignal : public Inject::Signal<> {};

// The result: reported once per level; the recorded result then fires the completed or lose signal.
class CompleteLevelSignal : public Inject::Signal<> {};
class LoseLevelSignal : public Inject::Signal<> {};
class LevelCompletedSignal : public Inject::Signal<> {};
class LevelLoseSignal : public Inject::Signal<> {};
class LevelLoseConfirmSignal : public Inject::Signal<> {};  // the lose window's confirm button
class RequestGameFinishSignal : public Inject::Signal<> {};
class FinishGameInstantlySignal : public Inject::Signal<> {};
// Whether the level was won, and a callback only the field view's finishing animation calls.
class GameFinishingSignal : public Inject::Signal<bool, std::function<void()>> {};
class MovesScoreAccuredSignal : public Inject::Signal<> {};
// A won level's moves left become points on the moves panel (the level-complete popup asks for them), which
// fires MovesScoreAccuredSignal when done; meanwhile it asks the toolbar for the bubbles of each move.
class AccureMovesScoreSignal : public Inject::Signal<> {};
class EmitLeftoverMoveBubblesSignal : public Inject::Signal<> {};
class StopLeftoverMoveBubblesSignal : public Inject::Signal<> {};
// A collected piece has reached its goal's entry; nobody in the game scene listens.
class TaskCollectedSignal : public Inject::Signal<> {};

// Leaving and re-entering.
class PrefetchLevelDataSignal : public Inject::Signal<PrefetchOptions> {};
class LevelFetchedSignal : public Inject::Signal<PrefetchOptions, std::shared_ptr<Level>> {};
class LevelFetchingErrorSignal : public Inject::Signal<PrefetchOptions> {};
class SwitchToGameSignal : public Inject::Signal<StartGameOptions> {};
class SwitchToLobbySignal : public Inject::Signal<LobbySceneOptions> {};
class SwitchToEditorSignal : public Inject::Signal<int> {};

// Moves and boosters.
class AccrueBonusSignal : public Inject::Signal<> {};
// The garage bar's progress towards the next free booster, 0 to 1; then the grant itself.
class AccrueBonusProgressSignal : public Inject::Signal<float> {};
class ActivateAccruedBonusSignal : public Inject::Signal<> {};
// Asks to arm, disarm or buy a booster; the commands decide.
class ActivateBoosterSignal : public Inject::Signal<BoosterType> {};
class DeactivateBoosterSignal : public Inject::Signal<> {};
class BuyBoosterSignal : public Inject::Signal<BoosterType> {};
// A booster was armed, disarmed, or spent by a launch.
class BoosterActivationSignal : public Inject::Signal<BoosterType> {};
class BoosterDeactivationSignal : public Inject::Signal<BoosterType> {};
class BoosterUsedSignal : public Inject::Signal<BoosterType> {};
// The moves left changed (a move taken, the developer panel's lose), and the colour the next piece takes.
class MovesUpdateSignal : public Inject::Signal<int> {};
class ForceColorSignal : public Inject::Signal<int> {};
// Starts the auto-play bot in a mode; the bot itself comes later, so nothing answers yet.
class ActivateBotSignal : public Inject::Signal<BotMode> {};

}  // namespace Tidewell::Game
