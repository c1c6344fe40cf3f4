#pragma once
// The celebration of a won level: the mascot, fireworks and two strings of flags play their "action" once
// while two captions rise into place; when the mascot's action ends, OnPopupAnimationFinish is raised. It
// derives from BaseWindow: its own fade in and out, no pause.
#include <functional>
#include <memory>
#include <string>

#include "board/GameSignals.h"
#include "core/Views/Mediator.h"
#include "core/Windows/BaseWindow.h"
#include "platform/engine/Event.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Game {

class CompleteLevelPopupWindow : public BaseWindow {
public:
    static constexpr const char* Layout = "Layouts/Windows/CompleteLevelPopupWindow";
    static constexpr const char* ActionAnimation = "action";

    INJECT_METHOD(Inject::Optional<Engine::Resources> resources) { _resources = std::move(resources); }
    void InjectFrom(Inject::Container& container) override {
        BaseWindow::InjectFrom(container);
        container.Inject(static_cast<CompleteLevelPopupWindow&>(*this));
    }

    Engine::Event<> OnPopupAnimationFinish;
    float ShowAnimationDely = 0;
    float ShowAnimationSpeed = 0.13f;
    float HideAnimationSpeed = 0.3f;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void Show(std::function<void()> onComplete) override;
    void Hide(std::function<void()> onComplete) override;
    std::string ShowSound() const override { return "level_complete_music"; }

    JSON_FIELDS_DERIVED(BaseWindow, ShowAnimationDely, ShowAnimationSpeed, HideAnimationSpeed, _mascot, _fireworks,
                        _flagsLeft, _flagsRight, _mascotSkeleton, _fireworksSkeleton, _flagsSkeleton, _captionLabelTop,
                        _captionLabelBottom)

protected:
    void OnDestroy() override;

private:
    struct Part {
        Engine::Node* node;
        const std::string* skeleton;
    };
    Skeleton::SkeletonGraphic* Animation(Engine::Node& node, const std::string& skeleton);
    UI::CanvasGroup& Group();
    Engine::Routine PopupRoutine();
    void RiseCaption(UI::Label& caption, double delay);

    std::shared_ptr<Engine::Resources> _resources;
    UI::LayoutMember<Engine::Node> _mascot;
    UI::LayoutMember<Engine::Node> _fireworks;
    UI::LayoutMember<Engine::Node> _flagsLeft;
    UI::LayoutMember<Engine::Node> _flagsRight;
    // The skeleton files of the parts; both strings of flags share one.
    std::string _mascotSkeleton;
    std::string _fireworksSkeleton;
    std::string _flagsSkeleton;
    UI::LayoutMember<UI::Label> _captionLabelTop;
    UI::LayoutMember<UI::Label> _captionLabelBottom;
    UI::CanvasGroup* _canvasGroup = nullptr;
    Tween::Sequence _captions;
    Tween::Handle _fade;
};

// Hides the popup when its animation ends; once hidden, closes it and asks for the leftover moves' points.
class CompleteLevelPopupWindowMediator : public Mediator<CompleteLevelPopupWindow, CompleteLevelPopupWindowMediator> {
public:
    INJECT_METHOD(Inject::Optional<AccureMovesScoreSignal> accureMovesScoreSignal) {
        _accureMovesScoreSignal = std::move(accureMovesScoreSignal);
    }

protected:
    void OnRegister() override;

private:
    std::shared_ptr<AccureMovesScoreSignal> _accureMovesScoreSignal;
};

}  // namespace Tidewell::Game
