/*
 * Plays the icon's flights as chains of tweens, each step starting the next from its completion
 * callback. Awake must have run first, since it finds the image and rectangle and records the
 * start position that each flight uses. Begin resets the icon before each flight, and the fades
 * run beside the movement. The two outward flights are switched off by a timer, not by the end of
 * their chain, so their total length has to stay below HideDelay.
 */
#include "events/Views/Common/FlyingUIIconView.h"

#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<FlyingUIIconView> registration;

constexpr float StartScale = 0.4f;
constexpr float StartAngle = 4;
constexpr float EndAngle = -3;
// Longer than both outward chains: PlayAnimation ends after 0.4 + 0.8 + 0.1 + 0.1 = 1.4 s and
// PlayAnimationUp after 0.4 + 0.6 + 0.1 + 0.1 = 1.2 s. Lengthening a step beyond this would cut
// the flight short.
constexpr double HideDelay = 1.6;
}  // namespace

void FlyingUIIconView::Awake() {
    _renderer = GetNode().GetComponentInChildren<UI::Image>(true);
    _transform = &UI::RectTransform::Ensure(GetNode());
    // Read before any flight moves the icon, so later flights start from the layout's place and
    // not from where the last one ended.
    _startPosition = _transform->AnchoredPosition();
    GetNode().SetActive(false);
}

// The point where PlayAnimation ends and PlayReverseAnimation begins; zero when the parent has no
// rectangle.
Render::Vector2 FlyingUIIconView::ParentAnchor() const {
    Engine::Node* parent = GetNode().Parent();
    auto* rect = parent != nullptr ? parent->GetComponent<UI::RectTransform>() : nullptr;
    return rect != nullptr ? rect->AnchorMin() : Render::Vector2{};
}

void FlyingUIIconView::Begin(int score, Render::Vector2 from) {
    Engine::Node& node = GetNode();
    // The fades are targeted at the image and the label, not at the node, so each of the three
    // needs its own kill. A leftover tween would fight the new flight over the same values.
    Tween::KillTweensOf(node);
    if (_renderer != nullptr) Tween::KillTweensOf(*_renderer);
    Tween::KillTweensOf(*_scoreText);
    _transform->SetAnchoredPosition(from);
    node.SetLocalScale({StartScale, StartScale, 1});
    node.SetLocalRotation(StartAngle);
    _scoreText->SetText("+" + std::to_string(score));
    node.SetActive(true);
}

void FlyingUIIconView::FadeText(float alpha, double seconds) {
    // The tween may outlive the label, so both callbacks test the reference before they use it.
    Engine::Ref<UI::Label> label(*_scoreText);
    Tween::To([label] { return label ? label->Alpha() : 0.0f; },
              [label](float value) {
                  if (label) label->SetAlpha(value);
              },
              alpha, seconds)
        .SetTarget(*_scoreText)
        .SetEase(alpha > 0 ? Tween::Ease::InSine : Tween::Ease::OutSine);
}

void FlyingUIIconView::FadeRenderer(float alpha, double seconds, std::function<void()> then) {
    // Without an image the follow-up runs at once, so the rotation still happens, only 0.2 s
    // earlier.
    if (_renderer == nullptr) {
        if (then) then();
        return;
    }
    Engine::Ref<UI::Image> image(*_renderer);
    auto fade = Tween::To([image] { return image ? image->Alpha() : 0.0f; },
                          [image](float value) {
                              if (image) image->SetAlpha(value);
                          },
                          alpha, seconds)
                    .SetTarget(*_renderer)
                    .SetEase(alpha > 0 ? Tween::Ease::InSine : Tween::Ease::OutSine);
    if (then) fade.OnComplete(std::move(then));
}

void FlyingUIIconView::MoveAnchored(Render::Vector2 to, double seconds) {
    Engine::Ref<UI::RectTransform> rect(*_transform);
    Tween::To([rect] { return rect ? rect->AnchoredPosition() : Render::Vector2{}; },
              [rect](Render::Vector2 value) {
                  if (rect) rect->SetAnchoredPosition(value);
              },
              to, seconds)
        .SetTarget(GetNode());
}

