/*
 * Draws a leaderboard as rows and keeps the player's own row in sight while the list scrolls.
 * InitializeByMediator stores the player's id, name and prizes, which RenderLeaderBoard reads, so
 * it has to come before later leaderboard updates. Rows are remembered by user id, and a repeated
 * render updates them in place. Each render ends in OnScrollValueChanged, which also answers the
 * scroll view and lays the own row over its placeholder. Rows call back into RenderTooltipPrizes
 * when a tooltip is built.
 */
#include "events/Views/RaceTableWindow.h"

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
const UI::ComponentRegistration<RaceTableWindow> registration;
}  // namespace

void RaceTableWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    _infoClick = _infoButton->OnClick().AddListener([this] { InfoButtonClicked.Raise(); });
    _selfProfileClick = _selfProfileButton->OnClick().AddListener([this] { SelfProfileButtonClicked.Raise(); });
    _scrollChange = _scrollRect->OnValueChanged().AddListener([this](Render::Vector2) { OnScrollValueChanged(); });
}

void RaceTableWindow::InitializeByMediator(const std::string& userId, const std::string& userName, bool hasConnection,
                                           std::chrono::seconds eventTime, const IEventLeaderBoard& leaderboard,
                                           RewardsByRank rewardsByRank) {
    // A board of two or more records is drawn even offline. With one record or none it is drawn
    // only with a connection: size 1 without one leads to the notice, size 2 without one to the
    // table.
    if (leaderboard.Size() > 1 || hasConnection) {
        _userId = userId;
        _userName = userName;
        _rewardsByRank = std::move(rewardsByRank);
        // Reads the three members set above: the id to tell the own row, the name to fill it, the
        // prizes to decide on each prize box.
        RenderLeaderBoard(leaderboard);
    } else {
        ShowConnectionLost();
    }
    UpdateTimer(eventTime);
}

void RaceTableWindow::ShowConnectionLost() {
    _spinner->SetActive(false);
    _table->SetActive(false);
    _noInternet->SetActive(true);
    _topTransform->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    _topTransform->SetPivot({0.5f, 0});
    _topTransform->SetAnchoredPosition({0, -120});
}

void RaceTableWindow::UpdateTimer(std::chrono::seconds eventTime) {
    if (eventTime.count() > 0) {
        _timerLabel->SetText(TimeSpanExt::FormatTime(eventTime));
        return;
    }
    _timerView->SetActive(false);
    _infoButton->GetNode().SetActive(false);
}

RaceTableWindowUserView* RaceTableWindow::UserView(const std::string& userId) const {
    const auto found = _userViews.find(userId);
    return found != _userViews.end() ? found->second : nullptr;
}

void RaceTableWindow::RenderLeaderBoard(const IEventLeaderBoard& leaderboard) {
    _spinner->SetActive(false);
    const std::vector<LeaderboardRecord> records = leaderboard.GetRecordsByRanks();
    Engine::Node& templateNode = _userView->GetNode();
    Engine::Node* content = templateNode.Parent();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const LeaderboardRecord& record = records[i];
        const bool self = record.UserId == _userId;
        std::string name = self ? _userName : record.Name;
        // Serves both sources: an empty own name and an empty record name each fall back to a name
        // made from the user id.
        if (name.empty()) name = Helpers::MakeDefaultUserName(record.UserId);
        const bool rewardExists = _rewardsByRank.contains(record.Rank);
        RaceTableWindowUserView* row = UserView(record.UserId);
        if (row != nullptr) {
            row->UpdateState(record.Rank, record.Score, name, rewardExists, false);
        } else {
            if (self) {
                // The own row is not copied: it is the one the layout already holds. It goes into
                // the map like the others, so the next render takes the update path.
                row = &*_selfUserView;
            } else if (_layouts && content != nullptr) {
                UI::LayoutResult copy = _layouts->Copy(templateNode, content);
                row = copy.RootComponent<RaceTableWindowUserView>();
            }
            // Null without a loader, without a parent for the template, or when the copy lacks the
            // row component. Only this row is skipped; the rest are still drawn.
            if (row == nullptr) {
                Engine::Log::Error("The race table could not make the row of {0}", record.UserId);
                continue;
            }
            row->GetNode().SetActive(true);
            row->Initialize(record.Rank, record.Score, name, rewardExists, false,
                            [this](Engine::Node& target, int rank) { RenderTooltipPrizes(target, rank); });
            _userViews.emplace(record.UserId, row);
        }
        // In the list the player is represented by the placeholder, so that takes slot i; the
        // visible own row gets its position from OnScrollValueChanged.
        if (self) _selfUserViewAlternate->GetNode().SetSiblingIndex(i);
        else row->GetNode().SetSiblingIndex(i);
    }
    // The rebuild has to happen before the next call, which reads the placeholder's position and
    // size; these would otherwise still be those from before the rows moved.
    if (auto* root = content != nullptr ? content->GetComponent<UI::RectTransform>() : nullptr)
        UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    OnScrollValueChanged();
}

