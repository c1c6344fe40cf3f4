/*
 * Draws a leaderboard into a scroll list and keeps one row per user id between redraws. Setup
 * stores the player's id and the prizes that RenderLeaderBoard reads, so it has to run before the
 * first draw. A draw fills the rows, orders them by sibling index, rebuilds the layout and then
 * lays the player's row over its place in the list. AwakeTable makes that last step run again
 * whenever the scroll value changes. Rows get their tooltip content from RenderTooltipPrizes
 * through a callback that captures this table.
 */
#include "events/Views/Common/RankedTableBase.h"

#include <algorithm>
#include <vector>

#include "core/Widgets/Helpers.h"
#include "events/Views/Common/EventRewardLines.h"
#include "platform/engine/Log.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Tidewell::Events {

void RankedTableBase::AwakeTable() {
    RowTemplate().GetNode().SetActive(false);
    _hardCurRewardView->GetNode().SetActive(false);
    _infinityLivesRewardView->GetNode().SetActive(false);
    _boosterRewardView->GetNode().SetActive(false);
    OwnRow().GetNode().SetActive(false);
    _selfUserViewAlternate->GetNode().SetActive(false);
    _scrollListener = _scrollRect->OnValueChanged().AddListener([this](Render::Vector2) { OnScrollValueChanged(); });
}

void RankedTableBase::Setup(const std::string& userId, const std::string& userName, const std::string& userAvatar,
                            int consolationPlace, RewardsByRank rewardsByRank, bool rewardsTaken) {
    _userId = userId;
    _userName = userName;
    _userAvatar = userAvatar;
    _consolationPlace = consolationPlace;
    _rewardsByRank = std::move(rewardsByRank);
    _rewardsTaken = rewardsTaken;
}

void RankedTableBase::ShowConnectionLost() {
    // Stopped before the check below, so a table without the notice still loses its spinner.
    _spinner->SetActive(false);
    if (!_table || !_noInternet || !_topTransform) {
        Engine::Log::Error("This ranked table has no no-internet notice to show");
        return;
    }
    _table->SetActive(false);
    _noInternet->SetActive(true);
    _topTransform->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    _topTransform->SetPivot({0.5f, 0});
    _topTransform->SetAnchoredPosition({0, -120});
}

void RankedTableBase::RenderLeaderBoard(const IEventLeaderBoard& leaderboard) {
    const std::vector<LeaderboardRecord> records = leaderboard.GetRecordsByRanks();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const LeaderboardRecord& record = records[i];
        // The player's record is drawn with the name and avatar given to Setup, not with those the
        // leaderboard holds.
        const bool self = record.UserId == _userId;
        RankedTableRowView::Entry entry{record.Rank,
                                        record.Score,
                                        self ? _userName : record.Name,
                                        self ? _userAvatar : record.Avatar,
                                        _rewardsByRank.contains(record.Rank),
                                        _rewardsTaken};
        if (entry.Name.empty()) entry.Name = Helpers::MakeDefaultUserName(record.UserId);

        RankedTableRowView* row = Row(record.UserId);
        if (row != nullptr) {
            row->UpdateState(entry);
        } else {
            // Only other users need a copy. The player's row already exists in the layout, so it
            // is drawn even when no layout loader was set.
            row = self ? &OwnRow() : CopyRow();
            if (row == nullptr) {
                Engine::Log::Error("A ranked table could not make the row of {0}", record.UserId);
                // The failed id stays out of _userViews, so the next redraw tries to make its row
                // again.
                continue;
            }
            row->GetNode().SetActive(true);
            row->Initialize(entry, [this](Engine::Node& container, int rank) { RenderTooltipPrizes(container, rank); });
            // Assigns as well as inserts: the id may already be in the map with a reference that
            // gave null above.
            _userViews.insert_or_assign(record.UserId, Engine::Ref<RankedTableRowView>(row));
        }
        // The player's row lies over the list; its place there takes the position.
        Engine::Node& placed = self ? _selfUserViewAlternate->GetNode() : row->GetNode();
        if (self) placed.SetActive(true);
        placed.SetSiblingIndex(i);
    }
    // The template stays hidden behind the rows.
    RowTemplate().GetNode().SetAsLastSibling();
    // The rebuild has to come before the placement, which reads the rect of the player's place and
    // would otherwise find it where it was before the reorder.
    if (UI::RectTransform* content = _scrollRect->Content()) UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    OnScrollValueChanged();
}

