/*
 * Introduces obstacles the player has not met yet, one narrated step at a time. Kinds() is the
 * table behind it: FirstNewKind takes the first row that is present on the level and missing from
 * CompletedTutorials, and that row then gives the sentence and the test for the lit slot. Find
 * looks for the slot outward from the middle of the board and remembers in usedSlots what it has
 * lit. Execute records the confirmed kind, saves the profile and runs itself again while
 * ShouldBeShown finds another.
 */
#include "tutorials/Board/UncompleteTutorialController.h"

#include <algorithm>
#include <cmath>

#include "board/Elements/Decorators/BoxDecorator.h"
#include "board/Elements/Decorators/DirtDecorator.h"
#include "board/Elements/Decorators/RopeDecorator.h"
#include "board/Elements/Floors/Pad.h"
#include "board/Elements/Pieces/Artifact.h"
#include "board/Elements/Pieces/Block.h"
#include "board/Elements/Pieces/Buoy.h"
#include "board/Elements/Pieces/Destroyer.h"
#include "board/Elements/Pieces/Escort.h"
#include "board/Elements/Pieces/Oil.h"
#include "board/Elements/Pieces/Plague.h"
#include "board/Elements/Pieces/Satellite.h"
#include "board/Elements/Pieces/Shell.h"
#include "board/Elements/Pieces/Spread.h"
#include "board/Elements/Pieces/Volcano.h"
#include "board/Tasks/CollectArtifactTask.h"
#include "board/Tasks/CollectOilTask.h"
#include "board/Tasks/CollectShellsTask.h"
#include "board/Tasks/EscortTask.h"
#include "board/Tasks/FreeFloorTilesTask.h"
#include "board/Tasks/SpreadFloorTilesTask.h"
#include "core/Localization/T.h"
#include "core/RoutineRunner/WaitForEvent.h"
#include "platform/engine/Waits.h"

