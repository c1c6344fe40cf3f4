/*
 * Turns leaderboard records into row views inside a scroll view and holds the player's own row
 * over its place there. Setup supplies the id, name and rewards that the drawing reads, so it
 * comes before RenderLeaderBoard, which makes or refreshes rows through _userViews, orders them,
 * forces a layout pass and ends in OnScrollValueChanged. Scrolling calls that same method. New
 * rows get a callback into RenderTooltipPrizes, which reads _rewardsByRank at the time it runs, so
 * a later Setup also changes what the tooltips list.
 */
#include "events/Views/StarTournamentTable.h"

#include <algorithm>
#include <limits>

#include "core/Widgets/Helpers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<StarTournamentTable> registration;
}  // namespace

void StarTournamentTable::Awake() {
    _userView->GetNode().SetActive(false);
    _hardCurRewardView->GetNode().SetActive(false);
    _infinityLivesRewardView->GetNode().SetActive(false);
    _boosterRewardView->GetNode().SetActive(false);
    // The player's row and its place show once the player is in the table.
    _selfUserView->GetNode().SetActive(false);
    _selfUserViewAlternate->GetNode().SetActive(false);
    // The scroll value is ignored: the handler works out the position afresh from the
    // placeholder's world position.
    _scrollListener = _scrollRect->OnValueChanged().AddListener([this](Render::Vector2) { OnScrollValueChanged(); });
}

void StarTournamentTable::Setup(const std::string& userId, const std::string& userName, int consolationPlace,
                                RewardsByRank rewardsByRank, bool rewardsTaken) {
    _userId = userId;
    _userName = userName;
    _consolationPlace = consolationPlace;
    _rewardsByRank = std::move(rewardsByRank);
    _rewardsTaken = rewardsTaken;
}

void StarTournamentTable::ShowConnectionLost() {
    _spinner->SetActive(false);
    _table->SetActive(false);
    _noInternet->SetActive(true);
    // Both anchors at the centre and the pivot on the bottom edge put that edge 120 units below
    // the parent's centre.
    _topTransform->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    _topTransform->SetPivot({0.5f, 0});
    _topTransform->SetAnchoredPosition({0, -120});
}

void StarTournamentTable::UpdateSpinner(bool syncInProgress) { _spinner->SetActive(syncInProgress); }

void StarTournamentTable::RenderLeaderBoard(const IEventLeaderBoard& leaderboard) {
    const std::vector<LeaderboardRecord> records = leaderboard.GetRecordsByRanks(std::numeric_limits<int>::max());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const LeaderboardRecord& record = records[i];
        const bool self = record.UserId == _userId;
        std::string name = self ? _userName : record.Name;
        if (name.empty()) name = Helpers::MakeDefaultUserName(record.UserId);
        const bool rewardExists = _rewardsByRank.contains(record.Rank);

        StarTournamentTableWindowUserView* row = UserViewOf(record.UserId);
        if (row != nullptr) {
            row->UpdateState(record.Rank, record.Score, name, rewardExists, _rewardsTaken);
        } else {
            // The player's row is not copied: it is the one laid out outside the content, so it
            // needs no layout loader.
            if (self) {
                row = &*_selfUserView;
            } else if (_layouts) {
                Engine::Node& source = _userView->GetNode();
                UI::LayoutResult copy = _layouts->Copy(source, source.Parent());
                row = copy.RootComponent<StarTournamentTableWindowUserView>();
            } else {
                Engine::Log::Error("The star tournament table has no layout loader to make its rows");
            }
            if (row == nullptr) continue;  // the loader said why
            row->GetNode().SetActive(true);
            if (self) _selfUserViewAlternate->GetNode().SetActive(true);
            // The tooltip callback is handed over only here; UpdateState on later redraws does not
            // take one.
            row->Initialize(record.Rank, record.Score, name, rewardExists, _rewardsTaken,
                            [this](Engine::Node& container, int rank) { RenderTooltipPrizes(container, rank); });
            _userViews.emplace(record.UserId, Engine::Ref<StarTournamentTableWindowUserView>(row));
        }
        // The player's row lies outside the content, so its placeholder takes the place in the
        // order instead.
        Engine::Node& placed = self ? _selfUserViewAlternate->GetNode() : row->GetNode();
        // Indices are given in rising order, so placing a row does not shift the ones placed
        // before it.
        placed.SetSiblingIndex(i);
    }
    // The order just set has to be laid out now, or OnScrollValueChanged would read the
    // placeholder's old position.
    if (UI::RectTransform* content = _scrollRect->Content()) UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    OnScrollValueChanged();
}

