/*
 * Shows the round's result and plays the taking of its prize with tweens and skeleton animations.
 * InitializeByMediator hands the player and the rewards to the table, reads them back to choose
 * the prize by rank, and prepares the flying copies and caption pieces while they are still
 * hidden. The take routines swap the table for the prize section and set _canOpen and, for a
 * consolation item, _canCollect. OpenReward spends these flags tap by tap, and ShowRewardAnimation
 * sets _canCollect once its timeline completes.
 */
#include "events/Views/StarTournament/StarTournamentRewardingWindow.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "commerce/Fly/FlyAlpha.h"
#include "commerce/Fly/FlyPath.h"
#include "core/Localization/T.h"
#include "events/Views/Common/EventRewardLines.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/i18n/Format.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/skeleton/WaitForAnimationComplete.h"
#include "platform/skeleton/WaitForAnimationEvent.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "platform/tween/WaitForCompletion.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<StarTournamentRewardingWindow> registration;

using Engine::Vector3;
using Localization::T;

// The node along a cubic curve (start, two controls, end) in its parent's space.
Tween::Handle CurveLocal(Engine::Node& node, Vector3 from, Vector3 c1, Vector3 c2, Vector3 to, double seconds) {
    // The progress, 0 to 1, is shared by the getter and the setter, which both live on in the
    // tween after this function has returned.
    auto t = std::make_shared<float>(0.0f);
    Engine::Ref<Engine::Node> target(node);
    return Tween::To([t] { return *t; },
                     [t, target, from, c1, c2, to](float value) {
                         *t = value;
                         // The node may be destroyed before the tween ends; the reference is
                         // tested at each step instead of holding a bare pointer.
                         if (target) target->SetLocalPosition(Purchasing::FlyPath::Bezier(value, from, c1, c2, to));
                     },
                     1.0f, seconds)
        .SetTarget(node);
}

// Counts the chars that are not a plain space: "Your reward!" gives 11.
std::size_t CountWithoutSpaces(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return c != ' '; }));
}
}  // namespace

void StarTournamentRewardingWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    _clicks.Add(_selfProfileButton->OnClick().AddListener([this] { SelfProfileButtonClicked.Raise(); }));
    _clicks.Add(_submitButton->OnClick().AddListener([this] {
        // Disabled before the event is raised, so a second tap cannot start the taking again;
        // nothing in this class enables it again.
        _submitButton->SetInteractable(false);
        SubmitButtonClicked.Raise();
    }));
    _clicks.Add(_continueButton->OnClick().AddListener([this] { ContinueButtonClicked.Raise(); }));
    _clicks.Add(_openButton->OnClick().AddListener([this] { OpenButtonClicked.Raise(); }));
    _windowRewardCaption->SetText(T::GetString("Your reward!"));
    _windowRewardClickLabel->SetText(T::GetString("Tap to Open!"));
    // The section stays hidden until FadeTableOut has removed the table.
    _windowRewardSection->SetActive(false);
    // These three views serve as templates: the prizes on screen are copies of them, switched on
    // one by one when their turn comes.
    _hardCurMainRewardView->GetNode().SetActive(false);
    _infinityLivesMainRewardView->GetNode().SetActive(false);
    _boosterMainRewardView->GetNode().SetActive(false);
}

void StarTournamentRewardingWindow::InitializeByMediator(const std::string& userId, const std::string& userName,
                                                         bool hasConnection, bool syncedRewarding, bool syncInProgress,
                                                         int consolationPlace, std::chrono::seconds eventTime,
                                                         const IEventLeaderBoard& leaderboard,
                                                         StarTournamentTable::RewardsByRank rewardsByRank,
                                                         const EventReward& consolationPrize, bool rankRewardRecieved) {
    (void)eventTime;
    // A result that is already synced is shown even without a connection; the lost-connection
    // state needs both to be missing.
    if (!hasConnection && !syncedRewarding) {
        ShowConnectionLost();
        return;
    }
    // The flag and the table's setup come first: UpdateRewards reads _rewardsTaken, and both it
    // and UpdatePlayer take the user id from the table. The rewards are moved into the table, so
    // from here on they are read through Table().Rewards().
    _rewardsTaken = rankRewardRecieved;
    Table().Setup(userId, userName, "", consolationPlace, std::move(rewardsByRank), rankRewardRecieved);
    UpdateSpinner(syncInProgress);
    UpdatePlayer(leaderboard);
    UpdateRewards(leaderboard, consolationPrize);
    UpdateButtons(rankRewardRecieved);
    RenderLeaderBoard(leaderboard);
    PrepareCaption();
}

