/*
 * Fills the reward views from the options, then runs the window as a small state machine on
 * _canOpen and _canClose. Initialize prepares the views, box and caption, Show allows the first
 * tap, and OnPointerClick starts ShowRewardAnimation, whose finished timeline allows the second
 * tap. RewardViews and _captionNodes carry the prepared nodes from Initialize to that animation. A
 * missing box animation is tolerated throughout: the rewards then appear without waiting for it.
 */
#include "commerce/Rewards/RewardWindow.h"

#include <cmath>
#include <map>
#include <numbers>
#include <typeinfo>

#include "commerce/Fly/FlyAlpha.h"
#include "core/Localization/T.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/skeleton/WaitForAnimationComplete.h"
#include "platform/skeleton/WaitForAnimationEvent.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/WaitForCompletion.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {

const UI::ComponentRegistration<RewardWindow> registration;

using Localization::T;

// The text as characters (UTF-8 sequences), so a fragment never cuts one in two.
std::vector<std::string> Characters(const std::string& text) {
    // The lead byte gives the length, tested from the longest form down: 0xC3 starts a two-byte
    // sequence, 0xE2 a three-byte one. Anything below 0xC0 counts as one byte. substr stops at the
    // end of the text, so a sequence cut short there is taken as it is.
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

void InsertAt(std::vector<std::string>& characters, int position, const char* tag) {
    // The whole tag becomes one element, so positions after it shift by one, not by the tag's
    // length. The position must lie between 0 and the size.
    characters.insert(characters.begin() + position, tag);
}

std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const auto& part : parts) joined += part;
    return joined;
}

}  // namespace

void RewardWindow::Initialize(std::shared_ptr<Tidewell::WindowOptions> options) {
    BaseWindow::Initialize(options);
    auto rewardOptions = std::dynamic_pointer_cast<RewardWindowOptions>(options);
    if (!rewardOptions) throw std::bad_cast();
    _canvasGroup = GetComponent<UI::CanvasGroup>();
    if (_canvasGroup == nullptr) _canvasGroup = &GetNode().AddComponent<UI::CanvasGroup>();
    _canvasGroup->SetAlpha(0);
    // The box stays off until Show turns it on.
    _giftBox->SetActive(false);

    _windowOptions = rewardOptions;
    RewardViews.clear();
    const RewardWindowOptions& opts = *_windowOptions;

    // An amount below 1 hides its view and keeps it out of RewardViews, so it takes no place in
    // the fan. The order of these blocks is the order of the fan.
    if (opts.InfinityLives < 1) {
        _infinityLivesRewardView->GetNode().SetActive(false);
    } else {
        _infinityLivesRewardView->Initialize(opts.InfinityLives);
        if (opts.WithoutGiftBox) PlaceWithoutBox(*_infinityLivesRewardView);
        RewardViews.push_back(&*_infinityLivesRewardView);
    }
    if (opts.HardCurrency < 1) {
        _hardCurRewardView->GetNode().SetActive(false);
    } else {
        _hardCurRewardView->Initialize(opts.HardCurrency);
        if (opts.WithoutGiftBox) PlaceWithoutBox(*_hardCurRewardView);
        RewardViews.push_back(&*_hardCurRewardView);
    }
    AddBoosterViews();

    if (opts.OverWindow) FlyAlpha::Set(*_shadowBackground, 0.6f);
    _captionText->SetText(opts.Caption.empty() ? T::GetString("Your reward!") : opts.Caption);
    // Must come before the skin is chosen, which needs _giftBoxAnimation. The caption text is set
    // earlier still, because PrepareCaption cuts whatever the label holds.
    LoadGiftBox();
    if (opts.WithoutGiftBox) {
        _canOpen = false;
        _canClose = true;
        _clickLabelText->SetText(T::GetString("Tap to Collect!"));
        ShowCaption();
    } else {
        if (_giftBoxAnimation != nullptr && !opts.GiftSkin.empty())
            _giftBoxAnimation->SetInitialSkinName(opts.GiftSkin);
        _canOpen = false;
        _canClose = false;
        _clickLabelText->SetText(T::GetString("Tap to Open!"));
        PrepareCaption();
    }
}

