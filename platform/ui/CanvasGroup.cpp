/*
 * Climbs from a node to the root, letting the enabled groups on the way decide whether selectables
 * there may be used.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/ComponentCast.h"
#include "platform/engine/Node.h"

namespace UI {

bool CanvasGroup::AllowsInteraction(const Engine::Node& node) {
    for (const Engine::Node* up = &node; up != nullptr; up = up->Parent()) {
        bool stop = false;
        for (std::size_t i = 0; i < up->ComponentCount(); ++i) {
            const CanvasGroup* group = Engine::ComponentCast<CanvasGroup>(up->ComponentAt(i));
            if (group == nullptr || !group->Enabled()) continue;
            if (!group->_interactable) return false;
            // Acted on only after the node's remaining components, so a non-interactable group
            // beside this one still refuses.
            stop = stop || group->_ignoreParentGroups;
        }
        if (stop) return true;
    }
    return true;
}

}  // namespace UI