void StarTournamentTable::OnScrollValueChanged() {
    if (!_selfUserViewAlternate) return;
    UI::RectTransform& viewport = UI::RectTransform::Ensure(_scrollRect->GetNode());
    const Render::Vector2 local = viewport.WorldToLocal(_selfUserViewAlternate->GetNode().WorldPosition());
    UI::RectTransform& self = UI::RectTransform::Ensure(_selfUserView->GetNode());
    const float half = viewport.Size().y / 2;
    // With a viewport 800 high, an offset of 50 and a row 100 high, y is held between -300 and
    // 350: a placeholder at -600 gives -300, one at 380 gives 350. The lower limit is applied last
    // and wins if the two cross.
    float y = std::min(local.y, half - _viewportOffset);
    y = std::max(y, self.Size().y - half);
    self.SetSizeDelta(_selfUserViewAlternate->Size());
    self.SetAnchoredPosition({local.x, y});
}

void StarTournamentTable::RenderTooltipPrizes(Engine::Node& targetTransform, int userRank) {
    // Hidden at once, gone at the end of the frame: the container shows only this rank's prize.
    for (Engine::Node* child : targetTransform.Children()) {
        child->SetActive(false);
        Engine::Destroy(*child);
    }
    const auto found = _rewardsByRank.find(userRank);
    if (found == _rewardsByRank.end()) return;
    const EventReward& reward = found->second;
    if (reward.HardCurrency > 0) {
        if (auto* view = CopyTemplate(*_hardCurRewardView, targetTransform)) {
            view->Initialize(reward.HardCurrency);
            view->GetNode().SetActive(true);
        }
    }
    // Equal boosters are merged into one item with a count, in order of first appearance: types A,
    // B, A give A with 2 and B with 1.
    std::vector<std::pair<Game::BoosterType, int>> boosters;
    for (Game::BoosterType type : reward.BoostersTypes()) {
        auto kind = std::find_if(boosters.begin(), boosters.end(), [type](const auto& b) { return b.first == type; });
        if (kind == boosters.end()) boosters.emplace_back(type, 1);
        else ++kind->second;
    }
    for (const auto& [type, count] : boosters) {
        if (auto* view = CopyTemplate(*_boosterRewardView, targetTransform)) {
            view->Initialize(type, count);
            view->GetNode().SetActive(true);
        }
    }
    if (reward.InfinityLives >= 1) {
        if (auto* view = CopyTemplate(*_infinityLivesRewardView, targetTransform)) {
            view->Initialize(reward.InfinityLives);
            view->GetNode().SetActive(true);
        }
    }
}

void StarTournamentTable::ScrollToPlayer(const IEventLeaderBoard& leaderboard, int rowsAbove, float margin) {
    const std::vector<LeaderboardRecord> records = leaderboard.GetRecordsByRanks(std::numeric_limits<int>::max());
    // Also keeps the division below from having zero records.
    if (records.empty()) return;
    int index = -1;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].UserId == _userId) index = static_cast<int>(i);
    // With the player at index 4 of 20, rowsAbove 3 and margin 0.025, share is 7 / 20 + 0.025 =
    // 0.375 and the position becomes 0.625, as 1 is the top of the list. The clamp keeps rows near
    // the end within 0 to 1.
    const float share = static_cast<float>(index + rowsAbove) / static_cast<float>(records.size()) + margin;
    _scrollRect->SetNormalizedPosition({0, 1 - std::clamp(share, 0.0f, 1.0f)});
}

StarTournamentTableWindowUserView* StarTournamentTable::UserViewOf(const std::string& userId) const {
    const auto found = _userViews.find(userId);
    return found != _userViews.end() ? found->second.Get() : nullptr;
}

template <class TView>
TView* StarTournamentTable::CopyTemplate(TView& source, Engine::Node& parent) {
    // A missing loader costs the item but not the tooltip: the callers test for null and go on.
    if (!_layouts) {
        Engine::Log::Error("The star tournament table has no layout loader to list a prize");
        return nullptr;
    }
    UI::LayoutResult copy = _layouts->Copy(source.GetNode(), &parent);
    return copy.template RootComponent<TView>();
}

}  // namespace Tidewell::Events
