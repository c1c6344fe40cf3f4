#pragma once
// The window between a fetched level and the game scene: the level's name, the stars already earned and
// the start button, which raises StartGameRequested. It derives from BaseWindow: its own pop of the body
// on show and shrink on hide (unscaled clock), no pause. Hard levels switch to the hard skin and may show
// a strip of the extra rewards. A running lucky camera's bonus shows as the booster the level starts with.
// The mediator subscribes before Initialize binds the buttons.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Game/LuckyCameraReward.h"
#include "core/Windows/BaseWindow.h"
#include "game_ui/LaunchLevelWindowOptions.h"
#include "game_ui/LaunchLevelWindowTaskView.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Game {

class LaunchLevelWindow : public BaseWindow {
public:
    static constexpr const char* Layout = "Layouts/Windows/LaunchLevelWindow";
    Engine::Event<> StartGameRequested;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void Show(std::function<void()> onComplete) override;
    void Hide(std::function<void()> onComplete) override;
    void ShowDifficult() override;
    void OnSubmit();
    // The plate shows the first bonus booster, the one the level is armed with; none hides it.
    void ShowStartBonus(const std::optional<LuckyCameraReward>& bonus);

    JSON_FIELDS_DERIVED(BaseWindow, _submitButton, _captionLabel, _bodyTransform, _taskView, _closeButton,
                        _difficultSubmitSprite, _difficultSubmitPushSprite, _stars, _difficultStar1, _difficultStar2,
                        _difficultStar3, _difficultRewards, _difficultRewardsCoin, _difficultRewardsStar,
                        _difficultRewardsRed, _difficultRewardsYellow, _difficultRewardsMark, _startBonus,
                        _startBonusIcons)

protected:
    void OnDestroy() override;
    void TakeParts();
    // The window's own set-up without the launch window's: for windows that lay out this body their way.
    void InitializeBaseWindow(std::shared_ptr<WindowOptions> options) {
        BaseWindow::Initialize(std::move(options));
        TakeParts();
    }

    // The parts the repeat and restart windows set up their own way.

    UI::LayoutMember<UI::Button> _submitButton;
    UI::LayoutMember<UI::Label> _captionLabel;
    UI::LayoutMember<UI::RectTransform> _bodyTransform;
    UI::LayoutMember<LaunchLevelWindowTaskView> _taskView;
    UI::ComponentRef<UI::Button> _closeButton;
    UI::SpriteRef _difficultSubmitSprite;
    UI::SpriteRef _difficultSubmitPushSprite;
    Engine::Connection _closeClick;
    Engine::Connection _submitClick;

private:
    std::vector<UI::LayoutMember<UI::Image>> _stars;
    UI::SpriteRef _difficultStar1;
    UI::SpriteRef _difficultStar2;
    UI::SpriteRef _difficultStar3;
    UI::ComponentRef<Engine::Node> _difficultRewards;
    UI::LayoutMember<Engine::Node> _difficultRewardsCoin;
    UI::LayoutMember<Engine::Node> _difficultRewardsStar;
    UI::LayoutMember<Engine::Node> _difficultRewardsRed;
    UI::LayoutMember<Engine::Node> _difficultRewardsYellow;
    UI::LayoutMember<Engine::Node> _difficultRewardsMark;
    UI::ComponentRef<Engine::Node> _startBonus;
    // By bonus element: police, bomb, joker.
    std::vector<UI::LayoutMember<Engine::Node>> _startBonusIcons;
    UI::CanvasGroup* _canvasGroup = nullptr;
    UI::RectTransform* _rectTransform = nullptr;
    Tween::Sequence _animation;
};

}  // namespace Tidewell::Game
