#pragma once
// The score tournament's table: a row per player in rank order, the player's own row laid over the list and
// kept inside the viewport while it scrolls, prize icons whose tooltips list a rank's rewards, the time left
// to play, a spinner while a sync runs, and buttons to the rules and to the profile editor.
// Settings (layout data): those of Window, _infoButton, _selfProfileButton, _timerLabel, _timerView,
// _scrollRect, _spinner, _userView (the row template, hidden, under the list's content), _selfUserView (the
// player's row, outside the list), _selfUserViewAlternate (its placeholder in the list), _viewportOffset, and
// the tooltip's line templates _hardCurRewardView, _infinityLivesRewardView, _boosterRewardView.
#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "commerce/Rewards/BoosterWithAmountRewardView.h"
#include "commerce/Rewards/HardCurRewardView.h"
#include "commerce/Rewards/InfinityLivesRewardView.h"
#include "core/Windows/Window.h"
#include "events/EventReward.h"
#include "events/Ranked/IEventLeaderBoard.h"
#include "events/Views/ScoreTournamentTableWindowUserView.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/inject/Inject.h"
#include "platform/json/Fields.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Tidewell::Events {

class ScoreTournamentTableWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Events/ScoreTournamentTableWindow";

    INJECT_METHOD(Inject::Optional<UI::LayoutLoader> layouts, Inject::Optional<Net::HttpClient> http) {
        _layouts = std::move(layouts);
        _http = std::move(http);
    }
    void InjectFrom(Inject::Container& container) override {
        Window::InjectFrom(container);
        container.Inject(static_cast<ScoreTournamentTableWindow&>(*this));
    }

    Engine::Event<> InfoButtonClicked;
    Engine::Event<> SelfProfileButtonClicked;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void InitializeByMediator(const std::string& userId, const std::string& userName, const std::string& userAvatar,
                              bool syncInProgress, int consolationPlace, std::chrono::seconds eventTime,
                              const IEventLeaderBoard& leaderboard, std::map<int, EventReward> rewardsByRank);
    void UpdateSpinner(bool syncInProgress);
    void UpdateTimer(std::chrono::seconds eventTime);
    void RenderLeaderBoard(const IEventLeaderBoard& leaderboard);
    void UpdateLeaderBoard(const IEventLeaderBoard& leaderboard) { RenderLeaderBoard(leaderboard); }
    void OnScrollValueChanged();
    void RenderTooltipPrizes(Engine::Node& targetTransform, int userRank);

    // The rows made so far, by user id.
    const std::map<std::string, ScoreTournamentTableWindowUserView*>& UserViews() const { return _userViews; }
    ScoreTournamentTableWindowUserView& SelfUserView() const { return *_selfUserView; }
    int ConsolationPlace() const { return _consolationPlace; }

    JSON_FIELDS_DERIVED(Window, _infoButton, _selfProfileButton, _timerLabel, _timerView, _scrollRect, _spinner,
                        _userView, _selfUserView, _selfUserViewAlternate, _viewportOffset, _hardCurRewardView,
                        _infinityLivesRewardView, _boosterRewardView)

private:
    UI::LayoutMember<UI::Button> _infoButton;
    UI::LayoutMember<UI::Button> _selfProfileButton;
    UI::LayoutMember<UI::Label> _timerLabel;
    UI::LayoutMember<Engine::Node> _timerView;
    UI::LayoutMember<UI::ScrollRect> _scrollRect;
    UI::LayoutMember<Engine::Node> _spinner;
    UI::LayoutMember<ScoreTournamentTableWindowUserView> _userView;
    UI::LayoutMember<ScoreTournamentTableWindowUserView> _selfUserView;
    UI::LayoutMember<UI::RectTransform> _selfUserViewAlternate;
    float _viewportOffset = 0;
    UI::LayoutMember<Purchasing::HardCurRewardView> _hardCurRewardView;
    UI::LayoutMember<Purchasing::InfinityLivesRewardView> _infinityLivesRewardView;
    UI::LayoutMember<Purchasing::BoosterWithAmountRewardView> _boosterRewardView;

    std::string _userId;
    std::string _userName;
    std::string _userAvatar;
    int _consolationPlace = 0;
    std::map<int, EventReward> _rewardsByRank;
    std::map<std::string, ScoreTournamentTableWindowUserView*> _userViews;

    std::shared_ptr<UI::LayoutLoader> _layouts;
    // For the avatars of the rows copied after the window was injected.
    std::shared_ptr<Net::HttpClient> _http;
    Engine::Connection _infoClick;
    Engine::Connection _selfProfileClick;
    Engine::Connection _scrollChanged;
};

}  // namespace Tidewell::Events