void RewardWindow::AddBoosterViews() {
    const RewardWindowOptions& opts = *_windowOptions;
    if (opts.BoostersTypes.empty()) {
        _boosterRewardView->GetNode().SetActive(false);
        return;
    }
    // Groups in the order their type first appears.
    std::vector<std::pair<Game::BoosterType, int>> groups;
    // A linear search keeps the order of first appearance, which a map sorted by type would lose:
    // bomb, joker, bomb gives bomb 2, joker 1.
    for (Game::BoosterType type : opts.BoostersTypes) {
        auto found =
            std::find_if(groups.begin(), groups.end(), [type](const auto& group) { return group.first == type; });
        if (found != groups.end()) ++found->second;
        else groups.emplace_back(type, 1);
    }
    Engine::Node& source = _boosterRewardView->GetNode();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // The first group uses the layout's own view; each further group needs a copy of it. A
        // group whose copy cannot be made is left out and the loop goes on, so RewardViews can be
        // shorter than groups.
        BoosterWithAmountRewardView* view = &*_boosterRewardView;
        if (i > 0) {
            if (!_layouts) {
                Engine::Log::Error("The reward window has no layout loader to show booster {0}",
                                   static_cast<int>(groups[i].first));
                continue;
            }
            UI::LayoutResult copy = _layouts->Copy(source, source.Parent());
            view = copy.RootComponent<BoosterWithAmountRewardView>();
            if (view == nullptr) continue;  // logged by the loader
        }
        view->GetNode().SetSiblingIndex(2);
        view->Initialize(groups[i].first, groups[i].second);
        if (opts.WithoutGiftBox) PlaceWithoutBox(*view);
        RewardViews.push_back(view);
    }
}

void RewardWindow::PlaceWithoutBox(BaseRewardView& view) {
    Engine::Node& node = view.GetNode();
    // The move is relative to the layout position, so each call adds another 150, while the scale
    // is absolute.
    node.SetLocalPosition(node.LocalPosition() + Engine::Vector3{0, 150, 0});
    node.SetLocalScale({1.5f, 1.5f, 1.5f});
}

void RewardWindow::LoadGiftBox() {
    // Tries an animation found earlier, then one already on the box's node, then builds one from
    // the skeleton resource. If none works the pointer stays null, and its users check for that.
    if (_giftBoxAnimation != nullptr) return;
    _giftBoxAnimation = _giftBox->GetComponent<Skeleton::SkeletonGraphic>();
    if (_giftBoxAnimation != nullptr || _giftBoxSkeleton.empty()) return;
    if (!_resources) {
        Engine::Log::Error("The reward window has no resources to load {0}", _giftBoxSkeleton);
        return;
    }
    Skeleton::SkeletonDataResult data = Skeleton::SkeletonJson::Load(*_resources, _giftBoxSkeleton);
    if (!data) return;  // logged by the reader
    _giftBoxAnimation = &_giftBox->AddComponent<Skeleton::SkeletonGraphic>(data.Data);
}

void RewardWindow::PrepareCaption() {
    // Expects the plain caption: tags left by an earlier cut would be counted as letters.
    const std::string text = _captionText->Text();
    int letters = 0;
    for (const std::string& character : Characters(text)) letters += character != " " ? 1 : 0;
    // One fragment for every two characters that are not spaces, rounded up: "Your reward!" has
    // 11, so 6 fragments. A caption of spaces only gives 0 and is left uncut.
    const auto count = static_cast<int>(std::ceil(letters * 0.5));
    _captionNodes.assign(count, nullptr);
    if (count == 0) return;
    _captionNodes[0] = &*_caption;
    int position = 2;
    for (int k = 1; k < count; ++k) {
        if (!_layouts) {
            Engine::Log::Error("The reward window has no layout loader to cut its caption");
            _captionNodes.resize(1);
            break;
        }
        UI::LayoutResult copy = _layouts->Copy(*_caption, _caption->Parent());
        Engine::Node* node = copy.Root();
        UI::Label* label = node != nullptr ? node->GetComponent<UI::Label>() : nullptr;
        if (label == nullptr) {
            // Drops the entries that are still null, since ShowRewardAnimation dereferences each
            // one.
            _captionNodes.resize(k);
            break;
        }
        node->SetLocalScale(_caption->LocalScale());
        node->SetLocalPosition(_caption->LocalPosition());
        _captionNodes[k] = node;
        position = PrepareCaptionFragment(*label, position);
    }
    // The original label is cut last because the copies are made from it; cut earlier, they would
    // start with tags in their text. Its fragment begins at 0, which is why the copies start at 2.
    PrepareCaptionFragment(*_captionText, 0);
}

