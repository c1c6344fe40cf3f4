#pragma once
// What every ranked event's table does, whatever its rows (RankedTable<TRow> is the typed face a window or
// view derives from): one row per user in rank order, made once per user id and refreshed on every redraw
// (rows are never removed); the player's own row outside the scrolled content, kept over its place in the
// list, or pinned below the top edge or on the bottom edge when that place scrolls out; prize icons for the
// rewarded ranks with a tooltip of the rank's prize; the spinner of a running sync; the no-internet notice.
// Settings (layout data, see RankedTable): _scrollRect, _spinner, _userView (the row template, in the
// content), _selfUserView (outside the content, a child of the scroll view, anchored at its middle),
// _selfUserViewAlternate (its place in the content), _viewportOffset, the tooltip line templates
// _hardCurRewardView, _infinityLivesRewardView, _boosterRewardView and, where the table has the notice,
// _topTransform, _table, _noInternet.
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "commerce/Rewards/BoosterWithAmountRewardView.h"
#include "commerce/Rewards/HardCurRewardView.h"
#include "commerce/Rewards/InfinityLivesRewardView.h"
#include "events/EventReward.h"
#include "events/Ranked/IEventLeaderBoard.h"
#include "events/Views/Common/RankedTableRowView.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Tidewell::Events {

class RankedTableBase {
public:
    using RewardsByRank = std::map<int, EventReward>;
    // How close to the viewport's edges the player's row stops when its place scrolls out: _viewportOffset
    // below the top edge and on the bottom edge, or that far from both edges.
    enum class OwnRowMargin { Top, TopAndBottom };

    RankedTableBase(const RankedTableBase&) = delete;
    RankedTableBase& operator=(const RankedTableBase&) = delete;
    virtual ~RankedTableBase() = default;

    // Who the player is and what the ranks pay; rewardsTaken draws the prizes opened.
    void Setup(const std::string& userId, const std::string& userName, const std::string& userAvatar,
               int consolationPlace, RewardsByRank rewardsByRank, bool rewardsTaken);
    // The notice instead of the table, the top part moved to the middle; for a table whose layout has them.
    void ShowConnectionLost();
    void UpdateSpinner(bool syncInProgress) { _spinner->SetActive(syncInProgress); }
    void RenderLeaderBoard(const IEventLeaderBoard& leaderboard);
    void UpdateLeaderBoard(const IEventLeaderBoard& leaderboard) { RenderLeaderBoard(leaderboard); }
    void OnScrollValueChanged();
    // Every row's tooltip content: the prize of `userRank`, nothing for a rank without one.
    void RenderTooltipPrizes(Engine::Node& targetTransform, int userRank);
    // Puts the player's row `rowsAbove` rows from the top of the list, plus `margin` of the list.
    void ScrollToPlayer(const IEventLeaderBoard& leaderboard, int rowsAbove, float margin);

    // Whether there is a table to draw: more than the player's own row, or a connection to fetch it.
    static bool HasTableToShow(const IEventLeaderBoard& leaderboard, bool hasConnection) {
        return leaderboard.Size() > 1 || hasConnection;
    }

    const std::string& UserId() const { return _userId; }
    int ConsolationPlace() const { return _consolationPlace; }
    const RewardsByRank& Rewards() const { return _rewardsByRank; }
    std::size_t RowCount() const { return _userViews.size(); }
    UI::RectTransform& SelfUserViewAlternate() const { return *_selfUserViewAlternate; }
    UI::ScrollRect& Scroll() const { return *_scrollRect; }
    float ViewportOffset() const { return _viewportOffset; }
    Engine::Node& Spinner() const { return *_spinner; }
    Engine::Node& TableNode() const { return *_table; }
    Engine::Node& NoInternet() const { return *_noInternet; }

protected:
    explicit RankedTableBase(OwnRowMargin ownRowMargin) : _ownRowMargin(ownRowMargin) {}

    void SetLayoutLoader(std::shared_ptr<UI::LayoutLoader> layouts) { _layouts = std::move(layouts); }
    // Hides the templates, the player's row and its place (both show once the player is in the table), and
    // keeps the row over its place while the list scrolls.
    void AwakeTable();

    virtual RankedTableRowView& RowTemplate() const = 0;
    virtual RankedTableRowView& OwnRow() const = 0;
    // A row just copied from the template, before it is first drawn: what the copy does not carry.
    virtual void OnRowCopied(RankedTableRowView& row) { (void)row; }
    // The row of a user id; null before it was drawn.
    RankedTableRowView* Row(const std::string& userId) const;

    UI::LayoutMember<UI::ScrollRect> _scrollRect;
    UI::LayoutMember<Engine::Node> _spinner;
    UI::LayoutMember<UI::RectTransform> _selfUserViewAlternate;
    float _viewportOffset = 0;
    UI::LayoutMember<Purchasing::HardCurRewardView> _hardCurRewardView;
    UI::LayoutMember<Purchasing::InfinityLivesRewardView> _infinityLivesRewardView;
    UI::LayoutMember<Purchasing::BoosterWithAmountRewardView> _boosterRewardView;
    UI::LayoutMember<UI::RectTransform> _topTransform;
    UI::LayoutMember<Engine::Node> _table;
    UI::LayoutMember<Engine::Node> _noInternet;

private:
    RankedTableRowView* CopyRow();

    OwnRowMargin _ownRowMargin;
    std::shared_ptr<UI::LayoutLoader> _layouts;
    std::string _userId;
    std::string _userName;
    std::string _userAvatar;
    int _consolationPlace = 0;
    bool _rewardsTaken = false;
    RewardsByRank _rewardsByRank;
    std::map<std::string, Engine::Ref<RankedTableRowView>> _userViews;
    Engine::Connection _scrollListener;
};

}  // namespace Tidewell::Events