void StarTournamentRewardingWindow::ShowConnectionLost() {
    Table().ShowConnectionLost();
    _rewardCaption->SetActive(false);
    _reward->SetActive(false);
    _submitButton->GetNode().SetActive(false);
    _continueButton->GetNode().SetActive(false);
}

void StarTournamentRewardingWindow::UpdatePlayer(const IEventLeaderBoard& leaderboard) {
    const std::string& userId = Table().UserId();
    // A player without a record ranks just behind the last one: with 20 records the label shows
    // 21. UpdateRewards uses the same rule, so the label and the prize agree.
    const int rank = leaderboard.HasRecord(userId) ? leaderboard.GetUserRank(userId) : leaderboard.Size() + 1;
    _rankLabel->SetText(I18n::Format("{0}", rank));
}

void StarTournamentRewardingWindow::UpdateRewards(const IEventLeaderBoard& leaderboard,
                                                  const EventReward& consolationPrize) {
    const std::string& userId = Table().UserId();
    const int rank = leaderboard.HasRecord(userId) ? leaderboard.GetUserRank(userId) : leaderboard.Size() + 1;
    const auto& rewards = Table().Rewards();
    // Having an entry for the rank is what makes it a rewarded one; no fixed limit is kept here.
    if (const auto found = rewards.find(rank); found != rewards.end()) {
        const EventReward& reward = found->second;
        UpdateReward(reward);
        // Already taken: the opened picture replaces the box. RewardViews and _hardCurrency are
        // not filled, since nothing is left to fly or collect.
        if (_rewardsTaken) {
            _reward->SetActive(false);
            _rewardOpened->SetActive(true);
            _rewardOpenedImage->SetSprite(GetRewardSprite(rank));
            return;
        }
        if (Skeleton::SkeletonGraphic* box = RewardSpine()) {
            const std::string skin = GetRewardSkin(rank);
            // The initial name is set even on a graphic that is not valid yet; the direct switch
            // below needs a valid one, and a skin that is not found is logged without stopping the
            // setup.
            box->SetInitialSkinName(skin);
            if (box->IsValid() && !skin.empty() && !box->SetSkin(skin))
                Engine::Log::Error("The gift box has no skin {0}", skin);
        }
        _reward->SetActive(true);
        _rewardOpened->SetActive(false);
        if (reward.HardCurrency > 0) _hardCurrency = reward.HardCurrency;
        UpdateMainReward(reward);
        return;
    }

    // Past the rewarded ranks: the consolation item where the box would be.
    _reward->SetActive(false);
    _rewardOpened->SetActive(false);
    _rewardContainer->SetActive(false);
    // The item becomes a sibling of the box and takes its place on screen.
    // TakeConsolationRewardRoutine relies on this when it uses the box's local position as a point
    // of the item's path.
    Engine::Node& parent = *_reward->Parent();
    const Vector3 place = _reward->WorldPosition();
    Purchasing::BaseRewardView* prize = nullptr;
    // One kind of item is chosen: hard currency first, then lives, and boosters when both are
    // below 1. A consolation of 50 currency and 2 lives shows the currency alone.
    if (consolationPrize.HardCurrency >= 1) {
        if (auto* view = EventRewardLines::Copy(_layouts.get(), *_hardCurMainRewardView, parent)) {
            view->GetNode().SetWorldPosition(place);
            view->Initialize(consolationPrize.HardCurrency);
            _hardCurrency = consolationPrize.HardCurrency;
            prize = view;
        }
    } else if (consolationPrize.InfinityLives >= 1) {
        if (auto* view = EventRewardLines::Copy(_layouts.get(), *_infinityLivesMainRewardView, parent)) {
            view->GetNode().SetWorldPosition(place + Vector3{0, 0.1f, 0});
            view->GetNode().SetLocalScale({0.75f, 0.75f, 0.75f});
            view->Initialize(consolationPrize.InfinityLives);
            prize = view;
        }
    } else {
        for (const auto& [type, count] : EventRewardLines::BoosterKinds(consolationPrize)) {
            if (auto* view = EventRewardLines::Copy(_layouts.get(), *_boosterMainRewardView, parent)) {
                view->GetNode().SetWorldPosition(place);
                view->Initialize(type, count);
                view->GetNode().SetActive(true);
                prize = view;
            }
        }
    }
    if (prize == nullptr) {
        // A consolation of nothing: no item; the submit still closes the round.
        Engine::Log::Warning("The star tournament's consolation prize holds nothing to show");
        // _consolationPrize is left unset; TakeConsolationRewardRoutine then skips the movement
        // but still lets the player collect.
        return;
    }
    prize->GetNode().SetActive(true);
    _consolationPrize = Engine::Ref<Purchasing::BaseRewardView>(prize);
}

