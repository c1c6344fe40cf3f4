/*
 * Fills the table from a leaderboard and keeps the player's own row in view. RenderLeaderBoard
 * runs on opening and on each update: it reuses the rows kept by user id, makes the absent ones
 * and then places the player's row through OnScrollValueChanged, which also runs on scrolling. The
 * rewards stored by InitializeByMediator decide which rows show a prize and what
 * RenderTooltipPrizes builds for them.
 */
#include "events/Views/ScoreTournamentTableWindow.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/Widgets/Helpers.h"
#include "core/Widgets/TimeSpanExt.h"
#include "platform/engine/Log.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<ScoreTournamentTableWindow> registration;

// Copies the node of a template under the parent and returns the component on the copy's root. The
// loader is injected as optional, so callers must expect null. They fill a copy and switch its
// node on themselves.
template <class T>
T* CopyLine(UI::LayoutLoader* layouts, T& source, Engine::Node& parent) {
    if (layouts == nullptr) return nullptr;
    UI::LayoutResult copy = layouts->Copy(source.GetNode(), &parent);
    return copy.RootComponent<T>();
}
}  // namespace

void ScoreTournamentTableWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    _infoClick = _infoButton->OnClick().AddListener([this] { InfoButtonClicked.Raise(); });
    _selfProfileClick = _selfProfileButton->OnClick().AddListener([this] { SelfProfileButtonClicked.Raise(); });
    _scrollChanged = _scrollRect->OnValueChanged().AddListener([this](Render::Vector2) { OnScrollValueChanged(); });
}

// The player's data and the rewards are stored before the table is drawn, because
// RenderLeaderBoard reads them for each record.
void ScoreTournamentTableWindow::InitializeByMediator(const std::string& userId, const std::string& userName,
                                                      const std::string& userAvatar, bool syncInProgress,
                                                      int consolationPlace, std::chrono::seconds eventTime,
                                                      const IEventLeaderBoard& leaderboard,
                                                      std::map<int, EventReward> rewardsByRank) {
    _userId = userId;
    _userName = userName;
    _userAvatar = userAvatar;
    _consolationPlace = consolationPlace;
    _rewardsByRank = std::move(rewardsByRank);
    UpdateSpinner(syncInProgress);
    UpdateTimer(eventTime);
    RenderLeaderBoard(leaderboard);
}

void ScoreTournamentTableWindow::UpdateSpinner(bool syncInProgress) { _spinner->SetActive(syncInProgress); }

void ScoreTournamentTableWindow::UpdateTimer(std::chrono::seconds eventTime) {
    // At zero or below there is no time to show, so the timer goes, and the button to the rules
    // with it.
    if (eventTime.count() > 0) {
        _timerLabel->SetText(TimeSpanExt::FormatTime(eventTime));
        return;
    }
    _timerView->SetActive(false);
    _infoButton->GetNode().SetActive(false);
}

void ScoreTournamentTableWindow::RenderLeaderBoard(const IEventLeaderBoard& leaderboard) {
    const std::vector<LeaderboardRecord> records = leaderboard.GetRecordsByRanks();
    // New rows go where the hidden template sits. Without a parent no row can be copied, and only
    // the player's own row can still appear.
    Engine::Node* list = _userView->GetNode().Parent();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const LeaderboardRecord& record = records[i];
        // The player's name and avatar come from the window's own values, not from the record. An
        // empty name of either origin gets a default made from the user id.
        const bool self = record.UserId == _userId;
        std::string name = self ? _userName : record.Name;
        if (name.empty()) name = Helpers::MakeDefaultUserName(record.UserId);
        const std::string& avatar = self ? _userAvatar : record.Avatar;
        const bool rewardExists = _rewardsByRank.contains(record.Rank);

        ScoreTournamentTableWindowUserView* row = nullptr;
        // A known player's row only takes new values; its tooltip callback from the first
        // Initialize stays in place.
        if (auto found = _userViews.find(record.UserId); found != _userViews.end()) {
            row = found->second;
            row->UpdateState(record.Rank, record.Score, name, avatar, rewardExists);
        } else {
            if (self) {
                row = &*_selfUserView;
            } else if (list != nullptr) {
                row = CopyLine(_layouts.get(), *_userView, *list);
                if (row == nullptr) {
                    Engine::Log::Error("The score tournament's table has no layout loader to show {0}", record.UserId);
                    continue;
                }
                // The client must be set before Initialize, which already loads the avatar.
                row->SetHttpClient(_http.get());
            }
            if (row == nullptr) continue;
            row->GetNode().SetActive(true);
            // The row passes its current rank when the tooltip is built, so a player who moves
            // from 4 to 2 gets the rewards of rank 2 without a new callback.
            row->Initialize(record.Rank, record.Score, name, avatar, rewardExists,
                            [this](Engine::Node& target, int rank) { RenderTooltipPrizes(target, rank); });
            _userViews.emplace(record.UserId, row);
        }
        // The player's row lies outside the list, so the placeholder takes its place there: for
        // the third record, i is 2 and the placeholder becomes child 2.
        if (self) {
            _selfUserViewAlternate->GetNode().SetActive(true);
            _selfUserViewAlternate->GetNode().SetSiblingIndex(i);
        } else row->GetNode().SetSiblingIndex(i);
    }
    // The template stays last and hidden.
    _userView->GetNode().SetAsLastSibling();
    // The layout is rebuilt at once because the next call measures the placeholder, which would
    // otherwise still be at its place from before the reordering.
    if (auto* content = _scrollRect->Content()) UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    OnScrollValueChanged();
}

