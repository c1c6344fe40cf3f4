/*
 * Answers questions about the state of a running game: whether the board has settled, how many
 * stars are earned, whether the goals are met, which tutorial applies and what the player's
 * combined stats are. Animate and Release keep the counters that hold the board busy while
 * animations run, and FieldAtRest reads one of them before it looks at the slots. The other
 * queries change nothing and compute their result anew on each call.
 */
#include "board/Game.h"

#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/ColoredElement.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Elements/Pieces/Plague.h"
#include "board/Elements/Pieces/Police.h"

#include <algorithm>

namespace Tidewell::Game {

namespace {

// The element in the slot itself is judged: a decorator around a booster answers with its own NotBusy.
bool SlotAtRest(const std::shared_ptr<Slot>& slot) {
    // A null entry is a place without a cell and must not hold up the whole board.
    if (!slot) return true;
    // Checked before the element, so a locked slot is busy even when it is empty.
    if (slot->LockedForFall()) return false;
    const auto& element = slot->Element;
    if (!element) return true;
    // A coloured hint counts as at rest without its NotBusy being asked.
    if (const auto* colored = dynamic_cast<const ColoredElement*>(element.get()); colored && colored->Hint) return true;
    // A real booster on the board keeps it busy until the booster step has fired it.
    if (const auto* joker = dynamic_cast<const Joker*>(element.get())) return joker->Hint;
    if (const auto* bomb = dynamic_cast<const Bomb*>(element.get())) return bomb->Hint;
    if (const auto* police = dynamic_cast<const Police*>(element.get())) return police->Hint;
    return element->NotBusy();
}

// The pointer to member lets one helper read whichever stat the caller names; without equipment
// the bonus is zero.
float EquipValue(const std::shared_ptr<PlayerStats>& equip, StatFloatProperty PlayerStats::*stat) {
    return equip ? ((*equip).*stat).Value : 0.0F;
}

}  // namespace

// The counter is tested first, so no slot is examined while an animation is still counted.
bool Game::FieldAtRest() const {
    if (_animationsCounter != 0) return false;
    return std::all_of(Field->begin(), Field->end(), SlotAtRest);
}

// Animations may overlap, hence counters instead of flags: after two calls the board stays busy
// until the second Release. Each call needs one Release with the same withUILocking, or a counter
// never returns to zero.
void Game::Animate(bool withUILocking) {
    ++_animationsCounter;
    if (withUILocking) ++_uiLockingCounter;
}

void Game::Release(bool withUILocking) {
    --_animationsCounter;
    if (withUILocking) --_uiLockingCounter;
}

// Thresholds are tried from the highest down and the first one reached decides. With thresholds of
// 5, 10 and 15 waves, wave 12 fails the first test, passes the second and gives 2 stars. Without
// level data the result is 0.
int Game::GetStarsCount() const {
    if (!LevelData) return 0;
    const auto& data = LevelData->Data;
    if (CurrentWaweNumber >= data.WawesForThreeStar) return 3;
    if (CurrentWaweNumber >= data.WawesForTwoStar) return 2;
    if (CurrentWaweNumber >= data.WawesForOneStar) return 1;
    return 0;
}

// Looks only at the element directly in each slot; dynamic_cast of a null element gives null, so
// empty slots need no check of their own.
bool Game::PlagueExists() const {
    return std::any_of(Field->begin(), Field->end(), [](const std::shared_ptr<Slot>& slot) {
        return slot && dynamic_cast<const Plague*>(slot->Element.get()) != nullptr;
    });
}

// An empty goal list counts as completed, as all_of is true for an empty range.
bool Game::AllTasksCompleted() const {
    return std::all_of(Tasks.begin(), Tasks.end(),
                       [](const std::shared_ptr<ITask>& task) { return task->Completed(); });
}

// Goals already completed are passed over, so a node that only they would accept is no longer a
// target.
bool Game::IsTargetElement(const std::shared_ptr<INode>& node, const RemoveElementOptions& options) const {
    return std::any_of(Tasks.begin(), Tasks.end(), [&](const std::shared_ptr<ITask>& task) {
        return task && !task->Completed() && task->Validate(node, options);
    });
}

std::optional<TutorialData> Game::GetCurrentMoveTutorial() const {
    if (!LevelData || MoveTutorialsEnded) return std::nullopt;
    const auto& tutorials = LevelData->Tutorials;
    // Tutorials are numbered by the move about to be made: with MadeMoves at 0, the one whose Move
    // is 1 matches. If several share a move, the first in the list wins.
    const auto found = std::find_if(tutorials.begin(), tutorials.end(),
                                    [this](const TutorialData& tutorial) { return tutorial.Move == MadeMoves + 1; });
    if (found == tutorials.end()) return std::nullopt;
    return *found;
}

// Like the other sums below, adds the battle value and the equipment's value, with no upper or
// lower limit applied.
float Game::SummaryDamage() const {
    return BattlePlayerStats.AttackDamage.Value + EquipValue(EquipPlayerStats, &PlayerStats::AttackDamage);
}
float Game::SummaryHpRegen() const {
    return BattlePlayerStats.HpRegen.Value + EquipValue(EquipPlayerStats, &PlayerStats::HpRegen);
}
float Game::SummaryHealth() const {
    return BattlePlayerStats.Health.Value + EquipValue(EquipPlayerStats, &PlayerStats::Health);
}
float Game::SummaryArmor() const {
    return BattlePlayerStats.Armor.Value + EquipValue(EquipPlayerStats, &PlayerStats::Armor);
}
float Game::SummaryAttackSpeed() const {
    return BattlePlayerStats.AttackSpeed.Value + EquipValue(EquipPlayerStats, &PlayerStats::AttackSpeed);
}
float Game::SummaryAttackRange() const {
    return BattlePlayerStats.AttackRange.Value + (EquipPlayerStats ? EquipPlayerStats->AttackRange.Value : 0.0F);
}
float Game::SummaryCritChance() const {
    return BattlePlayerStats.CritChance.Value + EquipValue(EquipPlayerStats, &PlayerStats::CritChance);
}
float Game::SummaryCritMultipler() const {
    return BattlePlayerStats.CritMultipler.Value + EquipValue(EquipPlayerStats, &PlayerStats::CritMultipler);
}
float Game::SummaryDodgeChance() const {
    return BattlePlayerStats.DodgeChance.Value + EquipValue(EquipPlayerStats, &PlayerStats::DodgeChance);
}

}  // namespace Tidewell::Game