// Fills the box's contents under _rewardContainer. These are separate from the copies that fly
// out, which UpdateMainReward places under _windowRewardSection.
void StarTournamentRewardingWindow::UpdateReward(const EventReward& reward) {
    const EventRewardLines::Templates templates{*_hardCurMainRewardView, *_boosterMainRewardView,
                                                *_infinityLivesMainRewardView};
    EventRewardLines::Show(_layouts.get(), templates, reward, *_rewardContainer);
}

// Prepares the copies that ShowRewardAnimation fans out. The order of adding is the order in the
// fan, so currency, two booster kinds and lives make four views with the currency at index 0.
void StarTournamentRewardingWindow::UpdateMainReward(const EventReward& reward) {
    RewardViews.clear();
    Engine::Node& section = *_windowRewardSection;
    auto keep = [this](Purchasing::BaseRewardView* view) {
        // A copy that could not be made is left out, so the fan's angles are spread over existing
        // views and its loop needs no null test.
        if (view == nullptr) return;
        view->GetNode().SetActive(false);  // until the box opens
        // All copies start at the section's origin, the point from which the fan spreads.
        view->GetNode().SetLocalPosition({0, 0, 0});
        RewardViews.push_back(view);
    };
    if (reward.HardCurrency > 0) {
        auto* view = EventRewardLines::Copy(_layouts.get(), *_hardCurMainRewardView, section);
        if (view != nullptr) view->Initialize(reward.HardCurrency);
        keep(view);
    }
    for (const auto& [type, count] : EventRewardLines::BoosterKinds(reward)) {
        auto* view = EventRewardLines::Copy(_layouts.get(), *_boosterMainRewardView, section);
        if (view != nullptr) view->Initialize(type, count);
        keep(view);
    }
    if (reward.InfinityLives > 0) {
        auto* view = EventRewardLines::Copy(_layouts.get(), *_infinityLivesMainRewardView, section);
        if (view != nullptr) view->Initialize(reward.InfinityLives);
        keep(view);
    }
}

std::string StarTournamentRewardingWindow::GetRewardSkin(int rank) const {
    if (_rewardSkins.empty()) return {};
    // Ranks 1 to 3 have their own entry and any other rank takes the last one. With four skins,
    // rank 2 gives index 1 and rank 7 gives index 3; with two skins, rank 3 falls back to index 1.
    if (rank > 3 || rank < 1 || static_cast<std::size_t>(rank) > _rewardSkins.size()) return _rewardSkins.back();
    return _rewardSkins[static_cast<std::size_t>(rank) - 1];
}

// Follows the rule of GetRewardSkin on a list of its own, so the two lists may differ in length.
std::string StarTournamentRewardingWindow::GetRewardSprite(int rank) const {
    if (_openedRewardSkins.empty()) return {};
    if (rank > 3 || rank < 1 || static_cast<std::size_t>(rank) > _openedRewardSkins.size())
        return _openedRewardSkins.back().Name();
    return _openedRewardSkins[static_cast<std::size_t>(rank) - 1].Name();
}

// Exactly one of the two buttons shows: submit while the reward is still to be taken, continue
// afterwards.
void StarTournamentRewardingWindow::UpdateButtons(bool rankRewardRecieved) {
    _submitButton->GetNode().SetActive(!rankRewardRecieved);
    _continueButton->GetNode().SetActive(rankRewardRecieved);
}

