/*
 * Turns a resource number, stage counts and award lists into the texts, sprites and animated
 * illustration of one window. InitializeByMediator has to come first: it sets the look and stores
 * the reward values that UpdateStageProgress later hands to the reward view. The grand prize text
 * is set apart from that, by UpdateLastAward, and the timer text can be refreshed at any rate. The
 * illustration and its bone follower are created on first use and then reused.
 */
#include "events/Views/CascadingAward/CascadingAwardWindow.h"

#include "core/Localization/T.h"
#include "core/Player/InfinityLivesHelpers.h"
#include "core/Widgets/TimeSpanExt.h"
#include "events/CascadingAwardsHelper.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/i18n/Format.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<CascadingAwardWindow> registration;

// The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0. A max of
// zero or less gives 0 instead of dividing, and a count above max gives more than 1.
float Fraction(int count, int max) { return max > 0 ? static_cast<float>(count) / static_cast<float>(max) : 0; }

// Sets only x, y and the rotation; the node keeps its own z.
void Place(Engine::Node& node, float x, float y, float rotation) {
    node.SetLocalPosition({x, y, node.LocalPosition().z});
    node.SetLocalRotation(rotation);
}
}  // namespace

void CascadingAwardWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    // The options are moved into the base class here, so they must not be read after this call.
    Window::Initialize(std::move(options));
    _submitClick = _submitButton->OnClick().AddListener([this] { OnSubmitClick(); });
}

void CascadingAwardWindow::InitializeByMediator(const RewardValues& rewardValues, std::vector<int> rewardSkins,
                                                int resource) {
    // Both boat kinds share the placement, the bar sprite and the skeleton, and differ in texts,
    // resource sprite and skin. Any other number, 0 and 1 included, takes the gull branch each
    // time.
    const bool boats = resource == 2 || resource == 3;
    if (boats) {
        Place(*_rewardTitle, -20, 0, -87);
        Place(_rewardCountText->GetNode(), -20, -3, -87);
    } else {
        Place(*_rewardTitle, 121, 0, 179);
        Place(_rewardCountText->GetNode(), 115, 0, 179);
    }
    if (resource == 2) {
        _captionLabel->SetText(Localization::T::GetString("Chasing red!"));
        _infoText->SetText(Localization::T::GetString(
            "Collect <color=#ff4f58>red boats</color> to get your\nreward! Complete all\nstages to win the grand "
            "prize!"));
        _resource->SetSprite(_resourceRed);
        ShowIllustration(_illustrationBoat, "red", "text");
    } else if (resource == 3) {
        _captionLabel->SetText(Localization::T::GetString("Chasing yellow!"));
        _infoText->SetText(Localization::T::GetString(
            "Collect <color=#ffcc58>yellow boats</color> to get\nyour reward! Complete all\nstages to win the grand "
            "prize!"));
        _resource->SetSprite(_resourceYellow);
        ShowIllustration(_illustrationBoat, "yellow", "text");
    } else {
        _captionLabel->SetText(Localization::T::GetString("Drive away Gulls!"));
        _infoText->SetText(Localization::T::GetString(
            "Drive away <color=#4591d7>gulls</color> to get your\nreward! Complete all\nstages to win the grand "
            "prize!"));
        _resource->SetSprite(_resourceSeagull);
        ShowIllustration(_illustrationSeagull, "", "price_ctrl");
    }
    _progressBar->SetSprite(boats ? _progressBarBackground : _progressBarGullBackground);
    // Kept because UpdateStageProgress gets only the awards and needs these values to draw them.
    _rewardValues = rewardValues;
    _rewardValueSkins = std::move(rewardSkins);
    if (_audioPlayer) _audioPlayer->Play(ShowSoundId, false, false);
}

