/*
 * Sets up the launch window from its options, animates it in and out, and reports the start press
 * as an event. Initialize takes the parts, binds the buttons and, for a hard level whose layout
 * has the rewards strip, calls ShowDifficult for the skin and the strip. Show and Hide share one
 * animation slot, so starting either ends the other. ShowStartBonus is independent of the rest and
 * can be called again with a new bonus.
 */
#include "game_ui/LaunchLevelWindow.h"

#include <stdexcept>
#include <string>

#include "core/Localization/T.h"
#include "core/Windows/WindowTweens.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<LaunchLevelWindow> registration;

using Localization::T;

// The body grows by the strip's height when the strip shows.
constexpr float RewardsStripHeight = 70;

}  // namespace

// Adds a canvas group if the node has none, because the show and hide tweens need one. Calling it
// again finds the same group.
void LaunchLevelWindow::TakeParts() {
    _canvasGroup = GetNode().GetComponent<UI::CanvasGroup>();
    if (_canvasGroup == nullptr) _canvasGroup = &GetNode().AddComponent<UI::CanvasGroup>();
    _rectTransform = &UI::RectTransform::Ensure(GetNode());
}

void LaunchLevelWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    BaseWindow::Initialize(std::move(options));
    TakeParts();
    if (_closeButton) {
        // Drops listeners bound earlier, so a press runs only this Close.
        _closeButton->OnClick().RemoveAllListeners();
        _closeClick = _closeButton->OnClick().AddListener([this] { Close(); });
    }
    auto launch = OptionsAs<LaunchLevelWindowOptions>();
    // The caption and stars below cannot be filled without these options, so a wrong type stops
    // the set-up here.
    if (!launch) throw std::logic_error("LaunchLevelWindow needs LaunchLevelWindowOptions");
    const bool hard = launch->LevelData && launch->LevelData->Hard;
    _captionLabel->SetText(T::GetString(hard ? "Hard Level {0}" : "Level {0}", launch->GetLevelId()));
    _submitClick = _submitButton->OnClick().AddListener([this] { OnSubmit(); });
    // Hidden first, so the strip appears only if ShowDifficult decides to show it.
    if (_difficultRewards) _difficultRewards->SetActive(false);
    if (hard && _difficultRewards) ShowDifficult();
    for (std::size_t i = 0; i < _stars.size(); ++i) _stars[i]->GetNode().SetActive(static_cast<int>(i) < launch->Stars);
}

void LaunchLevelWindow::ShowStartBonus(const std::optional<LuckyCameraReward>& bonus) {
    const bool shown = bonus && !bonus->Boosters.empty();
    if (_startBonus) _startBonus->SetActive(shown);
    // The list's size stands for no icon, as no index equals it. With three icons, a first booster
    // of value 1 lights index 1 alone, while no bonus gives 3 and turns all of them off.
    const auto first = shown ? static_cast<std::size_t>(bonus->Boosters.front()) : _startBonusIcons.size();
    for (std::size_t i = 0; i < _startBonusIcons.size(); ++i) _startBonusIcons[i]->SetActive(i == first);
}

void LaunchLevelWindow::Show(std::function<void()> onComplete) {
    // Covers a window shown before its set-up has taken the parts.
    if (_canvasGroup == nullptr) TakeParts();
    // The old sequence must end first, or two tweens would drive the same group and body.
    _animation.Kill();
    _animation = WindowTweens::Show(*_canvasGroup, _bodyTransform->GetNode(), GetNode(), std::move(onComplete));
    PlayShowSound();
}

void LaunchLevelWindow::Hide(std::function<void()> onComplete) {
    if (_canvasGroup == nullptr) TakeParts();
    _animation.Kill();
    _animation = WindowTweens::Hide(*_canvasGroup, _bodyTransform->GetNode(), GetNode(), std::move(onComplete));
    PlayHideSound();
}

void LaunchLevelWindow::OnSubmit() {
    if (_audioPlayer) _audioPlayer->Play("tap_gameplay", false, false);
    StartGameRequested.Raise();
}

// Growing the strip adds to the body's current height, so run this once per window: a height of
// 500 becomes 570, and a second run would make it 640.
void LaunchLevelWindow::ShowDifficult() {
    BaseWindow::ShowDifficult();
    if (UI::Image* image = _submitButton->GetImage(); image != nullptr && !_difficultSubmitSprite.Empty())
        image->SetSprite(_difficultSubmitSprite.Get());
    if (!_difficultSubmitPushSprite.Empty()) _submitButton->SetPressedSprite(_difficultSubmitPushSprite.Get());
    if (!_difficultRewards) return;

    const UI::SpriteRef* hardStars[] = {&_difficultStar1, &_difficultStar2, &_difficultStar3};
    // Bounded by both lists, since the layout decides how many stars there are and only three hard
    // sprites exist.
    for (std::size_t i = 0; i < _stars.size() && i < 3; ++i) {
        if (!hardStars[i]->Empty()) _stars[i]->SetSprite(hardStars[i]->Get());
    }

    auto launch = OptionsAs<LaunchLevelWindowOptions>();
    if (!launch) return;
    const Render::Vector2 size = _bodyTransform->SizeDelta();
    if (launch->Replay) {
        // A replay shows the strip only while a tournament star is left to win: two stars pass,
        // three return with the body's size unchanged.
        if (!launch->StarTournament || launch->Stars > 2) return;
        _bodyTransform->SetSizeDelta({size.x, size.y + RewardsStripHeight});
        _difficultRewards->SetActive(true);
        _difficultRewardsCoin->SetActive(false);
        _difficultRewardsStar->SetActive(true);
        return;
    }
    _bodyTransform->SetSizeDelta({size.x, size.y + RewardsStripHeight});
    _difficultRewards->SetActive(true);
    if (launch->StarTournament) _difficultRewardsStar->SetActive(true);
    Engine::Log::Info("Cascade {0}", launch->Cascade);
    // At most one marker is switched on; a value such as 5 leaves them all as they were.
    switch (launch->Cascade) {
        case 100:
            _difficultRewardsMark->SetActive(true);
            break;
        case 3:
            _difficultRewardsYellow->SetActive(true);
            break;
        case 2:
            _difficultRewardsRed->SetActive(true);
            break;
        default:
            break;
    }
}

void LaunchLevelWindow::OnDestroy() {
    // The sequence works on this window's nodes, so it ends before the base tears down.
    _animation.Kill();
    BaseWindow::OnDestroy();
}

}  // namespace Tidewell::Game