void StarTournamentRewardingWindow::ScrollToPlayer(const IEventLeaderBoard& leaderboard) {
    Table().ScrollToPlayer(leaderboard, 2, 0.0145f);
    // The scroll is turned off after the jump to the player, and the table's handler is then
    // called directly for the final position.
    Table().Scroll().SetEnabled(false);
    Table().OnScrollValueChanged();
}

void StarTournamentRewardingWindow::TakeReward() { StartRoutine(TakeRewardRoutine()); }

void StarTournamentRewardingWindow::TakeConsolationReward() {
    // There is no box to open, so the prompt asks for the collecting tap at once.
    _windowRewardClickLabel->SetText(T::GetString("Tap to Collect!"));
    StartRoutine(TakeConsolationRewardRoutine());
}

void StarTournamentRewardingWindow::OpenReward() {
    // Collecting is tested first because a consolation item sets both flags and must need a single
    // tap. For a box, the first tap finds only _canOpen, clears it and starts the animation;
    // further taps do nothing until the timeline sets _canCollect, and the next one raises
    // GetReward.
    if (_canCollect) {
        _canCollect = false;
        GetReward.Raise();
    } else if (_canOpen) {
        _canOpen = false;
        _windowRewardClickLabel->SetText(T::GetString("Tap to Collect!"));
        StartRoutine(ShowRewardAnimation());
    }
}

Engine::Routine StarTournamentRewardingWindow::FadeTableOut() {
    co_await Tween::WaitForCompletion{
        Purchasing::FlyAlpha::Fade(*_window, 0, 0.25).SetEase(Tween::Ease::InOutCubic).SetTarget(GetNode())};
    // The swap waits for the fade to finish, so the table does not vanish abruptly. Both take
    // routines await this before they move the prize.
    _window->GetNode().SetActive(false);
    _windowRewardSection->SetActive(true);
}

Engine::Routine StarTournamentRewardingWindow::TakeRewardRoutine() {
    co_await FadeTableOut();
    Engine::Node& box = *_reward;
    const Vector3 from = box.LocalPosition();
    // The path's points as the tween library lists a cubic curve: the end, then the two controls.
    CurveLocal(box, from, from + Vector3{0, -100, 0}, {200, -191, 0}, {0, -191, 0}, 0.55)
        .SetEase(Tween::Ease::InOutCubic);
    // Runs beside the curve for the same 0.55 seconds, so the box reaches its size and its place
    // together.
    Tween::Scale(box, 1.0f, 0.55).SetEase(Tween::Ease::InOutCubic);
    Engine::Node& prompt = *_windowRewardClick;
    Tween::MoveLocal(prompt, prompt.LocalPosition() + Vector3{0, 120, 0}, 0.35).SetEase(Tween::Ease::InOutCubic);
    // The tweens are started but not awaited: a tap is accepted while the box is still on its way.
    _canOpen = true;
}

Engine::Routine StarTournamentRewardingWindow::TakeConsolationRewardRoutine() {
    co_await FadeTableOut();
    // The item is reached through a checked reference, because it may never have been made or may
    // be gone after the fade.
    if (Purchasing::BaseRewardView* prize = _consolationPrize.Get()) {
        Engine::Node& item = prize->GetNode();
        const Vector3 from = item.LocalPosition();
        // The first control lies 55 below the box's place, the second at x 110, and the path ends
        // at the origin of the parent that the item shares with the box.
        CurveLocal(item, from, _reward->LocalPosition() + Vector3{0, -55, 0}, {110, 0, 0}, {0, 0, 0}, 0.55)
            .SetEase(Tween::Ease::InOutCubic);
        Tween::Scale(item, 1.5f, 0.55).SetEase(Tween::Ease::InOutCubic);
    }
    Engine::Node& prompt = *_windowRewardClick;
    Tween::MoveLocal(prompt, prompt.LocalPosition() + Vector3{0, 120, 0}, 0.35).SetEase(Tween::Ease::InOutCubic);
    _canOpen = true;
    _canCollect = true;
}