void RaceTableWindow::OnScrollValueChanged() {
    if (!_selfUserViewAlternate || !_selfUserView) return;
    Engine::Node& scrollNode = _scrollRect->GetNode();
    auto* scrollRect = scrollNode.GetComponent<UI::RectTransform>();
    auto* selfRect = _selfUserView->GetNode().GetComponent<UI::RectTransform>();
    if (scrollRect == nullptr || selfRect == nullptr) return;
    // Converted to the scroll node's own space, the one the limits below are measured in.
    const Engine::Vector3 local = scrollNode.InverseTransformPoint(_selfUserViewAlternate->GetNode().WorldPosition());
    const float half = scrollRect->Size().y / 2;
    const Render::Vector2 size = _selfUserViewAlternate->Size();
    // Example: a view 800 high (half 400), an offset of 50 and a row 100 high keep y between -300
    // and 350. A placeholder at 500 puts the row at 350, one at -600 puts it at -300, and one at
    // 120 is followed exactly. The lower limit is applied last, so it wins if the two cross.
    float y = std::min(local.y, half - _viewportOffset);
    y = std::max(y, size.y - half);
    selfRect->SetAnchoredPosition({local.x, y});
    selfRect->SetSizeDelta(size);
}

void RaceTableWindow::RenderTooltipPrizes(Engine::Node& targetTransform, int userRank) {
    // Clearing comes before the early return, so a reopened tooltip neither repeats its lines nor
    // keeps those of a rank that has no prize.
    targetTransform.DestroyChildren();
    const auto found = _rewardsByRank.find(userRank);
    if (found == _rewardsByRank.end() || !_layouts) return;
    const EventReward& reward = found->second;
    if (reward.HardCurrency > 0) {
        UI::LayoutResult copy = _layouts->Copy(_hardCurRewardView->GetNode(), &targetTransform);
        if (auto* view = copy.RootComponent<Purchasing::HardCurRewardView>()) {
            view->Initialize(reward.HardCurrency);
            view->GetNode().SetActive(true);
        }
    }
    // Equal boosters share one line with a count, in order of first appearance: types A, B, A
    // become A with 2 and B with 1.
    std::vector<std::pair<Game::BoosterType, int>> groups;
    for (const Game::BoosterType type : reward.BoostersTypes()) {
        auto group = std::find_if(groups.begin(), groups.end(), [type](const auto& g) { return g.first == type; });
        if (group == groups.end()) groups.emplace_back(type, 1);
        else ++group->second;
    }
    for (const auto& [type, count] : groups) {
        UI::LayoutResult copy = _layouts->Copy(_boosterRewardView->GetNode(), &targetTransform);
        if (auto* view = copy.RootComponent<Purchasing::BoosterWithAmountRewardView>()) {
            view->Initialize(type, count);
            view->GetNode().SetActive(true);
        }
    }
    if (reward.InfinityLives >= 1) {
        UI::LayoutResult copy = _layouts->Copy(_infinityLivesRewardView->GetNode(), &targetTransform);
        if (auto* view = copy.RootComponent<Purchasing::InfinityLivesRewardView>()) {
            view->Initialize(reward.InfinityLives);
            view->GetNode().SetActive(true);
        }
    }
}

}  // namespace Tidewell::Events
