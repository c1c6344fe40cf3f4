#pragma once
// Settings for a whole subtree: its alpha multiplies every graphic below (groups multiply down the
// tree), `interactable` false makes every selectable below non-interactable, `blocksRaycasts`
// false lets the pointer pass through every graphic below. `ignoreParentGroups` starts afresh from
// this group. A disabled group has no effect.
#include "platform/engine/Component.h"

namespace UI {

class CanvasGroup : public Engine::Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // Whether the groups on this node and above let selectables on `node` be used.
    static bool AllowsInteraction(const Engine::Node& node);

    template <class V>
    void Fields(V& v) {
        v("alpha", _alpha);
        v("interactable", _interactable);
        v("blocksRaycasts", _blocksRaycasts);
        v("ignoreParentGroups", _ignoreParentGroups);
    }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace UI