Engine::Routine StarTournamentRewardingWindow::ShowRewardAnimation() {
    Skeleton::SkeletonGraphic* box = RewardSpine();
    std::shared_ptr<Skeleton::TrackEntry> opening;
    if (box != nullptr && box->IsValid()) {
        // The wait is created before the animation starts, so a spawn event close to its first
        // frame is not missed.
        Skeleton::WaitForAnimationEvent spawned(box->State(), "boosters_spawn");
        opening = box->State().SetAnimation(0, "action_in", false);
        // Without a valid box or a started animation there is nothing to wait for, and the items
        // appear at once.
        if (opening) co_await spawned;
    }

    for (Purchasing::BaseRewardView* view : RewardViews) view->GetNode().SetActive(true);
    Tween::Sequence timeline = Tween::NewSequence();
    const auto count = static_cast<int>(RewardViews.size());
    const float step = rewardAngleStep;
    for (int i = 0; i < count; ++i) {
        // The angles are centred on zero: with a step of 30, three items get -30, 0 and 30
        // degrees, and a single item gets 0.
        const float degrees = step * static_cast<float>(i) - step * static_cast<float>(count - 1) * 0.5f;
        const float angle = degrees * std::numbers::pi_v<float> / 180;
        // Turns rewardFinalPosition about the z axis. With the default (0, 280, 0), -30 degrees
        // gives about (140, 242), so the first item lands on the right.
        const Vector3 p{rewardFinalPosition.x * std::cos(angle) - rewardFinalPosition.y * std::sin(angle),
                        rewardFinalPosition.x * std::sin(angle) + rewardFinalPosition.y * std::cos(angle),
                        rewardFinalPosition.z};
        // Widens the arc by a quarter sideways and leaves the height alone: x 140 becomes 175.
        const Vector3 target = p + Vector3{p.x * 0.25f, 0, 0};
        // Each item starts 0.075 seconds after the one before; the third runs from 0.15 to 0.4
        // seconds.
        timeline.Insert(i * 0.075,
                        Tween::MoveLocal(RewardViews[i]->GetNode(), target, 0.25).SetEase(Tween::Ease::OutBack));
    }
    const auto pieces = static_cast<int>(_captions.size());
    for (int j = 0; j < pieces; ++j) {
        UI::Label* piece = _captions[j].Get();
        if (piece == nullptr) continue;
        // A caption of one piece has no spread: it rises in place.
        const float spread = pieces > 1 ? (static_cast<float>(j) - static_cast<float>(pieces - 1) * 0.5f) /
                                              (static_cast<float>(pieces - 1) * 0.5f)
                                        : 0.0f;
        Engine::Node& node = piece->GetNode();
        Vector3 start = node.WorldPosition();
        // The spread goes from -1 for the first piece to 1 for the last, so the first is shifted
        // by +200, the last by -200, and those between in proportion.
        start.x += spread * -200;
        node.SetLocalPosition(start);
        piece->SetAlpha(0);
        // All pieces end at the same point. Each holds the whole text with the other letters
        // transparent, so lying on top of one another they read as the full caption.
        timeline.Insert(j * 0.035, Tween::MoveLocal(node, captionFinalPosition, 0.25).SetEase(Tween::Ease::OutBack));
        timeline.Insert(j * 0.035, Purchasing::FlyAlpha::Fade(*piece, 1, 0.25).SetEase(Tween::Ease::OutBack));
    }
    // The window may be gone when the timeline completes, hence the checked reference in place of
    // a captured this.
    Engine::Ref<StarTournamentRewardingWindow> self(this);
    timeline.SetTarget(GetNode()).OnComplete([self] {
        if (!self) return;
        // Set before BoxOpen is raised, so that its listeners already see CanCollect() as true.
        self->_canCollect = true;
        self->BoxOpen.Raise();
    });

    // The timeline runs alongside this wait, and either may end first. A started animation implies
    // that the box was found valid above, so it is used here without another test.
    if (opening) {
        co_await Skeleton::WaitForAnimationComplete(opening);
        box->State().ClearTracks();
        box->State().SetAnimation(0, "action_middle", true);
    }
}

// Starts the box's closing animation and returns its entry for the caller to wait on, or null when
// there is no valid box. The prompt fades in both cases.
std::shared_ptr<Skeleton::TrackEntry> StarTournamentRewardingWindow::HideBox() {
    Purchasing::FlyAlpha::Fade(*_windowRewardClickLabel, 0, 0.3).SetTarget(GetNode());
    Skeleton::SkeletonGraphic* box = RewardSpine();
    if (box == nullptr || !box->IsValid()) return nullptr;
    return box->State().SetAnimation(0, "action_out", false);
}

