/*
 * Resolution is one synchronous loop: the match finder reads the board, each match is exploded
 * through signals, and the queued reactions are drained before the board is read again. The passes
 * share state through the game: MoveMatches carries the score multiplier, MatchBonusBooster the
 * bonus earned last, and LastReactions the pieces to remove after the matches. Progress is judged
 * from the board right after each removal signal, so a removal has to show its effect by the time
 * Fire returns.
 */
#include "board/Turn/ProcessMatchesCommand.h"

#include "board/BoosterHelpers.h"
#include "board/Elements/Pieces/ColoredElement.h"
#include "board/Elements/Pieces/Spread.h"
#include "platform/engine/Guid.h"

#include <algorithm>

namespace Tidewell::Game {

namespace {

// Handed to the removal, the piece was taken: it is on its way out, or no longer in its cell.
bool Taken(const ElementPtr& element, const std::shared_ptr<Slot>& slot) {
    // A null element counts as not taken, so an empty cell never passes for progress.
    return element && (element->Removed() || slot->Element != element);
}

// Needs at least one slot, as the first sets the line. Cells (2,1), (2,2), (2,3), (2,4) share x =
// 2 and pass; swap the last for (3,3) and neither axis holds.
bool StraightLine(const std::vector<std::shared_ptr<Slot>>& slots) {
    const auto first = slots.front()->Position;
    return std::all_of(slots.begin(), slots.end(), [&](const auto& slot) { return slot->Position.x == first.x; }) ||
           std::all_of(slots.begin(), slots.end(), [&](const auto& slot) { return slot->Position.y == first.y; });
}

}  // namespace

void ProcessMatchesCommand::ExplodeField() {
    for (;;) {
        const auto matches = _matchFinder.GetMatches();
        if (matches.empty()) break;
        bool removed = false;
        // ExplodeMatch stands left of the ||, so it runs for every match; the other way round, the
        // first success would skip the rest.
        for (const auto& match : matches) removed = ExplodeMatch(match) || removed;
        // The list is moved out and cleared first, so reactions queued by the removals below don't
        // disturb the one being walked.
        const auto reactions = std::move(_game.LastReactions);
        _game.LastReactions.clear();
        for (const auto& reaction : reactions) {
            RemoveElementOptions options;
            options.Reagent = reaction.Reagent;
            // The cell is read before the removal, which may detach the piece; Taken needs the old
            // cell to compare with.
            const auto slot = reaction.Element ? reaction.Element->GetSlot() : nullptr;
            _signals.removeElement->Fire(reaction.Element, options);
            if (slot && Taken(reaction.Element, slot)) removed = true;
        }
        // Matches none of whose pieces could be taken would stand again in the next pass.
        if (!removed) break;
    }
    _signals.processFieldMechanics->Fire();
}

bool ProcessMatchesCommand::ExplodeMatch(const Match& match) {
    // Raised before the score is worked out, so the first match after a zero count is multiplied
    // by 1, not 0.
    ++_game.MoveMatches;
    const auto& slots = match.Slots();
    std::vector<ElementPtr> elements;
    elements.reserve(slots.size());
    // The pieces are copied out before any removal, since the loop below may empty the cells and
    // matchRemoving still needs the whole list.
    for (const auto& slot : slots) elements.push_back(slot->Element);
    std::shared_ptr<ColoredElement> colored;
    for (const auto& element : elements) {
        // The first colored piece lends its color to the score; a match without one is removed but
        // earns no points.
        if ((colored = std::dynamic_pointer_cast<ColoredElement>(element))) break;
    }
    const bool spreads = std::any_of(slots.begin(), slots.end(),
                                     [](const auto& slot) { return std::dynamic_pointer_cast<Spread>(slot->Floor); });
    RemoveElementOptions options;
    options.MatchID = NewMatchId();
    if (SholudAccrueMatchBonus(match)) {
        // A match that earns nothing leaves an earlier bonus standing; one that earns replaces it.
        if (const auto bonus = AccrueMatchBonus(match)) _game.MatchBonusBooster = bonus;
    }
    bool removed = false;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto& slot = slots[i];
        _signals.removeElement->Fire(elements[i], options);
        if (Taken(elements[i], slot)) removed = true;
        if (spreads && !slot->Floor) _signals.spreadFloor->Fire(slot);
    }
    if (colored) {
        _signals.matchRemoving->Fire(elements, match.Center());
        // Four pieces as the third match of a move give 4 * Match4 * 3.
        const int points = CalculateMatchScore(static_cast<int>(elements.size())) * _game.MoveMatches;
        _signals.accruePoints->Fire(points, match.Center(), colored->Color);
    }
    return removed;
}

bool ProcessMatchesCommand::SholudAccrueMatchBonus(const Match& match) const {
    if (_game.BotEnabled && _game.BotMode == BotMode::Generator) return false;
    return BoosterHelpers::PlayerCanAccessBoosters(_applicationSettings.BoosterAccessLevels, _player.Level) &&
           match.Slots().size() > 3;
}

// The first rule that fits wins, and a locked booster falls through to the next. With all
// unlocked, a straight 4 gives Joker, a bent 5 or a straight 6 gives Bomb, and 7 gives Police. The
// minimum length is not checked here, so SholudAccrueMatchBonus has to be asked first.
std::optional<BoosterType> ProcessMatchesCommand::AccrueMatchBonus(const Match& match) const {
    const auto& slots = match.Slots();
    const int level = _player.Level;
    if (level >= _player.GetBoosterAccessLevel(BoosterType::Joker) && (slots.size() == 4 || slots.size() == 5) &&
        StraightLine(slots))
        return BoosterType::Joker;
    if (level >= _player.GetBoosterAccessLevel(BoosterType::Police) && slots.size() > 6) return BoosterType::Police;
    if (level >= _player.GetBoosterAccessLevel(BoosterType::Bomb)) return BoosterType::Bomb;
    return std::nullopt;
}

// The rate is per piece, and lengths above 5 keep the Match5 rate: 7 pieces give 7 * Match5.
int ProcessMatchesCommand::CalculateMatchScore(int length) const {
    const auto& points = _settings.Points;
    if (length == 3) return length * points.Match3;
    if (length == 4) return length * points.Match4;
    return length * points.Match5;
}

std::string ProcessMatchesCommand::NewMatchId() {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const auto guid = Engine::Guid::New();
    const auto& bytes = guid.Bytes();
    std::string text;
    text.reserve(24);
    // Sixteen bytes make five full groups, or 20 characters; the last byte alone adds two
    // characters and "==", 24 in all.
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const unsigned a = bytes[i];
        const unsigned b = i + 1 < bytes.size() ? bytes[i + 1] : 0U;
        const unsigned c = i + 2 < bytes.size() ? bytes[i + 2] : 0U;
        const unsigned triple = (a << 16U) | (b << 8U) | c;
        text += Alphabet[(triple >> 18U) & 63U];
        text += Alphabet[(triple >> 12U) & 63U];
        text += i + 1 < bytes.size() ? Alphabet[(triple >> 6U) & 63U] : '=';
        text += i + 2 < bytes.size() ? Alphabet[triple & 63U] : '=';
    }
    return text;
}

}  // namespace Tidewell::Game
