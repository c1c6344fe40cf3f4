/*
 * Builds the visible lines of a prize: currency first, then one line per booster kind, then
 * endless lives. Show clears the container before adding, so it can be called again for another
 * prize.
 */
#include "events/Views/Common/EventRewardLines.h"

#include <algorithm>

namespace Tidewell::Events {

std::vector<std::pair<Game::BoosterType, int>> EventRewardLines::BoosterKinds(const EventReward& reward) {
    std::vector<std::pair<Game::BoosterType, int>> kinds;
    for (Game::BoosterType type : reward.BoostersTypes()) {
        // Counts repeats while keeping the order of first appearance: types A, B, A give (A, 2),
        // (B, 1).
        auto kind = std::find_if(kinds.begin(), kinds.end(), [type](const auto& k) { return k.first == type; });
        if (kind == kinds.end()) kinds.emplace_back(type, 1);
        else ++kind->second;
    }
    return kinds;
}

void EventRewardLines::Clear(Engine::Node& container) {
    for (Engine::Node* child : container.Children()) {
        child->SetActive(false);
        Engine::Destroy(*child);
    }
}

void EventRewardLines::Show(UI::LayoutLoader* layouts, const Templates& templates, const EventReward& reward,
                            Engine::Node& container) {
    // The lines of the last prize shown are out of the way of the new ones at once.
    Clear(container);
    // An amount of zero gets no line.
    if (reward.HardCurrency > 0) {
        // A null copy skips just this line; the rest of the prize is still shown.
        if (auto* line = Copy(layouts, templates.HardCurrency, container)) {
            line->Initialize(reward.HardCurrency);
            line->GetNode().SetActive(true);
        }
    }
    for (const auto& [type, count] : BoosterKinds(reward)) {
        if (auto* line = Copy(layouts, templates.Booster, container)) {
            // Filled before it is activated, so the line does not appear with the template's
            // content.
            line->Initialize(type, count);
            line->GetNode().SetActive(true);
        }
    }
    if (reward.InfinityLives > 0) {
        if (auto* line = Copy(layouts, templates.InfinityLives, container)) {
            line->Initialize(reward.InfinityLives);
            line->GetNode().SetActive(true);
        }
    }
}

}  // namespace Tidewell::Events
