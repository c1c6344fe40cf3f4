/*
 * Plays one bot move per call: checks that the game can take a move, refills the moves, picks an
 * emitter and fires the launch signal with it. The pick narrows step by step, from all possible
 * emitters to finishing moves for the next colour, then to those that serve a floor goal or a
 * match. When a narrower query finds nothing, the choice falls back to a wider list. Only the
 * generator mode keeps state between calls, the run of launched colours, and only it turns an
 * empty result into no move instead of a fallback.
 */
#include "board/Bot/MakeMoveWithBotCommand.h"

#include <array>
#include <optional>
#include <string_view>

#include "board/Elements/Base/BaseDecorator.h"
#include "board/Elements/Pieces/ColoredElement.h"
#include "board/Tasks/CollectOilTask.h"
#include "board/Tasks/SpreadFloorTilesTask.h"

namespace Tidewell::Game {

namespace {

constexpr std::string_view OilFloor = "oil";
constexpr std::string_view SpreadFloor = "spread";
// A finish cell on the floor itself weighs this much more.
constexpr int OnFloorWeight = 9;

// The colour a cell shows: a decorated piece shows the colour of the piece inside it.
std::optional<ElementColor> CellColor(const Slot& slot) {
    IElement* piece = slot.Element.get();
    // An empty cell passes a null piece through both casts, which yield null, so it ends as no
    // colour.
    if (const auto* decorator = dynamic_cast<const BaseDecorator*>(piece)) piece = decorator->GetPrimaryElement().get();
    if (const auto* colored = dynamic_cast<const ColoredElement*>(piece)) return colored->Color;
    return std::nullopt;
}

// The comparison is strict, so the first of equal moves wins; an empty list gives null. For
// weights 4, 7, 7 the highest is the second move and the lowest the first.
template <class Better>
std::shared_ptr<Slot> Best(const MovesFinder::WeightedMoves& moves, Better better) {
    const WeightedMove* best = nullptr;
    for (const auto& move : moves) {
        if (best == nullptr || better(move.Weight, best->Weight)) best = &move;
    }
    return best ? best->Emitter : nullptr;
}

std::shared_ptr<Slot> Highest(const MovesFinder::WeightedMoves& moves) {
    return Best(moves, [](int a, int b) { return a > b; });
}

std::shared_ptr<Slot> Lowest(const MovesFinder::WeightedMoves& moves) {
    return Best(moves, [](int a, int b) { return a < b; });
}

template <class T>
bool HasTask(const Game& game) {
    for (const auto& task : game.Tasks) {
        if (dynamic_cast<const T*>(task.get())) return true;
    }
    return false;
}

}  // namespace

// The value indexes the table, so the names must stay in the enum's order. A value past the end is
// given as its number, 7 as "7".
std::string MakeMoveWithBotCommand::ColorName(ElementColor color) {
    static constexpr std::array<std::string_view, 7> Names{"Purple", "Blue",   "Red", "Yellow",
                                                           "Green",  "Orange", "Cyan"};
    const auto index = static_cast<std::size_t>(color);
    return index < Names.size() ? std::string(Names[index]) : std::to_string(index);
}

void MakeMoveWithBotCommand::Execute() {
    // The search for a valid move comes last, so it runs only when the cheaper state checks have
    // passed.
    if (_game.ElementEmitted || !_game.BotEnabled || _game.Finished || !_game.FieldAtRest() || !_game.Started ||
        _game.UILockedNow() || !_movesFinder.ValidMoveExists())
        return;
    _game.Moves = BotMoves;
    MakeMove(_movesFinder.FindPossibleMoves());
}

// Generator mode comes first and ignores pending boosters and goals. Of two pending boosters the
// garage one wins over the match bonus, and an oil goal wins over a spreading one. A null pick
// fires nothing.
void MakeMoveWithBotCommand::MakeMove(const Emitters& emitters) {
    std::shared_ptr<Slot> emitter;
    if (_game.BotMode == BotMode::Generator) {
        emitter = PickGeneratorEmitter(emitters);
    } else if (const auto booster = _game.GarageBooster ? _game.GarageBooster : _game.MatchBonusBooster) {
        emitter = PickBoosterEmitter(*booster, emitters);
    } else if (const auto color = _generator.GetNextColor()) {
        const auto finish = _movesFinder.FindPossibleFinishMoves(emitters, *color);
        if (finish.empty()) {
            // No launch of this colour can finish, so any possible emitter will do.
            emitter = RandomPick(emitters);
        } else if (HasTask<CollectOilTask>(_game)) {
            emitter = PickCollectFloorEmitter(finish, *color, false, OilFloor);
        } else if (HasTask<SpreadFloorTilesTask>(_game)) {
            emitter = PickCollectFloorEmitter(finish, *color, true, SpreadFloor);
        } else {
            emitter = PickMatchEmitter(finish, *color);
        }
    } else {
        emitter = RandomPick(emitters);
    }
    if (emitter) _startElementEmitSignal->Fire(emitter);
}

// Both colour checks come before the pick and the count, so a throw leaves the run as it was.
std::shared_ptr<Slot> MakeMoveWithBotCommand::PickGeneratorEmitter(const Emitters& emitters) {
    const auto next = _generator.GetNextColor();
    if (!next) throw BotColorError("The colour generator has no next colour");
    const ElementColor color = *next;
    bool present = false;
    bool others = false;
    for (const auto& slot : *_game.Field) {
        if (!slot || !slot->Element) continue;
        const auto cellColor = CellColor(*slot);
        if (!cellColor) continue;
        present = present || *cellColor == color;
        others = others || *cellColor != color;
    }
    if (!present) throw BotColorError(ColorName(color) + " color isn't on the field");
    // A long run is accepted while the next colour is the only one on the board, since the
    // generator then has no other to give.
    if (others && color == _lastColor && _lastColorCount > MaxColorRun)
        throw BotColorError(ColorName(color) + " color was emitted more than 3 times in a row");
    // Only launches that leave the board test the generator; without one there is no move to make.
    auto emitter = RandomPick(_movesFinder.FindPossibleExitMoves(emitters));
    // Counted only when an emitter was found, so a colour that could not be launched does not
    // lengthen the run.
    if (emitter) CountColor(color);
    return emitter;
}

void MakeMoveWithBotCommand::CountColor(ElementColor color) {
    // The zero count marks that nothing has been launched yet; without that test a first purple
    // would match the field's initial value. Red, red, blue counts 1, 2, 1.
    if (_lastColorCount > 0 && color == _lastColor) {
        ++_lastColorCount;
        return;
    }
    _lastColor = color;
    _lastColorCount = 1;
}

std::shared_ptr<Slot> MakeMoveWithBotCommand::PickBoosterEmitter(BoosterType booster, const Emitters& emitters) {
    WeightedMoves moves;
    switch (booster) {
        case BoosterType::Police:
            moves = _movesFinder.FindBusiestRouteMove(emitters);
            break;
        case BoosterType::Joker:
            moves = _movesFinder.FindPossibleMatchMoves(emitters, _generator.GetCurrentFieldColors());
            break;
        // The bomb, and any value not listed above, aims at what it can destroy.
        default:
            moves = _movesFinder.FindDestructableMoves(emitters);
            break;
    }
    return moves.empty() ? RandomPick(emitters) : Highest(moves);
}

std::shared_ptr<Slot> MakeMoveWithBotCommand::PickCollectFloorEmitter(const WeightedMoves& finish, ElementColor color,
                                                                      bool lowestWeight, std::string_view floor) {
    WeightedMoves onFloor;
    for (const auto& move : _movesFinder.FindPossibleFloorMatchMoves(finish, color, floor)) {
        // Drops matches that finish beside the floor and not on it. Of weights 3, 9, 12 and 15,
        // the last two stay: the oil goal then takes 15, the spreading goal 12.
        if (move.Weight > OnFloorWeight) onFloor.push_back(move);
    }
    if (onFloor.empty()) return PickBuildUpEmitter(finish, color, floor);
    return lowestWeight ? Lowest(onFloor) : Highest(onFloor);
}

std::shared_ptr<Slot> MakeMoveWithBotCommand::PickBuildUpEmitter(const WeightedMoves& finish, ElementColor color,
                                                                 std::string_view floor) {
    const auto moves = _movesFinder.FindPossibleFloorMatchBuildUpMoves(finish, color, floor);
    const DistanceMove* nearest = nullptr;
    for (const auto& move : moves) {
        if (nearest == nullptr || move.Distance < nearest->Distance) nearest = &move;
    }
    // With no build-up move, the pick is still limited to finishing moves. Among equal distances
    // the first found is kept.
    return nearest ? nearest->Emitter : RandomPick(finish);
}

std::shared_ptr<Slot> MakeMoveWithBotCommand::PickMatchEmitter(const WeightedMoves& finish, ElementColor color) {
    const auto matches = _movesFinder.FindPossibleMatchMoves(finish, color);
    // When no finishing move makes a match, the heaviest finishing move is taken.
    return matches.empty() ? Highest(finish) : Highest(matches);
}

std::shared_ptr<Slot> MakeMoveWithBotCommand::RandomPick(const Emitters& emitters) {
    // Returns before drawing, so an empty list uses no random number and has no index to pick.
    if (emitters.empty()) return nullptr;
    return emitters[static_cast<std::size_t>(_random.Index(static_cast<int>(emitters.size())))];
}

std::shared_ptr<Slot> MakeMoveWithBotCommand::RandomPick(const WeightedMoves& moves) {
    if (moves.empty()) return nullptr;
    return moves[static_cast<std::size_t>(_random.Index(static_cast<int>(moves.size())))].Emitter;
}

}  // namespace Tidewell::Game
