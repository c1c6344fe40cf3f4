#pragma once
// The star tournament's table as both of its windows draw it: one row per user in rank order (rows are made
// once per user id and refreshed on every redraw), the player's own row outside the scrolled content kept
// over its place in the list, or pinned below the top edge or on the bottom edge when that place scrolls
// out, prize icons for the rewarded ranks with a tooltip of the rank's prize, the spinner of a running
// sync and the no-internet notice.
// Settings (layout data): _scrollRect, _spinner, _userView (the row template, in the content),
// _selfUserView (outside the content, a child of the scroll view), _selfUserViewAlternate (its placeholder
// in the content), _viewportOffset, the tooltip item templates _hardCurRewardView, _infinityLivesRewardView,
// _boosterRewardView, and _topTransform, _table, _noInternet.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commerce/Rewards/BoosterWithAmountRewardView.h"
#include "commerce/Rewards/HardCurRewardView.h"
#include "commerce/Rewards/InfinityLivesRewardView.h"
#include "core/Views/View.h"
#include "events/EventReward.h"
#include "events/Ranked/IEventLeaderBoard.h"
#include "events/Views/StarTournamentTableWindowUserView.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Tidewell::Events {

class StarTournamentTable : public View, public Inject::IInjectable {
public:
    using RewardsByRank = std::map<int, EventReward>;

    INJECT_METHOD(Inject::Optional<UI::LayoutLoader> layouts) { _layouts = std::move(layouts); }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    // Who the player is and what the ranks pay; rewardsTaken draws the prize icons opened.
    void Setup(const std::string& userId, const std::string& userName, int consolationPlace,
               RewardsByRank rewardsByRank, bool rewardsTaken);
    void ShowConnectionLost();
    void UpdateSpinner(bool syncInProgress);
    void RenderLeaderBoard(const IEventLeaderBoard& leaderboard);
    void OnScrollValueChanged();
    void RenderTooltipPrizes(Engine::Node& targetTransform, int userRank);
    // Puts the player's row `rowsAbove` rows from the top of the list, plus `margin` of the list.
    void ScrollToPlayer(const IEventLeaderBoard& leaderboard, int rowsAbove, float margin);

    const std::string& UserId() const { return _userId; }
    int ConsolationPlace() const { return _consolationPlace; }
    const RewardsByRank& Rewards() const { return _rewardsByRank; }
    // The row of a user id; null before it was drawn.
    StarTournamentTableWindowUserView* UserViewOf(const std::string& userId) const;
    std::size_t RowCount() const { return _userViews.size(); }
    StarTournamentTableWindowUserView& SelfUserView() const { return *_selfUserView; }
    UI::RectTransform& SelfUserViewAlternate() const { return *_selfUserViewAlternate; }
    UI::ScrollRect& Scroll() const { return *_scrollRect; }
    float ViewportOffset() const { return _viewportOffset; }
    Engine::Node& Spinner() const { return *_spinner; }
    Engine::Node& TableNode() const { return *_table; }
    Engine::Node& NoInternet() const { return *_noInternet; }

    JSON_FIELDS(_scrollRect, _spinner, _userView, _selfUserView, _selfUserViewAlternate, _viewportOffset,
                _hardCurRewardView, _infinityLivesRewardView, _boosterRewardView, _topTransform, _table, _noInternet)

protected:
    void Awake() override;

private:
    template <class TView>
    TView* CopyTemplate(TView& source, Engine::Node& parent);

    UI::LayoutMember<UI::ScrollRect> _scrollRect;
    UI::LayoutMember<Engine::Node> _spinner;
    UI::LayoutMember<StarTournamentTableWindowUserView> _userView;
    UI::LayoutMember<StarTournamentTableWindowUserView> _selfUserView;
    UI::LayoutMember<UI::RectTransform> _selfUserViewAlternate;
    float _viewportOffset = 0;
    UI::LayoutMember<Purchasing::HardCurRewardView> _hardCurRewardView;
    UI::LayoutMember<Purchasing::InfinityLivesRewardView> _infinityLivesRewardView;
    UI::LayoutMember<Purchasing::BoosterWithAmountRewardView> _boosterRewardView;
    UI::LayoutMember<UI::RectTransform> _topTransform;
    UI::LayoutMember<Engine::Node> _table;
    UI::LayoutMember<Engine::Node> _noInternet;

    std::shared_ptr<UI::LayoutLoader> _layouts;
    std::string _userId;
    std::string _userName;
    int _consolationPlace = 0;
    bool _rewardsTaken = false;
    RewardsByRank _rewardsByRank;
    std::map<std::string, Engine::Ref<StarTournamentTableWindowUserView>> _userViews;
    Engine::Connection _scrollListener;
};

}  // namespace Tidewell::Events
