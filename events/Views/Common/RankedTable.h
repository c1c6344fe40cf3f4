#pragma once
// The table of RankedTableBase with rows of one kind. A view or window derives from it, lists its settings
// in its own JSON fields (TableFields, and NoInternetFields where its layout has the notice) and calls
// AwakeTable once its references are bound:
//     class RaceTableWindow : public Window, public RankedTable<RaceTableWindowUserView> { ... };
#include <string>

#include "events/Views/Common/RankedTableBase.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell::Events {

template <class TRow>
class RankedTable : public RankedTableBase {
public:
    // The row of a user id; null before it was drawn.
    TRow* UserViewOf(const std::string& userId) const { return dynamic_cast<TRow*>(Row(userId)); }
    TRow& SelfUserView() const { return *_selfUserView; }

protected:
    using RankedTableBase::RankedTableBase;

    template <class V>
    void TableFields(V& visitor) {
        visitor("_scrollRect", _scrollRect);
        visitor("_spinner", _spinner);
        visitor("_userView", _userView);
        visitor("_selfUserView", _selfUserView);
        visitor("_selfUserViewAlternate", _selfUserViewAlternate);
        visitor("_viewportOffset", _viewportOffset);
        visitor("_hardCurRewardView", _hardCurRewardView);
        visitor("_infinityLivesRewardView", _infinityLivesRewardView);
        visitor("_boosterRewardView", _boosterRewardView);
    }
    template <class V>
    void NoInternetFields(V& visitor) {
        visitor("_topTransform", _topTransform);
        visitor("_table", _table);
        visitor("_noInternet", _noInternet);
    }

    RankedTableRowView& RowTemplate() const override { return *_userView; }
    RankedTableRowView& OwnRow() const override { return *_selfUserView; }

private:
    UI::LayoutMember<TRow> _userView;
    UI::LayoutMember<TRow> _selfUserView;
};

}  // namespace Tidewell::Events
