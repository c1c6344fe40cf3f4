/*
 * Runs two animations side by side: a fade of the whole window, and a staged entrance that slides
 * in the info text, the header and the steps, each step with its text and optional arrow. Show
 * starts both, the entrance as a routine that waits before it builds its sequence. Hide replaces
 * the fade alone, while a click stops the entrance and closes the window. The entrance moves nodes
 * away from their laid-out places, so these are recorded once and used again at each showing.
 */
#include "core/Windows/InfoWindow.h"

#include "platform/engine/Node.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<InfoWindow> registration;
}  // namespace

namespace {

// Sets the alpha to `from` now (hidden until its turn) and fades it to `to` once the sequence gets there.
template <class T>
Tween::Handle FadeFrom(T& target, float from, float to, double seconds) {
    target.SetAlpha(from);
    Engine::Ref<T> ref(target);
    // A reference that has gone empty reads as 0 and takes no writes, so the fade does not touch a
    // destroyed target.
    return Tween::To([ref] { return ref ? ref->Alpha() : 0.0f; },
                     [ref](float alpha) {
                         if (ref) ref->SetAlpha(alpha);
                     },
                     to, seconds);
}

Engine::Vector3 Offset(Render::Vector2 offset) { return {offset.x, offset.y, 0}; }

}  // namespace

void InfoWindow::Awake() {
    _canvasGroup = GetNode().GetComponent<UI::CanvasGroup>();
    // Show and Hide use the group without a null check, so one is added when the template has
    // none.
    if (_canvasGroup == nullptr) _canvasGroup = &GetNode().AddComponent<UI::CanvasGroup>();
}

void InfoWindow::Show(std::function<void()> onComplete) {
    // Killing the sequence is not enough: a routine from an earlier Show may still be in its
    // opening wait, and would go on to build a second sequence over the same nodes.
    StopRoutine(_entrance);
    _animationSequence.Kill();
    _entrance = StartRoutine(Entrance());
    _fade.Kill();
    _canvasGroup->SetAlpha(0);
    Engine::Ref<UI::CanvasGroup> group(*_canvasGroup);
    _fade = Tween::NewSequence();
    _fade.Append(Tween::To([group] { return group ? group->Alpha() : 0.0f; },
                           [group](float alpha) {
                               if (group) group->SetAlpha(alpha);
                           },
                           1.0f, 0.25)
                     .SetEase(Tween::Ease::InQuad));
    // Completion hangs on the fade and not on the entrance, so the caller hears back after 0.25 s,
    // while the steps are still to come.
    _fade.SetClock(Tween::Clock::Unscaled).SetTarget(GetNode()).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    PlayShowSound();
}

void InfoWindow::Hide(std::function<void()> onComplete) {
    _fade.Kill();
    Engine::Ref<UI::CanvasGroup> group(*_canvasGroup);
    _fade = Tween::NewSequence();
    // The fade starts from the current alpha: a Hide that cuts the opening short at 0.4 goes down
    // from 0.4 without a jump.
    _fade.Append(Tween::To([group] { return group ? group->Alpha() : 0.0f; },
                           [group](float alpha) {
                               if (group) group->SetAlpha(alpha);
                           },
                           0.0f, 0.2));
    _fade.SetClock(Tween::Clock::Unscaled).SetTarget(GetNode()).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    PlayHideSound();
}

void InfoWindow::OnPointerClick(UI::PointerEventData& eventData) {
    (void)eventData;
    // Stopping the routine too keeps a click during the opening wait from letting the entrance
    // begin on a closing window.
    StopRoutine(_entrance);
    _animationSequence.Kill();
    Close();
}

void InfoWindow::OnDestroy() {
    _animationSequence.Kill();
    _fade.Kill();
    BaseWindow::OnDestroy();
}

void InfoWindow::TakeRestPlaces() {
    // Places are taken at the first entrance, before anything has moved. Reading them again after
    // an interrupted entrance would record nodes in mid-slide as being at rest.
    if (_rest) return;
    _rest = std::make_unique<RestPlaces>();
    _rest->header = _headerText->GetNode().LocalPosition();
    _rest->info = _infoText->GetNode().LocalPosition();
    for (auto& step : _steps) {
        _rest->steps.push_back(step.StepTransform->LocalPosition());
        _rest->texts.push_back(step.Text->GetNode().LocalPosition());
        // A step without an arrow still adds an entry, which keeps the three lists indexed like
        // _steps.
        _rest->arrows.push_back(step.Arrow ? step.Arrow->GetNode().LocalPosition() : Engine::Vector3{});
    }
}

