/*
 * Narrows a palette to the colours the board shows, then draws the next launch colour from it with
 * one seeded source. Initialize builds the first palette from the weights alone; after that
 * PrepareColor rescans the board, and the scan replaces _availableColors, _colorsMap and
 * _colorsMapSize together because the draws rely on all three agreeing. The chosen colour is kept
 * in _nextColor, which GetNextChip reads without changing. Every draw moves the seeded source on,
 * so an added, dropped or reordered draw changes all the colours that follow for the same seed.
 */
#include "board/Queries/Generator.h"

#include "board/Elements/Base/IDecorator.h"
#include "board/Elements/Decorators/BoxDecorator.h"
#include "board/Elements/Pieces/Buoy.h"
#include "board/Elements/Pieces/ColoredElement.h"
#include "board/Elements/Pieces/Container.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Tidewell::Game {

namespace {

bool Has(const std::vector<ElementColor>& colors, ElementColor color) {
    return std::find(colors.begin(), colors.end(), color) != colors.end();
}

void AddOnce(std::vector<ElementColor>& colors, ElementColor color) {
    if (!Has(colors, color)) colors.push_back(color);
}

// A box counts here even when it has no colour of its own; AddColors then finds nothing to add
// from it unless its content is coloured.
bool ShowsColor(const IElement& element) {
    return dynamic_cast<const ColoredElement*>(&element) || dynamic_cast<const Buoy*>(&element) ||
           dynamic_cast<const BoxDecorator*>(&element) || dynamic_cast<const Container*>(&element);
}

void AddWrappedColor(std::vector<ElementColor>& colors, const IDecorator& decorator) {
    if (const auto* colored = dynamic_cast<const ColoredElement*>(decorator.GetElement().get()))
        AddOnce(colors, colored->Color);
}

// The colours a piece on the board shows, in the order the board test takes them.
void AddColors(std::vector<ElementColor>& colors, const IElement& element) {
    if (const auto* colored = dynamic_cast<const ColoredElement*>(&element)) {
        AddOnce(colors, colored->Color);
    } else if (const auto* buoy = dynamic_cast<const Buoy*>(&element)) {
        if (buoy->Color) AddOnce(colors, *buoy->Color);
    } else if (const auto* box = dynamic_cast<const BoxDecorator*>(&element)) {
        // A box is itself a decorator, so it has to be tested before the general decorator branch,
        // which would take only the colour inside and miss the box's own.
        if (box->Color) AddOnce(colors, *box->Color);
        AddWrappedColor(colors, *box);
    } else if (const auto* decorator = dynamic_cast<const IDecorator*>(&element)) {
        AddWrappedColor(colors, *decorator);
    } else if (const auto* container = dynamic_cast<const Container*>(&element)) {
        if (container->Colors) {
            for (const auto color : *container->Colors) AddOnce(colors, color);
        }
    }
}

int MapSize(const std::vector<Generator::MapRun>& map) {
    int size = 0;
    for (const auto& run : map) size += run.Count;
    return size;
}

}  // namespace

void Generator::Initialize(const std::vector<int>& weights) {
    if (weights.empty()) throw std::invalid_argument("The colour generator needs colour weights");
    // At most ColorCount weights are copied, so every index into _weights can be cast to a colour.
    _weights.assign(weights.begin(), weights.begin() + std::min<std::ptrdiff_t>(ColorCount, std::ssize(weights)));
    // Seven weights of at most 1000000 add up to no more than 7000000, which keeps the sum in
    // MapSize well inside an int.
    for (auto& weight : _weights) weight = std::min(weight, MaxWeight);
    _currentWeights = _weights;
    // Only a ColorSeed of 0 takes a number from the gameplay source; a level with its own seed
    // leaves that source where it was.
    const int seed = _game.LevelSettings.ColorSeed != 0 ? _game.LevelSettings.ColorSeed
                                                        : _gameplayRandom.Range(1, std::numeric_limits<int>::max());
    _random.emplace(seed);
    _availableColors.clear();
    _colorsMap.clear();
    for (int value = 0; value < std::ssize(_weights); ++value) {
        const auto color = static_cast<ElementColor>(value);
        const int weight = Weight(_weights, color);
        if (weight <= 0) continue;
        _availableColors.push_back(color);
        _colorsMap.push_back({color, weight});
    }
    _colorsMapSize = MapSize(_colorsMap);
}

// An engaged _random is the sign that Initialize has run, since nothing else fills it.
void Generator::RequireInitialized() const {
    if (!_random) throw std::logic_error("The colour generator is not initialized");
}

Engine::SubtractiveRandom& Generator::Random() {
    RequireInitialized();
    return *_random;
}

int Generator::Weight(const std::vector<int>& weights, ElementColor color) const {
    const auto value = static_cast<std::size_t>(color);
    return value < weights.size() ? weights[value] : 0;
}

