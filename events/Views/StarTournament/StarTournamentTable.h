#pragma once
// The star tournament's table as both of its windows draw it (RankedTable with the star tournament's rows):
// the player's own row pinned below the top edge or on the bottom edge, and the no-internet notice.
// Settings (layout data): those of RankedTableBase, the notice's included.
#include <memory>

#include "events/Views/Common/RankedTable.h"
#include "events/Views/StarTournament/StarTournamentTableWindowUserView.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Events {

class StarTournamentTable : public View,
                            public Inject::IInjectable,
                            public RankedTable<StarTournamentTableWindowUserView> {
public:
    StarTournamentTable() : RankedTable(OwnRowMargin::Top) {}

    INJECT_METHOD(Inject::Optional<UI::LayoutLoader> layouts) { SetLayoutLoader(std::move(layouts)); }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    template <class V>
    void Fields(V& visitor) {
        TableFields(visitor);
        NoInternetFields(visitor);
    }

protected:
    void Awake() override { AwakeTable(); }
};

}  // namespace Tidewell::Events