void RankedTableBase::OnScrollValueChanged() {
    // Until the player has a row, its place holds none in the list.
    if (!_selfUserViewAlternate || !_selfUserViewAlternate->GetNode().ActiveSelf()) return;
    UI::RectTransform& viewport = UI::RectTransform::Ensure(_scrollRect->GetNode());
    UI::RectTransform& self = UI::RectTransform::Ensure(OwnRow().GetNode());
    UI::RectTransform& place = *_selfUserViewAlternate;
    // The row's pivot goes on the same point of its place; both are measured from the viewport's middle,
    // where the row is anchored.
    const UI::LocalRect placeRect = place.Rect();
    const Render::Vector2 pivot = self.Pivot();
    const Render::Vector2 at = viewport.FromLocalOf(
        place, {placeRect.x + pivot.x * placeRect.width, placeRect.y + pivot.y * placeRect.height});
    const Render::Vector2 middle = viewport.Rect().Center();
    const float half = viewport.Size().y / 2;
    const float height = placeRect.height;
    const float bottomMargin = _ownRowMargin == OwnRowMargin::TopAndBottom ? _viewportOffset : 0;
    // Keeps the whole row inside the viewport. With a viewport 1000 high, a row 100 high, pivot
    // 0.5 and an offset of 20, y stops at 500 - 20 - 50 = 430 at the top and at 50 - 500 = -450 at
    // the bottom, or -430 with TopAndBottom. The lower limit is applied last, so it wins when the
    // viewport is too short for both.
    float y = std::min(at.y - middle.y, half - _viewportOffset - (1 - pivot.y) * height);
    y = std::max(y, pivot.y * height - half + bottomMargin);
    // The row lies outside the content, so the list's layout does not size it; it takes the size
    // of its place on each update.
    self.SetSizeDelta(place.Size());
    self.SetAnchoredPosition({at.x - middle.x, y});
}

void RankedTableBase::RenderTooltipPrizes(Engine::Node& targetTransform, int userRank) {
    const auto found = _rewardsByRank.find(userRank);
    if (found == _rewardsByRank.end()) {
        EventRewardLines::Clear(targetTransform);
        return;
    }
    const EventRewardLines::Templates templates{*_hardCurRewardView, *_boosterRewardView, *_infinityLivesRewardView};
    EventRewardLines::Show(_layouts.get(), templates, found->second, targetTransform);
}

// Turns the player's index into a share of the list; the scroll position runs the other way, with
// 1 at the top. Index 5 of 20 records, with no rows above and no margin, gives a share of 0.25 and
// a position of 0.75. A player who is not in the records keeps index -1, which the clamp then
// turns into the top of the list. The early return for an empty list also avoids a division by
// zero.
void RankedTableBase::ScrollToPlayer(const IEventLeaderBoard& leaderboard, int rowsAbove, float margin) {
    const std::vector<LeaderboardRecord> records = leaderboard.GetRecordsByRanks();
    if (records.empty()) return;
    int index = -1;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].UserId == _userId) index = static_cast<int>(i);
    const float share = static_cast<float>(index + rowsAbove) / static_cast<float>(records.size()) + margin;
    _scrollRect->SetNormalizedPosition({0, 1 - std::clamp(share, 0.0f, 1.0f)});
}

RankedTableRowView* RankedTableBase::Row(const std::string& userId) const {
    const auto found = _userViews.find(userId);
    return found != _userViews.end() ? found->second.Get() : nullptr;
}

// Null without a layout loader or when the copy's root has no row component. OnRowCopied runs
// here, before the caller initializes the row, so a derived table can complete it before its first
// draw.
RankedTableRowView* RankedTableBase::CopyRow() {
    Engine::Node& source = RowTemplate().GetNode();
    if (!_layouts) return nullptr;
    UI::LayoutResult copy = _layouts->Copy(source, source.Parent());
    RankedTableRowView* row = copy.RootComponent<RankedTableRowView>();
    if (row != nullptr) OnRowCopied(*row);
    return row;
}

}  // namespace Tidewell::Events