Engine::Routine InfoWindow::Entrance() {
    TakeRestPlaces();
    _headerText->GetNode().SetActive(false);
    _infoText->GetNode().SetActive(false);
    for (auto& step : _steps) {
        step.StepTransform->SetActive(false);
        if (step.Arrow) step.Arrow->GetNode().SetActive(false);
    }
    // The wait counts real time, matching the unscaled clock of the sequences, so the entrance
    // also plays in a paused game.
    co_await Engine::WaitRealSeconds{0.25};

    const RestPlaces& rest = *_rest;
    _animationSequence = Tween::NewSequence();
    Engine::Node& info = _infoText->GetNode();
    info.SetActive(true);
    info.SetLocalPosition(rest.info + Offset(_topTextOffset));
    _animationSequence.Append(Tween::MoveLocal(info, rest.info, 0.35).SetEase(Tween::Ease::OutBack));

    Engine::Node& header = _headerText->GetNode();
    Engine::Ref<Engine::Node> headerRef(header);
    // The header takes its starting place now but stays inactive until its tween begins at 0.2 s,
    // while the info text is still moving (until 0.35 s).
    header.SetLocalPosition(rest.header + Offset(_topTextOffset));
    _animationSequence.Insert(0.2, Tween::MoveLocal(header, rest.header, 0.35)
                                       .SetEase(Tween::Ease::OutBack)
                                       .OnStart([headerRef](Tween::Direction) {
                                           if (headerRef) headerRef->SetActive(true);
                                       }));

    for (std::size_t i = 0; i < _steps.size(); ++i) {
        Step& step = _steps[i];
        // Steps start one delay apart: a _loopStepDelay of 0.3 puts the first three at 0.2, 0.5
        // and 0.8 s. Within a step the text follows 0.15 s later and the arrow 0.3 s later.
        const double t = static_cast<double>(_loopStepDelay) * static_cast<double>(i) + 0.2;
        Engine::Node& stepNode = *step.StepTransform;
        Engine::Ref<Engine::Node> stepRef(stepNode);
        Engine::Ref<Engine::Node> arrowRef(step.Arrow ? &step.Arrow->GetNode() : nullptr);

        stepNode.SetLocalPosition(rest.steps[i] + Offset(_leftLoopOffset));
        _animationSequence.Insert(t, Tween::MoveLocal(stepNode, rest.steps[i], 0.5)
                                         .SetEase(Tween::Ease::OutBack)
                                         .OnStart([stepRef, arrowRef](Tween::Direction) {
                                             if (stepRef) stepRef->SetActive(true);
                                             // The arrow becomes active with its step but is not
                                             // seen yet: FadeFrom below has already set its alpha
                                             // to 0, and its fade begins at t + 0.3.
                                             if (arrowRef) arrowRef->SetActive(true);
                                         }));
        _animationSequence.Insert(t, FadeFrom(*step.StepCanvasGroup, 0.0f, 1.0f, 0.35));

        UI::Label& text = *step.Text;
        Engine::Node& textNode = text.GetNode();
        _animationSequence.Insert(t + 0.15, FadeFrom(text, 0.0f, 1.0f, 0.2).SetEase(Tween::Ease::OutExpo));
        // The text starts squashed to 0.3 of its height and unfolds to 1; its x and z scales are
        // kept.
        textNode.SetLocalScale({textNode.LocalScale().x, 0.3f, textNode.LocalScale().z});
        _animationSequence.Insert(t + 0.15, Tween::ScaleY(textNode, 1.0f, 0.2).SetEase(Tween::Ease::OutExpo));
        // Unlike the other nodes, the text starts at a fixed local position, not at an offset from
        // its resting place.
        textNode.SetLocalPosition(Offset(_stepTextStartLocalPos));
        _animationSequence.Insert(t + 0.15,
                                  Tween::MoveLocal(textNode, rest.texts[i], 0.25).SetEase(Tween::Ease::OutBack));

        if (step.Arrow) {
            UI::Image& arrow = *step.Arrow;
            Engine::Node& arrowNode = arrow.GetNode();
            arrowNode.SetLocalScale({0.5f, arrowNode.LocalScale().y, arrowNode.LocalScale().z});
            _animationSequence.Insert(t + 0.3, Tween::ScaleX(arrowNode, 1.0f, 0.35).SetEase(Tween::Ease::OutBack));
            _animationSequence.Insert(t + 0.3, FadeFrom(arrow, 0.0f, 1.0f, 0.4).OnStart([arrowRef](Tween::Direction) {
                if (arrowRef) arrowRef->SetActive(true);
            }));
            // The arrow slides in from 100 units to the left: one that rests at x 40 starts at
            // -60.
            arrowNode.SetLocalPosition(rest.arrows[i] + Engine::Vector3{-100, 0, 0});
            _animationSequence.Insert(t + 0.3,
                                      Tween::MoveLocal(arrowNode, rest.arrows[i], 0.35).SetEase(Tween::Ease::OutBack));
        }
    }
    _animationSequence.SetClock(Tween::Clock::Unscaled).SetTarget(GetNode());
}

}  // namespace Tidewell