// The last 0.1 s of an outward flight. The node stays active afterwards until HideAfter switches
// it off.
void FlyingUIIconView::Vanish() {
    Tween::Scale(GetNode(), Engine::Vector3{0.1f, 0.1f, 1}, 0.1);
    FadeRenderer(0, 0.1);
    FadeText(0, 0.1);
}

Engine::Routine FlyingUIIconView::HideAfter(double seconds) {
    co_await Engine::WaitSeconds{seconds};
    GetNode().SetActive(false);
}

void FlyingUIIconView::PlayAnimation(int score) {
    Begin(score, _startPosition);
    StartRoutine(HideAfter(HideDelay));
    Engine::Node& node = GetNode();
    FadeText(1, 0.2);
    FadeRenderer(1, 0.2, [this] { Tween::RotateLocal(GetNode(), EndAngle, 0.9); });
    // Grows for 0.4 s, then settles to full size while moving for 0.8 s. The move is the longer of
    // the two, so the next step hangs on it, at 1.2 s.
    Tween::Scale(node, Engine::Vector3{1.2f, 1.2f, 1}, 0.4).SetEase(Tween::Ease::InSine).OnComplete([this] {
        Engine::Node& self = GetNode();
        Tween::Scale(self, Engine::Vector3{1, 1, 1}, 0.6).SetEase(Tween::Ease::OutSine);
        Tween::MoveLocalY(self, 0, 0.8).OnComplete([this] {
            Engine::Node& icon = GetNode();
            Tween::MoveLocalX(icon, 0, 0.2);
            Tween::MoveLocalY(icon, 0, 0.2);
            MoveAnchored(ParentAnchor(), 0.2);
            Tween::Scale(icon, Engine::Vector3{0.5f, 0.5f, 1}, 0.1).OnComplete([this] { Vanish(); });
        });
    });
}

void FlyingUIIconView::PlayAnimationUp(int score) {
    Begin(score, _startPosition);
    StartRoutine(HideAfter(HideDelay));
    FadeText(1, 0.2);
    FadeRenderer(1, 0.2, [this] { Tween::RotateLocal(GetNode(), EndAngle, 0.9); });
    Tween::Scale(GetNode(), Engine::Vector3{1.2f, 1.2f, 1}, 0.4).SetEase(Tween::Ease::InSine).OnComplete([this] {
        Tween::Scale(GetNode(), Engine::Vector3{1, 1, 1}, 0.6).SetEase(Tween::Ease::OutSine).OnComplete([this] {
            // The move lasts 0.2 s, as long as the shrink and Vanish together, so all end at 1.2
            // s.
            Tween::MoveLocalY(GetNode(), -70, 0.2);
            Tween::Scale(GetNode(), Engine::Vector3{0.5f, 0.5f, 1}, 0.1).OnComplete([this] { Vanish(); });
        });
    });
}

// No hide timer is started, and the callback comes after 0.4 + 0.8 + 0.1 = 1.3 s.
void FlyingUIIconView::PlayReverseAnimation(int score, Render::Vector2 startOffset, std::function<void()> onCompleate) {
    Begin(score, ParentAnchor());
    FadeText(1, 0.2);
    MoveAnchored(_startPosition + startOffset, 0.2);
    FadeRenderer(1, 0.2, [this] { Tween::RotateLocal(GetNode(), EndAngle, 0.9); });
    Tween::Scale(GetNode(), Engine::Vector3{1.2f, 1.2f, 1}, 0.4)
        .SetEase(Tween::Ease::InSine)
        .OnComplete([this, onCompleate = std::move(onCompleate)]() mutable {
            // Mutable lets the callback be moved on through the nested steps; in a const lambda
            // the move would be a copy.
            Tween::Scale(GetNode(), Engine::Vector3{1, 1, 1}, 0.6).SetEase(Tween::Ease::OutSine);
            Tween::MoveLocalY(GetNode(), 0, 0.8).OnComplete([this, onCompleate = std::move(onCompleate)]() mutable {
                // The scale is already 1 by now, so this step serves as a 0.1 s pause before the
                // callback.
                Tween::Scale(GetNode(), 1.0f, 0.1).OnComplete([onCompleate = std::move(onCompleate)] {
                    if (onCompleate) onCompleate();
                });
            });
        });
}

}  // namespace Tidewell::Events