// Lays the player's row over its placeholder, and holds it at the viewport's edge once the
// placeholder scrolls past it.
void ScoreTournamentTableWindow::OnScrollValueChanged() {
    // Until the player has a row, the placeholder holds no place in the list.
    if (!_selfUserViewAlternate || !_selfUserViewAlternate->GetNode().ActiveSelf()) return;
    auto* scroll = _scrollRect->GetNode().GetComponent<UI::RectTransform>();
    auto* self = _selfUserView->GetNode().GetComponent<UI::RectTransform>();
    if (scroll == nullptr || self == nullptr) return;
    UI::RectTransform& placeholder = *_selfUserViewAlternate;
    // Measured from the scroll view's middle, where the player's row is anchored.
    const UI::LocalRect view = scroll->Rect();
    const Render::Vector2 at = scroll->FromLocalOf(placeholder, placeholder.Rect().Center());
    const Render::Vector2 local{at.x - view.Center().x, at.y - view.Center().y};
    const float half = view.height / 2;
    const float height = placeholder.Size().y;
    // With a view 800 high, an offset of 10 and a row of 100, y is kept between -340 and 340, so a
    // placeholder at 500 leaves the row at 340. If the view is too short for both limits, the
    // lower one wins because it is applied last.
    float y = std::min(local.y, half - _viewportOffset - height / 2);
    y = std::max(y, height / 2 - half + _viewportOffset);
    self->SetSizeDelta(placeholder.Size());
    self->SetAnchoredPosition({local.x, y});
}

// Rebuilds the tooltip from nothing on each call, so lines never pile up. A rank without rewards
// leaves it empty, and a line whose copy fails is left out.
void ScoreTournamentTableWindow::RenderTooltipPrizes(Engine::Node& targetTransform, int userRank) {
    targetTransform.DestroyChildren();
    // Destroyed children go at the end of the frame: out of the way of the new lines now.
    for (Engine::Node* child : targetTransform.Children()) child->SetActive(false);
    const auto found = _rewardsByRank.find(userRank);
    if (found == _rewardsByRank.end()) return;
    const EventReward& reward = found->second;
    if (reward.HardCurrency > 0) {
        if (auto* line = CopyLine(_layouts.get(), *_hardCurRewardView, targetTransform)) {
            line->Initialize(reward.HardCurrency);
            line->GetNode().SetActive(true);
        }
    }
    // Equal boosters share one line with a count, in order of first appearance: types A, B, A give
    // A with 2, then B with 1.
    std::vector<std::pair<Game::BoosterType, int>> groups;
    for (Game::BoosterType type : reward.BoostersTypes()) {
        auto group = std::find_if(groups.begin(), groups.end(), [type](const auto& g) { return g.first == type; });
        if (group != groups.end()) ++group->second;
        else groups.emplace_back(type, 1);
    }
    for (const auto& [type, count] : groups) {
        if (auto* line = CopyLine(_layouts.get(), *_boosterRewardView, targetTransform)) {
            line->Initialize(type, count);
            line->GetNode().SetActive(true);
        }
    }
    if (reward.InfinityLives >= 1) {
        if (auto* line = CopyLine(_layouts.get(), *_infinityLivesRewardView, targetTransform)) {
            line->Initialize(reward.InfinityLives);
            line->GetNode().SetActive(true);
        }
    }
}

}  // namespace Tidewell::Events
