/*
 * Supplies the defaults a floor view inherits when it has no removal, spawn or disposal of its
 * own.
 */
#include "board_view/Floors/BaseFloorView.h"

#include "platform/engine/Node.h"

namespace Tidewell::Game {

void BaseFloorView::RemoveElement(Action onComplete) {
    (void)onComplete;
    // Thrown before onComplete is called, so a caller waiting on it gets only the exception.
    throw FloorViewError("Removing this floor's view is not implemented");
}

void BaseFloorView::Dispose() { Engine::Destroy(GetNode()); }

void BaseFloorView::SpawnFloor(bool withNestedAnimation, Action onComplete) {
    (void)withNestedAnimation;
    if (onComplete) onComplete();
}

void BaseFloorView::Play(const char* soundId) {
    if (_services.AudioPlayer) _services.AudioPlayer->Play(soundId, false, false);
}

}  // namespace Tidewell::Game