void StarTournamentRewardingWindow::PrepareCaption() {
    // A later InitializeByMediator call must not cut the pieces again, as the label's text by then
    // contains alpha tags.
    if (!_captions.empty()) return;  // once
    UI::Label& caption = *_windowRewardCaption;
    const std::string text = caption.Text();
    const std::size_t letters = CountWithoutSpaces(text);
    // One piece per two letters, rounded up: the 11 letters of "Your reward!" make 6 pieces. A
    // text of spaces alone makes none, and _captions stays empty.
    const std::size_t count = std::max<std::size_t>(letters == 0 ? 0 : 1, (letters + 1) / 2);
    if (count == 0) return;
    _captions.emplace_back(caption);
    // The label itself is the first piece and keeps characters 0 and 1; it is cut after the loop,
    // while the copies start at 2.
    int position = 2;
    for (std::size_t k = 1; k < count; ++k) {
        if (!_layouts) {
            Engine::Log::Error("The star tournament rewarding window has no layout loader to cut its caption");
            break;
        }
        Engine::Node& source = caption.GetNode();
        UI::LayoutResult copy = _layouts->Copy(source, source.Parent());
        auto* piece = copy.RootComponent<UI::Label>();
        if (piece == nullptr) break;
        piece->GetNode().SetLocalScale(source.LocalScale());
        piece->GetNode().SetLocalPosition(source.LocalPosition());
        // Each copy is cut from the untagged text, so that positions count the caption's own
        // characters. For "Your reward!" the copies start at 2, 5, 7, 9 and 11 and show "ur ",
        // "re", "wa", "rd" and "!".
        piece->SetText(text);
        position = PrepareCaptionFragment(*piece, position);
        _captions.emplace_back(*piece);
    }
    PrepareCaptionFragment(caption, 0);
}

int StarTournamentRewardingWindow::PrepareCaptionFragment(UI::Label& textMesh, int position) {
    std::string text = textMesh.Text();
    const auto length = static_cast<int>(text.size());
    if (position < 0) position = 0;
    if (position + 2 < length) {
        // A space right after the pair is taken along, so the next piece starts on a letter: from
        // position 2 in "Your reward!" the space at 4 moves the end to 5.
        int end = text[static_cast<std::size_t>(position) + 2] == ' ' ? position + 3 : position + 2;
        // When that space is the text's last character, the end steps back onto it, so the
        // returned position still lies inside the text.
        if (end == length) end = length - 1;
        // The tags go in from back to front; inserting an earlier one first would shift the
        // positions of those still to come.
        text.insert(static_cast<std::size_t>(end), "<alpha=#00>");
        text.insert(static_cast<std::size_t>(position), "<alpha=#ff>");
        text.insert(0, "<alpha=#00>");
        textMesh.SetText(text);
        return end;
    }
    // The last piece shows everything from its position on. The minimum keeps the insertion within
    // the string, since std::string::insert throws past its end.
    text.insert(static_cast<std::size_t>(std::min(position, length)), "<alpha=#ff>");
    text.insert(0, "<alpha=#00>");
    textMesh.SetText(text);
    // The length includes the tags and so lies beyond the plain text: a piece cut from there would
    // show no character.
    return static_cast<int>(text.size());
}

// Finds the box's skeleton graphic on first use and keeps it. A component already on the node is
// preferred to loading _rewardSkeleton. A failure is not remembered, so the next call tries again,
// and callers must expect null.
Skeleton::SkeletonGraphic* StarTournamentRewardingWindow::RewardSpine() {
    if (_giftBox != nullptr) return _giftBox;
    _giftBox = _rewardSpine->GetComponent<Skeleton::SkeletonGraphic>();
    if (_giftBox != nullptr || _rewardSkeleton.empty()) return _giftBox;
    if (!_resources) {
        Engine::Log::Error("The star tournament rewarding window has no resources to load {0}", _rewardSkeleton);
        return nullptr;
    }
    Skeleton::SkeletonDataResult data = Skeleton::SkeletonJson::Load(*_resources, _rewardSkeleton);
    if (!data) return nullptr;  // logged by the reader
    _giftBox = &_rewardSpine->AddComponent<Skeleton::SkeletonGraphic>(data.Data);
    return _giftBox;
}

}  // namespace Tidewell::Events