// Loads the skeleton, shows it on _illustration and ties the text node to the given bone. Without
// resources or after a failed load it returns early, so an illustration already shown stays as it
// was.
void CascadingAwardWindow::ShowIllustration(const std::string& skeleton, const std::string& skin, const char* bone) {
    if (!_resources) {
        Engine::Log::Error("The cascading award window has no resources to load {0}", skeleton);
        return;
    }
    Skeleton::SkeletonDataResult data = Skeleton::SkeletonJson::Load(*_resources, skeleton);
    if (!data) return;  // logged by the reader
    // A second call swaps the data inside the existing component, so the node never gathers two
    // graphics and the pointer given out by Illustration() stays the same.
    if (_illustrationGraphic == nullptr) {
        _illustrationGraphic = &_illustration->AddComponent<Skeleton::SkeletonGraphic>(data.Data);
    } else {
        _illustrationGraphic->SetSkeletonData(data.Data);
    }
    // The skin and animation names belong to the new skeleton data, so they are set only after the
    // graphic has been initialized with it.
    _illustrationGraphic->Initialize(true);
    if (!skin.empty()) _illustrationGraphic->SetSkin(skin);
    _illustrationGraphic->State().SetAnimation(0, "idle_in", false);
    // Queued on the same track as the intro: "idle_in" plays once, then "idle" loops.
    _illustrationGraphic->State().AddAnimation(0, "idle", true, 0);
    if (_follower == nullptr) _follower = &_textBoneFollower->AddComponent<Skeleton::BoneFollower>();
    // Repeated on every call, since the bone differs by skeleton: "text" for the boats,
    // "price_ctrl" for the gulls.
    _follower->SetSkeleton(_illustrationGraphic);
    _follower->SetBoneName(bone);
    _follower->SetFollowRotation(true);
    _follower->SetFollowScale(true);
    _follower->Follow();
}

void CascadingAwardWindow::UpdateStageProgress(int current, int max, const std::vector<CascadingAward>& rewards) {
    _progressText->SetText(I18n::Format("{0}/{1}", current, max));
    // For 3 of 4 the label reads "3/4" and the slider gets 0.75.
    _progress->SetValue(Fraction(current, max));
    _rewardView->UpdateReward(rewards, _rewardValues, _rewardValueSkins);
}

void CascadingAwardWindow::UpdateLastAward(const std::vector<CascadingAward>& rewards) {
    // The empty list must be handled first, because front() on an empty vector is undefined.
    // Clearing the text also removes a prize shown earlier.
    if (rewards.empty()) {
        _rewardCountText->SetText("");
        return;
    }
    if (rewards.size() < 2) ShowSingleReward(rewards.front());
    else ShowMultipleRewards(rewards);
}

void CascadingAwardWindow::ShowSingleReward(const CascadingAward& reward) {
    // A coin award of 50 becomes "50" followed by the coin sprite. Endless life is written as a
    // time instead of a bare number, and any type not named here gets the medal.
    switch (reward.Type()) {
        case CascadingAwardType::EndlessLife:
            _rewardCountText->SetText(InfinityLivesHelpers::TimeToString(reward.AwardCount) + "<sprite name=heart>");
            break;
        case CascadingAwardType::Coin:
            _rewardCountText->SetText(std::to_string(reward.AwardCount) + "<sprite name=coin>");
            break;
        default:
            _rewardCountText->SetText(std::to_string(reward.AwardCount) + "<sprite name=medal>");
            break;
    }
}

void CascadingAwardWindow::ShowMultipleRewards(const std::vector<CascadingAward>& rewards) {
    (void)rewards;
    // The case stands for the whole list, so two awards and five look the same.
    _rewardCountText->SetText("<sprite name=case>");
}

void CascadingAwardWindow::UpdateTimer(std::chrono::duration<double> eventTime) {
    _timerLabel->SetText(TimeSpanExt::FormatTime(eventTime));
}

void CascadingAwardWindow::OnSubmitClick() {
    // Raised before Close so that listeners run while the window has not yet begun to close.
    OnSubmit.Raise();
    Close();
}

}  // namespace Tidewell::Events
