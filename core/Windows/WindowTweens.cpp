/*
 * Builds the show and hide sequences from scale and fade tweens placed at absolute times. Both end
 * in Finish, which sets the clock, the owner and the completion callback in one place.
 */
#include "core/Windows/WindowTweens.h"

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/CanvasGroup.h"

namespace Tidewell::WindowTweens {

namespace {

Tween::Handle ScaleXY(Engine::Node& node, float scale, double seconds) {
    return Tween::Scale(node, Engine::Vector3{scale, scale, node.LocalScale().z}, seconds);
}

Tween::Handle Fade(UI::CanvasGroup& group, float alpha, double seconds) {
    // A handle instead of a bare reference covers a group destroyed in mid-tween: once it is gone,
    // the getter gives 0 and the setter does nothing.
    Engine::Ref<UI::CanvasGroup> target(group);
    return Tween::To([target] { return target ? target->Alpha() : 0.0f; },
                     [target](float value) {
                         if (target) target->SetAlpha(value);
                     },
                     alpha, seconds);
}

Tween::Sequence Finish(Tween::Sequence sequence, Engine::Node& owner, std::function<void()> onComplete) {
    sequence.SetClock(Tween::Clock::Unscaled).SetTarget(owner).OnComplete([onComplete = std::move(onComplete)] {
        // Calling an empty std::function throws, so the callback is tested before use.
        if (onComplete) onComplete();
    });
    return sequence;
}

}  // namespace

Tween::Sequence Show(UI::CanvasGroup& group, Engine::Node& body, Engine::Node& owner,
                     std::function<void()> onComplete) {
    // Start values are set at once, so a show that cuts a hide short still begins at 0.1 and 0.7;
    // Hide sets none and starts from wherever the window stands.
    group.SetAlpha(0.1f);
    body.SetLocalScale({0.7f, 0.7f, body.LocalScale().z});
    Tween::Sequence sequence = Tween::NewSequence();
    // Each later start is the end of the step before: 0.13, then 0.13 + 0.08 = 0.21, ending at
    // 0.29. A changed duration means moving the starts after it.
    sequence.Insert(0, Fade(group, 1.0f, 0.13))
        .Insert(0, ScaleXY(body, 1.03f, 0.13))
        .Insert(0.13, ScaleXY(body, 0.98f, 0.08))
        .Insert(0.21, ScaleXY(body, 1.0f, 0.08));
    return Finish(sequence, owner, std::move(onComplete));
}

Tween::Sequence Hide(UI::CanvasGroup& group, Engine::Node& body, Engine::Node& owner,
                     std::function<void()> onComplete) {
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Insert(0, ScaleXY(body, 1.03f, 0.1))
        .Insert(0.1, ScaleXY(body, 0.7f, 0.116))
        .Insert(0.1, Fade(group, 0.0f, 0.116));
    return Finish(sequence, owner, std::move(onComplete));
}

}  // namespace Tidewell::WindowTweens
