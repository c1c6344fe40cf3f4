/*
 * Offers the board's tutorials to the game as a single slot for the moment a game starts. A static
 * registration hands over a check and a factory; the check asks whether any script is due, and the
 * factory asks the same conditions again to choose one. The chosen script is written for the game
 * scene's view, so it is wrapped in an adapter that accepts the general overlay view.
 */
#include "tutorials/Board/BoardTutorialSlot.h"

#include "board/Slot.h"
#include "platform/engine/Log.h"
#include "tutorials/Board/BombBoosterTutorialController.h"
#include "tutorials/Board/JokerBoosterTutorialController.h"
#include "tutorials/Board/PoliceBoosterTutorialController.h"
#include "tutorials/Board/UncompleteTutorialController.h"

namespace Tidewell::Tutorials {

namespace {

bool BoosterTutorialDue(const Game::Game& game, const Player& player) {
    // A level with a move tutorial of its own gets no booster script; the uncomplete tutorial can
    // still be due.
    if (game.GetCurrentMoveTutorial()) return false;
    return JokerBoosterTutorialController::ShouldBeShown(player, game) ||
           BombBoosterTutorialController::ShouldBeShown(player, game) ||
           PoliceBoosterTutorialController::ShouldBeShown(player, game);
}

GameTutorialSlot Slot() {
    GameTutorialSlot slot;
    slot.ShouldBeShown = [](int, const Game::Game& game, const Player& player) {
        return BoardTutorialSlot::ShouldBeShown(game, player);
    };
    slot.Make = BoardTutorialSlot::Make;
    return slot;
}

const GameTutorialRegistration registration{GameTutorialMoment::GameStarted, Slot()};

}  // namespace

Engine::Routine GameViewScript::Execute(TutorialView& view) {
    // The slot's interface passes the base view, so the cast finds out at run time whether this
    // overlay is the game scene's; if not, the script ends without a step.
    auto* gameView = dynamic_cast<GameTutorialView*>(&view);
    if (gameView == nullptr) {
        Engine::Log::Error("The board's tutorial needs the game scene's overlay");
        co_return;
    }
    Engine::Routine run = _script->Execute(*gameView);
    co_await run;
}

// A missing field, an empty one, or one with nothing but null and ghost slots counts as no board.
bool BoardTutorialSlot::HasBoard(const Game::Game& game) {
    if (game.Field == nullptr) return false;
    for (const auto& slot : *game.Field)
        if (slot != nullptr && !slot->Ghost) return true;
    return false;
}

bool BoardTutorialSlot::ShouldBeShown(const Game::Game& game, const Player& player) {
    if (!HasBoard(game) || game.BotEnabled) return false;
    return BoosterTutorialDue(game, player) || UncompleteTutorialController::ShouldBeShown(player, game);
}

std::shared_ptr<ITutorialController<TutorialView>> BoardTutorialSlot::Make(const GameTutorialServices& services) {
    const Game::Game& game = *services.Game;
    const Player& player = *services.Player;
    std::shared_ptr<ITutorialController<GameTutorialView>> script;
    // Without a container the booster scripts cannot get their services, so even a due booster
    // falls through to the uncomplete tutorial.
    if (BoosterTutorialDue(game, player) && services.Container != nullptr) {
        auto dependencies = BoosterTutorialServices::From(*services.Container);
        // The first match wins: with joker and bomb both due, joker is made. The last branch needs
        // no check, since something is due and the other two are not.
        if (JokerBoosterTutorialController::ShouldBeShown(player, game))
            script = std::make_shared<JokerBoosterTutorialController>(std::move(dependencies));
        else if (BombBoosterTutorialController::ShouldBeShown(player, game))
            script = std::make_shared<BombBoosterTutorialController>(std::move(dependencies));
        else script = std::make_shared<PoliceBoosterTutorialController>(std::move(dependencies));
    } else {
        auto save = services.Container != nullptr ? services.Container->Resolve<SavePlayerProfileSignal>() : nullptr;
        script = std::make_shared<UncompleteTutorialController>(services.Player, services.Game, std::move(save));
    }
    return std::make_shared<GameViewScript>(std::move(script));
}

}  // namespace Tidewell::Tutorials