namespace Tidewell::Tutorials {

namespace {

using Search = UncompleteTutorialController::Search;

// A slot without an element gives false, because dynamic_cast of a null pointer is null; FloorIs
// relies on the same rule.
template <class T>
bool ElementIs(const Game::Slot& slot) {
    return dynamic_cast<const T*>(slot.Element.get()) != nullptr;
}
template <class T>
bool FloorIs(const Game::Slot& slot) {
    return dynamic_cast<const T*>(slot.Floor.get()) != nullptr;
}
// Splits buoys with ColorBuoy by whether a color is set, so one buoy never counts for both kinds,
// which have different sentences.
bool PlainBuoy(const Game::Slot& slot) {
    const auto* buoy = dynamic_cast<const Game::Buoy*>(slot.Element.get());
    return buoy != nullptr && !buoy->Color;
}
bool ColorBuoy(const Game::Slot& slot) {
    const auto* buoy = dynamic_cast<const Game::Buoy*>(slot.Element.get());
    return buoy != nullptr && buoy->Color.has_value();
}

template <class T>
bool HasTask(const Game::Game& game) {
    return std::any_of(game.Tasks.begin(), game.Tasks.end(),
                       [](const auto& task) { return dynamic_cast<const T*>(task.get()) != nullptr; });
}
// Gives false without a field and skips null entries, so the tests can take a slot by reference.
bool AnySlot(const Game::Game& game, bool (*test)(const Game::Slot&)) {
    if (game.Field == nullptr) return false;
    return std::any_of(game.Field->begin(), game.Field->end(),
                       [test](const auto& slot) { return slot != nullptr && test(*slot); });
}
bool Turn(const Game::Slot& slot) { return slot.Turn; }

// One kind: its key, its presence on the level, what it lights and how that is found, its sentence.
struct Kind {
    // This key is what Execute stores in CompletedTutorials; changing it would show the kind again
    // to players who have already seen it.
    const char* key;
    // Presence and the lit slot are separate questions: a kind may be present through a task or a
    // flag of the game while no slot passes lit, and the search then ends in NoCell.
    bool (*present)(const Game::Game&);
    bool (*lit)(const Game::Slot&);
    Search search;
    const char* text;
};

constexpr const char* Uncomplete = "Uncomplete tutorial";

// In the order a kind is picked.
const std::vector<Kind>& Kinds() {
    // The order is a priority: on a level with both turns and crates, "turn" is introduced first
    // and "box" on a later pass. Rows with Search::Floor need a test on the slot's floor and rows
    // with Search::Element one on its element, since Find skips slots lacking that part.
    static const std::vector<Kind> kinds{
        {"turn", [](const Game::Game& g) { return AnySlot(g, Turn); }, Turn, Search::Any,
         "Boats change their\ndirection on the arrow!"},
        {"artifact", [](const Game::Game& g) { return HasTask<Game::CollectArtifactTask>(g); },
         ElementIs<Game::Artifact>, Search::Element, "Clear a way for\nthe penguins"},
        {"bubble", [](const Game::Game& g) { return AnySlot(g, ElementIs<Game::DirtDecorator>); },
         ElementIs<Game::DirtDecorator>, Search::Element, "Make a match next to\nthe boat in the bubble\nto burst it!"},
        {"buoy", [](const Game::Game& g) { return AnySlot(g, PlainBuoy); }, PlainBuoy, Search::Element,
         "Make a match near the buoy\nto get rid of it!"},
        {"color_buoy", [](const Game::Game& g) { return AnySlot(g, ColorBuoy); }, ColorBuoy, Search::Element,
         "Make a match of the same color\nas the buoy to remove it!"},
        {"destroyer", [](const Game::Game& g) { return g.ContainsDestroyerMechanics; }, ElementIs<Game::Destroyer>,
         Search::Element, Uncomplete},
        {"escort", [](const Game::Game& g) { return HasTask<Game::EscortTask>(g); }, ElementIs<Game::Escort>,
         Search::Element, "Make way for\nthe duck and ducklings!"},
        {"plague", [](const Game::Game& g) { return g.ContainsPlagueMechanics; }, ElementIs<Game::Plague>,
         Search::Element, "Make a match next to\nthe Storm to dispel it!"},
        {"satellite", [](const Game::Game& g) { return g.ContainsSatelliteMechanics; }, ElementIs<Game::Satellite>,
         Search::Element, Uncomplete},
        {"shell", [](const Game::Game& g) { return HasTask<Game::CollectShellsTask>(g); }, ElementIs<Game::Shell>,
         Search::Element, "Match the boats\nnext to the seashell\nto get the pearl!"},
        {"tentacles", [](const Game::Game& g) { return AnySlot(g, ElementIs<Game::RopeDecorator>); },
         ElementIs<Game::RopeDecorator>, Search::Element, "Align the boats\nto remove the tentacle!"},
        {"block", [](const Game::Game& g) { return AnySlot(g, ElementIs<Game::Block>); }, ElementIs<Game::Block>,
         Search::Element, "Make a match next to\nthe Barrier to remove it!"},
        {"box", [](const Game::Game& g) { return AnySlot(g, ElementIs<Game::BoxDecorator>); },
         ElementIs<Game::BoxDecorator>, Search::Element, "Make a match next to\nthe crates to break them"},
        {"volcano", [](const Game::Game& g) { return g.ContainsVolcanoMechanics; }, ElementIs<Game::Volcano>,
         Search::Element, Uncomplete},
        {"pad", [](const Game::Game& g) { return HasTask<Game::FreeFloorTilesTask>(g); }, FloorIs<Game::Pad>,
         Search::Floor, "Make room for the whales\nto surface!"},
        {"spread", [](const Game::Game& g) { return HasTask<Game::SpreadFloorTilesTask>(g); }, FloorIs<Game::Spread>,
         Search::Floor, "Make a match on\nthe Water Lily\nto grow it on the field!"},
        {"oil", [](const Game::Game& g) { return HasTask<Game::CollectOilTask>(g); }, FloorIs<Game::Oil>, Search::Floor,
         "Make a match on oil\nto remove it!"},
    };
    return kinds;
}

// Compares the text of the keys and gives null for an unknown one, which both callers handle.
const Kind* KindOf(const std::string& key) {
    for (const Kind& kind : Kinds())
        if (key == kind.key) return &kind;
    return nullptr;
}

bool Completed(const Player& player, const std::string& key) {
    const auto& done = player.CompletedTutorials;
    return std::find(done.begin(), done.end(), key) != done.end();
}

// Completion is tested first, so the board is not scanned for kinds the player already knows.
const Kind* FirstNewKind(const Player& player, const Game::Game& game) {
    for (const Kind& kind : Kinds())
        if (!Completed(player, kind.key) && kind.present(game)) return &kind;
    return nullptr;
}

}  // namespace

// Holds the same 17 keys as Kinds() in a different order. Picking follows Kinds(), so reordering
// this list does not change what is shown first; a new kind has to be added to both to keep them
// equal.
const std::vector<std::string> UncompleteTutorialController::Tutorials{
    "artifact",  "bubble", "buoy",   "color_buoy", "destroyer", "escort", "oil", "pad",    "plague",
    "satellite", "shell",  "spread", "tentacles",  "turn",      "block",  "box", "volcano"};

UncompleteTutorialController::UncompleteTutorialController(std::shared_ptr<Player> player,
                                                           std::shared_ptr<Game::Game> game,
                                                           std::shared_ptr<SavePlayerProfileSignal> save)
    : _player(std::move(player)), _game(std::move(game)), _savePlayerProfileSignal(std::move(save)) {}

// Gives way to a step scripted for the current move, and is false once a move has been made.
// Execute asks it again after each kind, so these conditions also end a chain of introductions.
bool UncompleteTutorialController::ShouldBeShown(const Player& player, const Game::Game& game) {
    if (game.GetCurrentMoveTutorial() || game.MadeMoves != 0) return false;
    return FirstNewKind(player, game) != nullptr;
}

// Uses the same lookup as ShouldBeShown but without its conditions on the move, so a caller has to
// check those itself.
std::optional<std::string> UncompleteTutorialController::PickTutorialType() const {
    if (const Kind* kind = FirstNewKind(*_player, *_game)) return std::string(kind->key);
    return std::nullopt;
}

// An unknown type still gets a sentence, so the narrator's text does not depend on the key being
// valid.
std::string UncompleteTutorialController::PickTutorialText(const std::string& type) {
    const Kind* kind = KindOf(type);
    return Localization::T::GetString(kind != nullptr ? kind->text : "Unknown tutorial");
}

// Each call may mark a slot as used through Find, so asking twice for the same type can give two
// different cells.
std::vector<Render::Vector2Int> UncompleteTutorialController::PickTutorialHighlights(const std::string& type) {
    const Kind* kind = KindOf(type);
    if (kind == nullptr) return {NoCell};
    const SlotTest test = kind->lit;
    const Render::Vector2Int cell = kind->search == Search::Element ? FindElement(test)
                                    : kind->search == Search::Floor ? FindFloor(test)
                                                                    : FindOption(test);
    // A pad is lit as a two by two block: a slot found at (3, 5) gives (3, 5), (4, 5), (3, 4) and
    // (4, 4). The found slot stays first, because Tutorial places the narrator by the first cell.
    if (type == "pad") return {cell, {cell.x + 1, cell.y}, {cell.x, cell.y - 1}, {cell.x + 1, cell.y - 1}};
    return {cell};
}

// Takes the text as already localized and translates only the button's label.
Game::GameTutorialOptions UncompleteTutorialController::Tutorial(const std::string& text,
                                                                 const std::vector<Render::Vector2Int>& cells) {
    Game::GameTutorialOptions step;
    step.Blackout = true;
    // Only the first cell decides the narrator's position: y = 6 gives 0.675, y = 7 gives 0.25. An
    // empty list also gives 0.25.
    const bool low = !cells.empty() && cells.front().y < 7;
    step.Narrator = NarratorData{text, low ? Render::Vector2{0.35f, 0.675f} : Render::Vector2{0.35f, 0.25f},
                                 Localization::T::GetString("Next"), ""};
    step.LightedSlots = cells;
    step.ExitCondition = Game::ExitConditionType::Confirm;
    return step;
}

Render::Vector2Int UncompleteTutorialController::FindElement(const SlotTest& test) {
    return Find(Search::Element, test);
}
Render::Vector2Int UncompleteTutorialController::FindFloor(const SlotTest& test) { return Find(Search::Floor, test); }
Render::Vector2Int UncompleteTutorialController::FindOption(const SlotTest& test) { return Find(Search::Any, test); }

// Returns a qualifying slot near the middle in index order and avoids those lit before, so
// successive introductions point at different slots where they can. When no unused slot is found
// it falls back to a used one, and to NoCell if none of those qualifies either.
Render::Vector2Int UncompleteTutorialController::Find(Search search, const SlotTest& test) {
    if (!usedSlots) usedSlots.emplace();
    if (_game->Field == nullptr) return NoCell;
    const auto& field = *_game->Field;
    const Render::Vector2Int size = field.Size();
    const int count = size.x * size.y;
    // Half the slots, a half going to the even neighbour.
    const int m = static_cast<int>(std::nearbyint(count / 2.0));
    // Checks the searched part for null before the test runs; Search::Any skips this, as a turn is
    // a property of the slot itself.
    const auto qualifies = [&](const Game::Slot& slot) {
        if (search == Search::Element && slot.Element == nullptr) return false;
        if (search == Search::Floor && slot.Floor == nullptr) return false;
        return test(slot);
    };
    // Indices run row by row: with a width of 9, index 13 is cell (4, 1). An index outside the
    // field gives null, which the loop skips.
    const auto at = [&](int index) -> std::shared_ptr<Game::Slot> {
        if (index < 0 || index >= count) return nullptr;
        return field.Item(index % size.x, index / size.x);
    };
    const auto used = [&](const std::shared_ptr<Game::Slot>& slot) {
        return std::find(usedSlots->begin(), usedSlots->end(), slot) != usedSlots->end();
    };
    for (int i = 0; i < m; ++i) {
        // Steps away from the middle on both sides, the lower index first: from 40 the order is
        // 40, 39, 41, 38, 42. The first round visits the middle twice, which is harmless, as a
        // slot rejected once is rejected again.
        for (int index : {m - i, m + i}) {
            auto slot = at(index);
            if (slot == nullptr || used(slot) || !qualifies(*slot)) continue;
            usedSlots->push_back(slot);
            return slot->Position;
        }
    }
    // Two kinds can share their only slot, for example a turn beneath a crate; the second one then
    // lights the slot again.
    for (const auto& slot : *usedSlots)
        if (slot != nullptr && qualifies(*slot)) return slot->Position;
    return NoCell;
}

// The chain of introductions is a recursion, each pass handling one kind, and usedSlots carries
// over from pass to pass.
Engine::Routine UncompleteTutorialController::Execute(GameTutorialView& view) {
    if (!usedSlots) usedSlots.emplace();
    const std::optional<std::string> type = PickTutorialType();
    // Returns before LockUI, so there is no lock to release when nothing is new.
    if (!type) co_return;
    view.LockUI();
    _view = &view;
    Game::GameTutorialOptions step = Tutorial(PickTutorialText(*type), PickTutorialHighlights(*type));
    view.ShowTutorial(step);
    {
        RoutineRunner::WaitForEvent confirm(view.ConfirmButtonClicked);
        co_await confirm;
    }
    view.HideTutorial();
    co_await Engine::WaitSeconds{SettleSeconds};
    // Recorded only after the player has confirmed, so an introduction cut short is shown again.
    // It has to come before the check below, or the same kind would be picked without end.
    _player->CompletedTutorials.push_back(*type);
    _savePlayerProfileSignal->Fire();
    view.ReleaseUI();
    // The number of passes is bounded, since each one adds a key that FirstNewKind then skips. The
    // interface is released before the check, and the next pass locks it again.
    if (ShouldBeShown(*_player, *_game)) {
        // The inner routine is held in a local, so it lives until its wait is over.
        Engine::Routine next = Execute(view);
        co_await next;
    }
}

}  // namespace Tidewell::Tutorials
