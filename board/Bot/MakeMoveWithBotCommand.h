#pragma once
// The bot's move, on every main iteration: when the board is at rest, the level undecided and some emitter
// free, it picks an emitter and launches from it as a player would. In the generator's test mode it only
// launches where the piece leaves the board, and first checks the generator's next colour: one that is not
// on the board, or one launched too often in a row while other colours wait, is an error, and no move is made.
// The choice otherwise follows the pending booster, then the level's floor goals, then the best match.
#include <memory>
#include <stdexcept>
#include <string>

#include "board/BoardSignals.h"
#include "board/Elements/Base/ElementColor.h"
#include "board/Game.h"
#include "board/Queries/Generator.h"
#include "board/Queries/MovesFinder.h"
#include "core/Random/GameplayRandom.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

// The generator's test found a colour it should not have given.
class BotColorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MakeMoveWithBotCommand {
public:
    // The moves the bot keeps in hand, so it never runs out of them.
    static constexpr int BotMoves = 100;
    // Launches of one colour in a row, while other colours are on the board, that the generator may give.
    static constexpr int MaxColorRun = 3;

    INJECT(MakeMoveWithBotCommand(Game& game, Generator& generator, MovesFinder& movesFinder, GameplayRandom& random,
                                  std::shared_ptr<StartElementEmitSignal> startElementEmitSignal))
        : _game(game), _generator(generator), _movesFinder(movesFinder), _random(random),
          _startElementEmitSignal(std::move(startElementEmitSignal)) {}

    // Throws BotColorError in the generator's test mode, leaving the board as it was.
    void Execute();

    // The colour's name as the errors give it ("Red").
    static std::string ColorName(ElementColor color);

private:
    using Emitters = MovesFinder::Emitters;
    using WeightedMoves = MovesFinder::WeightedMoves;

    void MakeMove(const Emitters& emitters);
    // None when the generator's test allows no move.
    std::shared_ptr<Slot> PickGeneratorEmitter(const Emitters& emitters);
    std::shared_ptr<Slot> PickBoosterEmitter(BoosterType booster, const Emitters& emitters);
    std::shared_ptr<Slot> PickCollectFloorEmitter(const WeightedMoves& finish, ElementColor color, bool lowestWeight,
                                                  std::string_view floor);
    std::shared_ptr<Slot> PickBuildUpEmitter(const WeightedMoves& finish, ElementColor color, std::string_view floor);
    std::shared_ptr<Slot> PickMatchEmitter(const WeightedMoves& finish, ElementColor color);
    std::shared_ptr<Slot> RandomPick(const Emitters& emitters);
    std::shared_ptr<Slot> RandomPick(const WeightedMoves& moves);
    // The launched colours' run: its colour and length.
    void CountColor(ElementColor color);

    Game& _game;
    Generator& _generator;
    MovesFinder& _movesFinder;
    GameplayRandom& _random;
    std::shared_ptr<StartElementEmitSignal> _startElementEmitSignal;
    ElementColor _lastColor = ElementColor::Purple;
    int _lastColorCount = 0;
};

}  // namespace Tidewell::Game
