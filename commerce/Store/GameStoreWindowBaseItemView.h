#pragma once
// One card of the store window. Show(delay) waits the delay (real time, so a paused game still shows the
// store), then enters the shown state, which stands in for the card animator's "Shown" parameter: the
// card fades and swells in on the unscaled clock. Hide() makes the card transparent until its next show.
// Settings (layout data): _fadeGroup (optional, the card's own CanvasGroup).
#include "core/Views/View.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell::Purchasing {

class GameStoreWindowBaseItemView : public View {
public:
    virtual void Show(float delay);
    virtual void Hide();
    virtual void OnShow() {}

    // The "Shown" state of the card's animation.
    bool Shown() const { return _shown; }

    JSON_FIELDS(_fadeGroup)

private:
    Engine::Routine ShowRoutine(float delay);

    UI::ComponentRef<UI::CanvasGroup> _fadeGroup;
    Engine::RoutineHandle _showRoutine;
    Tween::Handle _fade;
    Tween::Handle _swell;
    bool _shown = false;
};

}  // namespace Tidewell::Purchasing