ElementColor Generator::PrepareColor() {
    RequireInitialized();
    // The board test comes first so that the kept colour is judged against the pieces there now. A
    // kept colour that passes costs no weighted draw.
    CheckAviableColors();
    if (_nextColor && Has(_availableColors, *_nextColor)) return *_nextColor;
    _nextColor = PrepareNextColor();
    return *_nextColor;
}

ElementColor Generator::RestoreColor() {
    RequireInitialized();
    if (_nextColor && Has(_availableColors, *_nextColor)) return *_nextColor;
    return PrepareColor();
}

// The kept colour stays in place, so repeated calls give chips of the same colour until another
// one is prepared or forced.
std::shared_ptr<Chip> Generator::GetNextChip(ElementDirection direction) const {
    if (!_nextColor) throw std::logic_error("No colour is prepared for the next chip");
    return std::make_shared<Chip>(direction, *_nextColor, false, false);
}

ElementColor Generator::PrepareNextColor() {
    if (!_colorsQueue.empty()) {
        const auto queued = _colorsQueue.front();
        // One queued colour is used up per call whether it fits or not, and the next is not tried
        // in its place. With queue A, B and only B available, the first call drops A and draws,
        // and the second returns B.
        _colorsQueue.erase(_colorsQueue.begin());
        if (Has(_availableColors, queued)) return queued;
    }
    return GetRandomMappedColor();
}

ElementColor Generator::GetRandomMappedColor() {
    // Only before the first board test, with every weight 0, is the map empty.
    if (_colorsMapSize == 0) return GetRandomAvaliableColor();
    // The draw's place in the map, found run by run.
    int place = Random().Next(0, _colorsMapSize);
    // The draw is below _colorsMapSize, so some run always takes it. With runs A x3 and B x2 the
    // size is 5: a draw of 3 passes A, leaves place 0 and lands on B.
    auto color = _colorsMap.back().Color;
    for (const auto& run : _colorsMap) {
        if (place < run.Count) {
            color = run.Color;
            break;
        }
        place -= run.Count;
    }
    while (!CheckColor(color)) color = GetRandomAvaliableColor();
    return color;
}

ElementColor Generator::GetRandomAvaliableColor() {
    // Available colours are equally likely here, whatever their weights.
    if (_availableColors.empty()) return GetRandomColor();
    return _availableColors[static_cast<std::size_t>(Random().Next(0, static_cast<int>(_availableColors.size())))];
}

ElementColor Generator::GetRandomColor() {
    auto& random = Random();
    int value = 0;
    for (int draw = 0; draw < 101; ++draw) {
        value = random.Next(0, static_cast<int>(_weights.size()));
        // A weight only has to be positive; its size does not matter. With weights 0, 5, 1 the
        // values 1 and 2 are equally likely. The limit on tries ends the loop even when every
        // weight is 0.
        if (_weights[static_cast<std::size_t>(value)] > 0) break;
    }
    return static_cast<ElementColor>(value);
}

bool Generator::CheckColor(ElementColor color) const {
    return _availableColors.size() < 2 || Has(_availableColors, color);
}

bool Generator::CheckColoredElement(const IElement& element) {
    // Follows decorators inwards through any number of layers and stops with false at a plain
    // piece without colour or at an empty decorator.
    for (const IElement* piece = &element; piece;) {
        if (ShowsColor(*piece)) return true;
        const auto* decorator = dynamic_cast<const IDecorator*>(piece);
        if (!decorator) return false;
        piece = decorator->GetElement().get();
    }
    return false;
}

// The queue's head is only read here, not removed; PrepareNextColor takes it off when it offers
// it. The single run of length 1 makes a mapped draw give this colour too.
void Generator::SingleColor() {
    const auto color = _colorsQueue.empty() ? GetRandomColor() : _colorsQueue.front();
    _availableColors.assign(1, color);
    _colorsMap.assign(1, MapRun{color, 1});
    _colorsMapSize = 1;
}

void Generator::CheckAviableColors() {
    std::vector<ElementColor> found;
    for (const auto& slot : *_game.Field) {
        // Holes, empty cells and pieces already marked as removed add no colour, so a colour whose
        // last piece is on its way out stops being offered.
        if (!slot || !slot->Element || slot->Element->Removed() || !CheckColoredElement(*slot->Element)) continue;
        AddColors(found, *slot->Element);
    }
    std::vector<ElementColor> kept;
    std::vector<MapRun> map;
    // Runs keep the order in which the scan met the colours, and that order decides what a draw
    // means. If B (weight 2) is met before A (weight 3), a draw of 2 gives A; met the other way
    // round, it gives A only up to 2 and B from 3.
    for (const auto color : found) {
        const int weight = Weight(_currentWeights, color);
        if (weight <= 0) continue;
        kept.push_back(color);
        map.push_back({color, weight});
    }
    // Returning here keeps the one-colour palette SingleColor has just set from being overwritten
    // by the empty lists.
    if (kept.empty()) {
        SingleColor();
        return;
    }
    _availableColors = std::move(kept);
    _colorsMap = std::move(map);
    _colorsMapSize = MapSize(_colorsMap);
}

}  // namespace Tidewell::Game
