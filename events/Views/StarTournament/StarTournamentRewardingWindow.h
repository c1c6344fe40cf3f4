#pragma once
// The star tournament's result: the final table (StarTournamentTable, prize icons opened once the rank
// reward is taken), the player's rank and the prize: a gift box skinned by rank for a rewarded rank, or the
// consolation item. Taking it: submit fades the table out and brings the prize to the middle; a tap opens the
// box and fans its rewards out under the caption "Your reward!" (assembled from two-letter pieces); the
// next tap raises GetReward (a consolation item needs that one tap only). With the rank reward already
// taken the opened box shows and continue closes the window.
//   table --submit--> in the middle (_canOpen; a consolation item also _canCollect) --tap--> open (fan,
//   _canCollect) --tap--> GetReward (the mediator grants, flies the items and closes)
// Settings (layout data): those of Window, the buttons _submitButton, _continueButton, _selfProfileButton,
// _openButton; _rankLabel, _rewardCaption, _reward (the box, its node also the one moved), _rewardSpine
// (the node that carries the box's skeleton, _rewardSkeleton), _rewardContainer (the box's contents),
// _rewardOpened, _rewardOpenedImage, _windowRewardSection, _windowRewardCaption, _windowRewardClickLabel,
// _windowRewardClick, _window (the table part's fade), the flying item templates _hardCurMainRewardView,
// _infinityLivesMainRewardView, _boosterMainRewardView, _rewardSkins, _openedRewardSkins (ranks 1, 2, 3 and
// the rest), the motion settings rewardAngleStep, rewardFinalPosition, captionFinalPosition, and _tableView.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "commerce/Rewards/BaseRewardView.h"
#include "commerce/Rewards/BoosterWithAmountRewardView.h"
#include "commerce/Rewards/HardCurRewardView.h"
#include "commerce/Rewards/InfinityLivesRewardView.h"
#include "core/Windows/Window.h"
#include "events/EventReward.h"
#include "events/Ranked/IEventLeaderBoard.h"
#include "events/Views/StarTournament/StarTournamentTable.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"
#include "platform/json/Fields.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Events {

class StarTournamentRewardingWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Events/StarTournamentRewardingWindow";

    INJECT_METHOD(Inject::Optional<UI::LayoutLoader> layouts, Inject::Optional<Engine::Resources> resources) {
        _layouts = std::move(layouts);
        _resources = std::move(resources);
    }
    void InjectFrom(Inject::Container& container) override {
        Window::InjectFrom(container);
        container.Inject(static_cast<StarTournamentRewardingWindow&>(*this));
    }

    Engine::Event<> SubmitButtonClicked;
    Engine::Event<> ContinueButtonClicked;
    Engine::Event<> SelfProfileButtonClicked;
    Engine::Event<> OpenButtonClicked;
    Engine::Event<> GetReward;
    Engine::Event<> BoxOpen;

    float rewardAngleStep = 30;
    Engine::Vector3 rewardFinalPosition{0, 280, 0};
    Engine::Vector3 captionFinalPosition{0, 450, 0};

    // The items that fly out of the box, in order: hard currency, the booster kinds, lives.
    std::vector<Purchasing::BaseRewardView*> RewardViews;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void InitializeByMediator(const std::string& userId, const std::string& userName, bool hasConnection,
                              bool syncedRewarding, bool syncInProgress, int consolationPlace,
                              std::chrono::seconds eventTime, const IEventLeaderBoard& leaderboard,
                              StarTournamentTable::RewardsByRank rewardsByRank, const EventReward& consolationPrize,
                              bool rankRewardRecieved);
    void ShowConnectionLost();
    void UpdateSpinner(bool syncInProgress) { Table().UpdateSpinner(syncInProgress); }
    void RenderLeaderBoard(const IEventLeaderBoard& leaderboard) { Table().RenderLeaderBoard(leaderboard); }
    void UpdatePlayer(const IEventLeaderBoard& leaderboard);
    void UpdateButtons(bool rankRewardRecieved);
    void ScrollToPlayer(const IEventLeaderBoard& leaderboard);

    void TakeReward();
    void TakeConsolationReward();
    void OpenReward();
    Engine::Routine TakeRewardRoutine();
    Engine::Routine TakeConsolationRewardRoutine();
    Engine::Routine ShowRewardAnimation();
    std::shared_ptr<Skeleton::TrackEntry> HideBox();
    void PrepareCaption();
    // Makes a piece's text show only the characters from `position` (a pair, with a following space);
    // returns where the next piece starts.
    static int PrepareCaptionFragment(UI::Label& textMesh, int position);

    std::string GetRewardSkin(int rank) const;
    std::string GetRewardSprite(int rank) const;

    StarTournamentTable& Table() const { return *_tableView; }
    int HardCurrency() const { return _hardCurrency; }
    bool CanOpen() const { return _canOpen; }
    bool CanCollect() const { return _canCollect; }
    Purchasing::BaseRewardView* ConsolationRewardView() const { return _consolationPrize.Get(); }
    Engine::Node& RewardBox() const { return *_reward; }
    Engine::Node& RewardOpened() const { return *_rewardOpened; }
    const UI::Image& RewardOpenedImage() const { return *_rewardOpenedImage; }
    Engine::Node& RewardContainer() const { return *_rewardContainer; }
    Skeleton::SkeletonGraphic* RewardSpine();
    const UI::Label& RankLabel() const { return *_rankLabel; }
    const UI::Label& ClickLabel() const { return *_windowRewardClickLabel; }
    UI::Button& SubmitButton() const { return *_submitButton; }
    UI::Button& ContinueButton() const { return *_continueButton; }
    UI::Button& OpenButton() const { return *_openButton; }
    const std::vector<Engine::Ref<UI::Label>>& Captions() const { return _captions; }

    JSON_FIELDS_DERIVED(Window, rewardAngleStep, _submitButton, _continueButton, _selfProfileButton, _openButton,
                        _rankLabel, _rewardCaption, _reward, _rewardSpine, _rewardSkeleton, _rewardContainer,
                        _rewardOpened, _rewardOpenedImage, _windowRewardSection, _windowRewardCaption,
                        _windowRewardClickLabel, _windowRewardClick, _window, _hardCurMainRewardView,
                        _infinityLivesMainRewardView, _boosterMainRewardView, _rewardSkins, _openedRewardSkins,
                        _tableView)