int RewardWindow::PrepareCaptionFragment(UI::Label& label, int position) {
    std::vector<std::string> text = Characters(label.Text());
    const auto length = static_cast<int>(text.size());
    // Two characters are shown, plus a space that follows them. In "Your reward!" position 0 shows
    // "Yo" and returns 2, position 2 shows "ur " and returns 5, and so on until position 11 fails
    // this test and takes the tail branch for "!".
    if (position + 2 < length) {
        int end = text[position + 2] == " " ? position + 3 : position + 2;
        // Reached when that space is the last character: "ab " at position 0 gives 3, reduced to
        // 2.
        if (end == length) end -= 1;
        // Inserted from back to front, so no insertion shifts an index still to be used. The tag
        // at 0 goes in last and so stands before the visible one even when position is 0.
        InsertAt(text, end, "<alpha=#00>");
        InsertAt(text, position, "<alpha=#ff>");
        InsertAt(text, 0, "<alpha=#00>");
        label.SetText(Join(text));
        return end;
    }
    // The position is capped because this branch returns the length of the tagged text, which lies
    // past the end of an uncut copy; a further fragment would then show nothing.
    InsertAt(text, std::min(position, length), "<alpha=#ff>");
    InsertAt(text, 0, "<alpha=#00>");
    const std::string joined = Join(text);
    label.SetText(joined);
    return static_cast<int>(Characters(joined).size());
}

void RewardWindow::ShowCaption() {
    _caption->SetLocalPosition(captionFinalPosition);
    FlyAlpha::Set(*_captionText, 1);
}

void RewardWindow::Show(std::function<void()> onComplete) {
    _giftBox->SetActive(true);
    if (_giftBoxAnimation != nullptr) {
        _giftBoxAnimation->Initialize(true);
        _giftBoxAnimation->State().ClearTracks();
    }
    // Ends a running fade first, as two fades would drive the same alpha.
    _fade.Kill();
    _fade = FlyAlpha::FadeWindow(*_canvasGroup, GetNode(), 1, 0.2, std::move(onComplete));
    // Allowed from the start of the fade, so a tap during it already opens the box.
    _canOpen = true;
    PlayShowSound();
}

void RewardWindow::Hide(std::function<void()> onComplete) {
    _fade.Kill();
    _fade = FlyAlpha::FadeWindow(*_canvasGroup, GetNode(), 0, 0.2, std::move(onComplete));
    PlayHideSound();
}

void RewardWindow::OnPointerClick(UI::PointerEventData& eventData) {
    (void)eventData;
    // Tested first because Show sets _canOpen even without a gift box, where the first tap must
    // take the reward. Each flag is cleared before its action, so a repeated tap cannot trigger it
    // twice. While the box opens both are false and taps do nothing.
    if (_canClose) {
        _canClose = false;
        GetReward.Raise();
        return;
    }
    if (_canOpen) {
        _canOpen = false;
        StartRoutine(ShowRewardAnimation());
        _clickLabelText->SetText(T::GetString("Tap to Continue!"));
    }
}

