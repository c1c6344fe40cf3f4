/*
 * Decides which removals belong to the two container commands and redeals the wanted colours of a
 * random container. After a colour is taken, OnColorTaken passes the remaining list to
 * GenerateNewColors, which builds one substitute per distinct colour and applies it to the whole
 * list.
 */
#include "board/Obstacles/RemoveContainerElementCommand.h"

#include "board/Obstacles/RemoveContainerElementGuard.h"
#include "board/Obstacles/RemoveRandomContainerElementCommand.h"

#include <algorithm>

namespace Tidewell::Game {

namespace {

template <class T>
bool Is(const std::shared_ptr<IElement>& element) {
    return dynamic_cast<const T*>(element.get()) != nullptr;
}

}  // namespace

bool RemoveContainerElementGuard::Approve(const std::shared_ptr<IElement>& element,
                                          const RemoveElementOptions& /*options*/) const {
    // Core and filler are both accepted, so a hit on either piece of a container reaches the same
    // command.
    return Is<Container>(element) || Is<ContainerDummy>(element);
}

bool RemoveRandomContainerElementGuard::Approve(const std::shared_ptr<IElement>& element,
                                                const RemoveElementOptions& /*options*/) const {
    return Is<RandomContainer>(element) || Is<RandomContainerDummy>(element);
}

void RemoveRandomContainerElementCommand::OnColorTaken(RandomContainer& core) {
    *core.Colors = GenerateNewColors(*core.Colors);
}

// Keeps length, order and repetition. With A, B and C on the board and A, A, B wanted, the
// distinct list is A, B; if A draws C and B then draws A, the result is C, C, A.
std::vector<ElementColor> RemoveRandomContainerElementCommand::GenerateNewColors(
    const std::vector<ElementColor>& colors) {
    std::vector<ElementColor> distinct;
    for (const auto color : colors) {
        if (std::find(distinct.begin(), distinct.end(), color) == distinct.end()) distinct.push_back(color);
    }
    const auto substitutes = GenerateColorSubstitutes(distinct);
    std::vector<ElementColor> result;
    result.reserve(colors.size());
    for (const auto color : colors) result.push_back(substitutes.at(color));
    return result;
}

std::map<ElementColor, ElementColor> RemoveRandomContainerElementCommand::GenerateColorSubstitutes(
    const std::vector<ElementColor>& distinctColors) {
    const auto& fieldColors = _generator.GetCurrentFieldColors();
    auto pool = fieldColors;
    std::map<ElementColor, ElementColor> substitutes;
    for (const auto color : distinctColors) {
        const bool dealt = std::find(fieldColors.begin(), fieldColors.end(), color) != fieldColors.end();
        // A colour outside the board's set draws nothing from the pool. With distinct input the
        // pool cannot run dry, because each dealt colour uses up one entry of the list it was
        // itself found in.
        if (!dealt || pool.empty()) {
            substitutes[color] = color;
            continue;
        }
        const auto index = static_cast<std::size_t>(_random.Index(static_cast<int>(pool.size())));
        substitutes[color] = pool[index];
        // Taking the drawn colour out keeps two wanted colours from merging into one. A colour may
        // still draw itself.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return substitutes;
}

}  // namespace Tidewell::Game