private:
    void UpdateRewards(const IEventLeaderBoard& leaderboard, const EventReward& consolationPrize);
    void UpdateReward(const EventReward& reward);
    void UpdateMainReward(const EventReward& reward);
    Engine::Routine FadeTableOut();

    UI::LayoutMember<UI::Button> _submitButton;
    UI::LayoutMember<UI::Button> _continueButton;
    UI::LayoutMember<UI::Button> _selfProfileButton;
    UI::LayoutMember<UI::Button> _openButton;
    UI::LayoutMember<UI::Label> _rankLabel;
    UI::LayoutMember<Engine::Node> _rewardCaption;
    UI::LayoutMember<Engine::Node> _reward;
    UI::LayoutMember<Engine::Node> _rewardSpine;
    std::string _rewardSkeleton;
    UI::LayoutMember<Engine::Node> _rewardContainer;
    UI::LayoutMember<Engine::Node> _rewardOpened;
    UI::LayoutMember<UI::Image> _rewardOpenedImage;
    UI::LayoutMember<Engine::Node> _windowRewardSection;
    UI::LayoutMember<UI::Label> _windowRewardCaption;
    UI::LayoutMember<UI::Label> _windowRewardClickLabel;
    UI::LayoutMember<Engine::Node> _windowRewardClick;
    UI::LayoutMember<UI::CanvasGroup> _window;
    UI::LayoutMember<Purchasing::HardCurRewardView> _hardCurMainRewardView;
    UI::LayoutMember<Purchasing::InfinityLivesRewardView> _infinityLivesMainRewardView;
    UI::LayoutMember<Purchasing::BoosterWithAmountRewardView> _boosterMainRewardView;
    std::vector<std::string> _rewardSkins;
    std::vector<UI::SpriteRef> _openedRewardSkins;
    UI::LayoutMember<StarTournamentTable> _tableView;

    std::shared_ptr<UI::LayoutLoader> _layouts;
    std::shared_ptr<Engine::Resources> _resources;
    Skeleton::SkeletonGraphic* _giftBox = nullptr;
    bool _canOpen = false;
    bool _canCollect = false;
    int _hardCurrency = 0;
    bool _rewardsTaken = false;
    Engine::Ref<Purchasing::BaseRewardView> _consolationPrize;
    std::vector<Engine::Ref<UI::Label>> _captions;
    Engine::ConnectionSet _clicks;
};

}  // namespace Tidewell::Events
