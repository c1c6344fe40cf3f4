#pragma once
// What the mediators of the ranked tables' windows do alike: the redraw after a sync of the table's own kind,
// and the profile press, which closes the window and opens the profile editor.
#include <memory>

#include "core/Windows/BaseWindow.h"
#include "events/Ranked/BaseRankedEvent.h"
#include "events/Views/Common/OpenEditProfileWindowSignal.h"

namespace Tidewell::Events {

class RankedTableMediation {
public:
    // RankedEventUpdateSignal fires after every tournament's sync: for TEvent's the spinner goes and the
    // table is drawn afresh. Returns that event; null for another kind.
    template <class TEvent, class TView>
    static TEvent* RedrawAfterSync(TView& view, const std::shared_ptr<BaseRankedEvent>& gameEvent) {
        auto* synced = dynamic_cast<TEvent*>(gameEvent.get());
        if (synced == nullptr) return nullptr;
        view.UpdateSpinner(false);
        view.RenderLeaderBoard(synced->LeaderBoard);
        return synced;
    }

    // The signal is taken by value: closing the window may end the mediator that holds it.
    static void OpenEditProfile(BaseWindow& window, std::shared_ptr<OpenEditProfileWindowSignal> signal);
};

}  // namespace Tidewell::Events
