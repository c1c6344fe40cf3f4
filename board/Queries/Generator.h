#pragma once
// Chooses the colour of the next launched piece: weighted by the level's colour weights, drawn from a source one
// seed replays on every device, preset colours first, and kept to the colours still on the board, so a launched
// piece can always match something. The kept colour stays until it leaves the board's colours or a colour is
// forced. Initialize runs once at level set-up, before any colour is asked for.
#include "board/Elements/Base/ElementColor.h"
#include "board/Elements/Base/ElementDirection.h"
#include "board/Elements/Base/IElement.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Game.h"
#include "core/Random/GameplayRandom.h"
#include "platform/engine/Random.h"
#include "platform/inject/Inject.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tidewell::Game {

class Generator {
public:
    // How many colours there are: weights past them name no colour.
    static constexpr int ColorCount = 7;
    // Weights above this count as this, so the weighted map's size always fits one draw.
    static constexpr int MaxWeight = 1000000;

    // The weighted map in runs: each available colour as many times as its weight, in order.
    struct MapRun {
        ElementColor Color;
        int Count = 0;

        friend bool operator==(const MapRun&, const MapRun&) = default;
    };

    INJECT(Generator(Tidewell::Game::Game& game, GameplayRandom& gameplayRandom))
        : _game(game), _gameplayRandom(gameplayRandom) {}

    // Weights by colour value; a colour whose weight is not above 0 is left out, weights past the last colour
    // are ignored, weights above MaxWeight count as MaxWeight. The source is seeded with the level's ColorSeed, or, without one, from the gameplay source,
    // so a seeded program replays its levels too. Throws std::invalid_argument for no weights at all.
    void Initialize(const std::vector<int>& weights);
    bool Initialized() const { return _random.has_value(); }

    // Limits the colours to the board's, then offers the kept colour while it is still among them, else keeps
    // and offers a new one.
    ElementColor PrepareColor();
    // The kept colour while it is still available, without looking at the board again; else PrepareColor.
    ElementColor RestoreColor();
    std::optional<ElementColor> GetNextColor() const { return _nextColor; }
    void ForceColor(ElementColor color) { _nextColor = color; }
    // A new chip of the kept colour. Throws std::logic_error when no colour is kept (none was prepared).
    std::shared_ptr<Chip> GetNextChip(ElementDirection direction) const;
    // The queue's head when it is available (an unavailable head is dropped), else a weighted draw.
    ElementColor PrepareNextColor();
    // A weighted draw among the available colours.
    ElementColor GetRandomMappedColor();
    ElementColor GetRandomAvaliableColor();
    // A colour of positive weight drawn uniformly by value, at most 101 tries; the last try is taken as it is.
    ElementColor GetRandomColor();
    // True while fewer than two colours are available, else whether the colour is one of them.
    bool CheckColor(ElementColor color) const;
    // The piece shows a colour the board test counts: a coloured piece, a buoy, a box, a container, or a
    // decorator around one of them.
    static bool CheckColoredElement(const IElement& element);
    const std::vector<ElementColor>& GetCurrentFieldColors() const { return _availableColors; }
    const std::vector<int>& GetCurrentWeights() const { return _currentWeights; }
    // The weights stay as the level gave them.
    void UpdateCurrentWeights() {}
    // Preset colours that go before random draws, one per prepared colour.
    void SetColorsQueue(std::vector<ElementColor> colors) { _colorsQueue = std::move(colors); }
    const std::vector<ElementColor>& GetColorsQueue() const { return _colorsQueue; }

    const std::vector<MapRun>& GetColorsMap() const { return _colorsMap; }

private:
    void RequireInitialized() const;
    Engine::SubtractiveRandom& Random();
    // Keeps the available colours and the map to the colours on the board.
    void CheckAviableColors();
    // The one colour offered when the board gives none: the queue's head, else a weighted random colour.
    void SingleColor();
    int Weight(const std::vector<int>& weights, ElementColor color) const;

    Tidewell::Game::Game& _game;
    GameplayRandom& _gameplayRandom;
    std::vector<int> _weights;
    std::vector<int> _currentWeights;
    std::optional<Engine::SubtractiveRandom> _random;
    std::vector<ElementColor> _availableColors;
    std::vector<MapRun> _colorsMap;
    int _colorsMapSize = 0;
    std::optional<ElementColor> _nextColor;
    std::vector<ElementColor> _colorsQueue;
};

}  // namespace Tidewell::Game