Engine::Routine RewardWindow::ShowRewardAnimation() {
    // Without a box the views already stand in their places, so there is nothing to play.
    if (_windowOptions->WithoutGiftBox) co_return;

    for (BaseRewardView* view : RewardViews) view->GetNode().SetActive(false);
    std::shared_ptr<Skeleton::TrackEntry> opening;
    if (_giftBoxAnimation != nullptr) {
        Skeleton::WaitForAnimationEvent spawned(_giftBoxAnimation->State(), "boosters_spawn");
        opening = _giftBoxAnimation->State().SetAnimation(0, "action_in", false);
        // Awaited only if the track was started; without one no event would come to wake the
        // routine.
        if (opening) co_await spawned;
    }

    for (BaseRewardView* view : RewardViews) view->GetNode().SetActive(true);
    Tween::Sequence timeline = Tween::NewSequence();
    const auto count = static_cast<int>(RewardViews.size());
    for (int i = 0; i < count; ++i) {
        // Spreads the views evenly around the vertical. Three views get -30, 0 and 30 degrees and
        // land near (175, 242), (0, 280) and (-175, 242): the first is on the right, and x is
        // widened by a quarter. A single view gets angle 0 and lands at (0, 280).
        const float angle =
            (rewardAngleStep * static_cast<float>(i) - rewardAngleStep * static_cast<float>(count - 1) / 2) *
            std::numbers::pi_v<float> / 180;
        const Engine::Vector3 point{-rewardFinalPosition.y * std::sin(angle), rewardFinalPosition.y * std::cos(angle),
                                    0};
        const Engine::Vector3 landing = point + Engine::Vector3{0.25f * point.x, 0, 0};
        timeline.Insert(i * 0.075,
                        Tween::MoveLocal(RewardViews[i]->GetNode(), landing, 0.25).SetEase(Tween::Ease::OutBack));
    }
    const auto fragments = static_cast<int>(_captionNodes.size());
    for (int j = 0; j < fragments; ++j) {
        Engine::Node& fragment = *_captionNodes[j];
        const float half = static_cast<float>(fragments - 1) / 2;
        // Six fragments start 200, 120, 40, -40, -120 and -200 off. With one fragment half is 0,
        // so the division is skipped.
        const float shift = fragments > 1 ? -200 * (static_cast<float>(j) - half) / half : 0;
        // Each fragment slides in from its own side of the headline.
        fragment.SetLocalPosition(fragment.LocalPosition() + Engine::Vector3{shift, 0, 0});
        UI::Label* label = fragment.GetComponent<UI::Label>();
        // All fragments share one target: each holds the full text with only its own characters
        // visible, so stacked there they read as the whole caption.
        timeline.Insert(j * 0.035,
                        Tween::MoveLocal(fragment, captionFinalPosition, 0.25).SetEase(Tween::Ease::OutBack));
        if (label != nullptr) {
            FlyAlpha::Set(*label, 0);
            timeline.Insert(j * 0.035, FlyAlpha::Fade(*label, 1, 0.25).SetEase(Tween::Ease::OutBack));
        }
    }
    // The timeline may finish after the window is gone, so the callback holds a reference it can
    // test instead of a bare this.
    Engine::Ref<RewardWindow> self(this);
    timeline.SetClock(Tween::Clock::Unscaled).SetTarget(GetNode()).OnComplete([self] {
        if (!self) return;
        // Set before the event, so its handlers already see CanClose() true.
        self->_canClose = true;
        self->BoxOpen.Raise();
    });

    // The timeline is not awaited and runs alongside this wait. Once the opening has played out,
    // the box loops its middle animation.
    if (opening) {
        co_await Skeleton::WaitForAnimationComplete(opening);
        _giftBoxAnimation->State().ClearTracks();
        _giftBoxAnimation->State().SetAnimation(0, "action_middle", true);
    }
}

std::shared_ptr<Skeleton::TrackEntry> RewardWindow::HideBox() {
    FlyAlpha::Fade(*_clickLabel, 0, 0.3).SetClock(Tween::Clock::Unscaled).SetTarget(GetNode());
    if (_giftBoxAnimation == nullptr) return nullptr;
    // The track is returned so the caller can follow the closing animation; without a box
    // animation it is null and there is nothing to wait for.
    return _giftBoxAnimation->State().SetAnimation(0, "action_out", false);
}

}  // namespace Tidewell::Purchasing
