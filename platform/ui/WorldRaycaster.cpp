/*
 * Keeps a process-wide list of the enabled raycasters, in the order they were last enabled;
 * enabling removes an earlier entry first, so none appears twice, and callers get a copy.
 */
#include "platform/ui/WorldRaycaster.h"

#include <algorithm>

namespace UI {

namespace {

std::vector<WorldRaycaster*>& Live() {
    static std::vector<WorldRaycaster*> raycasters;
    return raycasters;
}

void Forget(WorldRaycaster* raycaster) {
    auto& all = Live();
    all.erase(std::remove(all.begin(), all.end(), raycaster), all.end());
}

}  // namespace

std::vector<WorldRaycaster*> WorldRaycaster::All() { return Live(); }

void WorldRaycaster::OnEnable() {
    Forget(this);
    Live().push_back(this);
}

void WorldRaycaster::OnDisable() { Forget(this); }

void WorldRaycaster::OnDestroy() { Forget(this); }

}  // namespace UI
