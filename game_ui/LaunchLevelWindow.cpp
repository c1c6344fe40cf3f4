#include "game_ui/LaunchLevelWindow.h"

#include <stdexcept>
#include <string>

#include "core/Localization/T.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<LaunchLevelWindow> registration;

using Localization::T;

Tween::Handle ScaleXY(Engine::Node& node, float scale, double seconds) {
    return Tween::Scale(node, Engine::Vector3{scale, scale, node.LocalScale().z}, seconds);
}

Tween::Handle Fade(UI::CanvasGroup& group, float alpha, double seconds) {
    Engine::Ref<UI::CanvasGroup> target(group);
    return Tween::To([target] { return target ? target->Alpha() : 0.0f; },
                     [target](float value) {
                         if (target) target->SetAlpha(value);
                     },
                     alpha, seconds);
}

// The body grows by the strip's height when the strip shows.
constexpr float RewardsStripHeight = 70;

}  // namespace

void LaunchLevelWindow::TakeParts() {
    _canvasGroup = GetNode().GetComponent<UI::CanvasGroup>();
    if (_canvasGroup == nullptr) _canvasGroup = &GetNode().AddComponent<UI::CanvasGroup>();
    _rectTransform = &UI::RectTransform::Ensure(GetNode());
}

void LaunchLevelWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    BaseWindow::Initialize(std::move(options));
    TakeParts();
    if (_closeButton) {
        _closeButton->OnClick().RemoveAllListeners();
        _closeClick = _closeButton->OnClick().AddListener([this] { Close(); });
    }
    auto launch = OptionsAs<LaunchLevelWindowOptions>();
    if (!launch) throw std::logic_error("LaunchLevelWindow needs LaunchLevelWindowOptions");
    const bool hard = launch->LevelData && launch->LevelData->Hard;
    _captionLabel->SetText(T::GetString(hard ? "Hard Level {0}" : "Level {0}", launch->GetLevelId()));
    _submitClick = _submitButton->OnClick().AddListener([this] { OnSubmit(); });
    if (_difficultRewards) _difficultRewards->SetActive(false);
    if (hard && _difficultRewards) ShowDifficult();
    for (std::size_t i = 0; i < _stars.size(); ++i) _stars[i]->GetNode().SetActive(static_cast<int>(i) < launch->Stars);
}

void LaunchLevelWindow::Show(std::function<void()> onComplete) {
    if (_canvasGroup == nullptr) TakeParts();
    Engine::Node& body = _bodyTransform->GetNode();
    _canvasGroup->SetAlpha(0.1f);
    body.SetLocalScale({0.7f, 0.7f, body.LocalScale().z});
    _animation.Kill();
    _animation = Tween::NewSequence();
    _animation.Insert(0, Fade(*_canvasGroup, 1.0f, 0.13))
        .Insert(0, ScaleXY(body, 1.03f, 0.13))
        .Insert(0.13, ScaleXY(body, 0.98f, 0.08))
        .Insert(0.21, ScaleXY(body, 1.0f, 0.08));
    _animation.SetClock(Tween::Clock::Unscaled).SetTarget(GetNode()).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    PlayShowSound();
}

void LaunchLevelWindow::Hide(std::function<void()> onComplete) {
    if (_canvasGroup == nullptr) TakeParts();
    Engine::Node& body = _bodyTransform->GetNode();
    _animation.Kill();
    _animation = Tween::NewSequence();
    _animation.Insert(0, ScaleXY(body, 1.03f, 0.1))
        .Insert(0.1, ScaleXY(body, 0.7f, 0.116))
        .Insert(0.1, Fade(*_canvasGroup, 0.0f, 0.116));
    _animation.SetClock(Tween::Clock::Unscaled).SetTarget(GetNode()).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    PlayHideSound();
}

void LaunchLevelWindow::OnSubmit() {
    if (_audioPlayer) _audioPlayer->Play("tap_gameplay", false, false);
    StartGameRequested.Raise();
}

void LaunchLevelWindow::ShowDifficult() {
    BaseWindow::ShowDifficult();
    if (UI::Image* image = _submitButton->GetImage(); image != nullptr && !_difficultSubmitSprite.Empty())
        image->SetSprite(_difficultSubmitSprite.Get());
    if (!_difficultSubmitPushSprite.Empty()) _submitButton->SetPressedSprite(_difficultSubmitPushSprite.Get());
    if (!_difficultRewards) return;

    const UI::SpriteRef* hardStars[] = {&_difficultStar1, &_difficultStar2, &_difficultStar3};
    for (std::size_t i = 0; i < _stars.size() && i < 3; ++i) {
        if (!hardStars[i]->Empty()) _stars[i]->SetSprite(hardStars[i]->Get());
    }

    auto launch = OptionsAs<LaunchLevelWindowOptions>();
    if (!launch) return;
    const Render::Vector2 size = _bodyTransform->SizeDelta();
    if (launch->Replay) {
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
    _animation.Kill();
    BaseWindow::OnDestroy();
}

}  // namespace Tidewell::Game
