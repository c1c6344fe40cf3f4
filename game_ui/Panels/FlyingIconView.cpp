/*
 * Shows an icon with a score text, animates both and then returns the view to its pool, or
 * destroys it when it has none. Awake sets up the two child nodes, Initialize gives them sprite,
 * position and score, and one of the Emit methods starts the motion. The simple and scoring
 * animations dispose of the view on completion, while the long one waits for
 * FinishLongScoringAnimation. A single sequence handle holds the current animation, so starting
 * another ends the one before.
 */
#include "game_ui/Panels/FlyingIconView.h"

#include <string>

#include "platform/engine/Node.h"
#include "platform/render/Graphics.h"
#include "platform/tween/Ease.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<FlyingIconView> registration;

// Loop count of the sway and the bob: at 0.8 seconds a loop, the sway alone runs for 80 seconds,
// which keeps a long animation moving while it waits to be finished.
constexpr int Repeats = 100;

// Looks at direct children only and takes the first with that name, so a node the layout already
// has is not doubled.
Engine::Node& ChildOrNew(Engine::Node& parent, const char* name) {
    for (Engine::Node* child : parent.Children())
        if (child->Name() == name) return *child;
    return parent.CreateChild(name);
}
}  // namespace

// Has to run before Initialize: while the two references are unset, sprite and text changes are
// silently skipped.
void FlyingIconView::Awake() {
    Engine::Node& node = GetNode();
    auto& icon = ChildOrNew(node, "Icon").AddComponent<Render::SpriteRenderer>();
    _renderer = Engine::Ref<Render::SpriteRenderer>(&icon);
    auto& label = ChildOrNew(node, "Score").AddComponent<RichText::RichTextRenderer>();
    // Works on a copy and sets it back, so the settings not named here keep their values.
    RichText::LayoutSettings settings = label.Settings();
    settings.fontSize = ScoreFontSize;
    settings.align = Render::TextAlign::Center;
    label.SetSettings(settings);
    _scoreText = Engine::Ref<RichText::RichTextRenderer>(&label);
}

void FlyingIconView::OnDestroy() { _sequence.Kill(); }

const std::string& FlyingIconView::ScoreText() const {
    // The method returns a reference, so the fallback text must outlive the call.
    static const std::string none;
    const RichText::RichTextRenderer* label = _scoreText.Get();
    return label != nullptr ? label->Markup() : none;
}

void FlyingIconView::ShowScore(const std::string& text) {
    if (RichText::RichTextRenderer* label = _scoreText.Get()) label->SetMarkup(text);
}

void FlyingIconView::Initialize(Render::Vector2 localPosition, int score, IconType type) {
    if (Render::SpriteRenderer* icon = _renderer.Get()) {
        icon->SetSortingOrder(IconOrder);
        const auto index = static_cast<std::size_t>(type);
        Render::Graphics* graphics = Render::Graphics::Current();
        // Without current graphics, or for a type beyond the list, the icon keeps its former
        // sprite, which on a reused view is that of its last use.
        if (graphics != nullptr && index < _sprites.size()) icon->SetSprite(graphics->Sprites().Get(_sprites[index]));
    }
    if (RichText::RichTextRenderer* label = _scoreText.Get()) label->SetSortingOrder(ScoreOrder);
    GetNode().SetLocalPosition({localPosition.x, localPosition.y, 0});
    _score = score;
    ShowScore("+" + std::to_string(score));
}

// The tween holds a checked reference rather than a plain pointer: once the icon is gone, the
// getter gives 0 and the setter does nothing.
Tween::Handle FlyingIconView::FadeIcon(float to, double seconds) const {
    Engine::Ref<Render::SpriteRenderer> icon = _renderer;
    return Tween::To([icon] { return icon ? icon->Alpha() : 0.0f; },
                     [icon](float a) {
                         if (icon) icon->SetAlpha(a);
                     },
                     to, seconds);
}

Tween::Handle FlyingIconView::FadeLabel(float to, double seconds) const {
    Engine::Ref<RichText::RichTextRenderer> label = _scoreText;
    return Tween::To([label] { return label ? label->Alpha() : 0.0f; },
                     [label](float a) {
                         if (label) label->SetAlpha(a);
                     },
                     to, seconds);
}

// Must run before tweens are inserted, since it replaces the sequence. The small scale is the size
// from which the first scale tween grows.
void FlyingIconView::Begin() {
    _sequence.Kill();
    GetNode().SetLocalScale({0.1f, 0.1f, 1});
    _sequence = Tween::NewSequence();
    _sequence.SetTarget(GetNode());
}

void FlyingIconView::EmitSimpleAnimation() {
    Engine::Node& node = GetNode();
    Begin();
    node.SetLocalRotation(4);
    Engine::Ref<FlyingIconView> self(this);
    // The icon grows until 0.4 seconds and settles until 0.8, while the climb runs from 0.4 to
    // 1.4. Both fades run from 1.0 to 1.4, so the view vanishes just as the climb ends and is then
    // disposed of.
    _sequence.Insert(0, FadeIcon(0.2f, 0.2).From().SetEase(Tween::Ease::InSine))
        .Insert(0, Tween::Scale(node, 1.2f, 0.4).SetEase(Tween::Ease::InSine))
        .Insert(0.4, Tween::Scale(node, 1.0f, 0.4).SetEase(Tween::Ease::OutSine))
        .Insert(0.3, Tween::RotateLocal(node, -3, 0.8))
        .Insert(0.4, Tween::MoveLocalY(node, 0.6f, 1).SetRelative())
        .Insert(1.0, FadeIcon(0, 0.4))
        .Insert(1.0, FadeLabel(0, 0.4))
        .OnComplete([self] {
            if (self) self->Dispose();
        });
}

// Adds to the current sequence, so Begin must come first. The bob is relative to the height the
// caller has set: from 2.5 it swings between 2.5 and 2.6.
void FlyingIconView::AppearSwayAndBob() {
    Engine::Node& node = GetNode();
    _sequence.Insert(0, FadeIcon(0.2f, 0.1).From().SetEase(Tween::Ease::InSine))
        .Insert(0, Tween::Scale(node, 1.2f, 0.2).SetEase(Tween::Ease::InSine))
        .Insert(0.2, Tween::Scale(node, 1.0f, 0.4).SetEase(Tween::Ease::OutSine))
        .Insert(0.3, Tween::RotateLocal(node, -3, 0.8).SetLoops(Repeats, Tween::LoopType::Yoyo))
        .Insert(0.2, Tween::MoveLocalY(node, 0.1f, 1).SetRelative().SetLoops(Repeats, Tween::LoopType::Yoyo));
}

// Counts the text up to the score between 0.2 and 2.7 seconds, without a plus sign and without
// changing _score. The last lift starts at 3.0, and the fades run from 3.2 to 3.4.
void FlyingIconView::EmitScoringAnimation(int score) {
    Engine::Node& node = GetNode();
    Engine::Vector3 at = node.LocalPosition();
    at.y += 0.5f;
    node.SetLocalPosition(at);
    Begin();
    AppearSwayAndBob();
    Engine::Ref<FlyingIconView> self(this);
    // Copied into the getter, so it stays 0 and only gives the count its starting value.
    int counted = 0;
    _sequence
        .Insert(0.2, Tween::To([counted] { return counted; },
                               [self](int value) {
                                   if (self) self->ShowScore(std::to_string(value));
                               },
                               score, 2.5))
        .Insert(3.0, Tween::MoveLocalY(node, 0.2f, 0.4).SetRelative())
        .Insert(3.2, FadeIcon(0, 0.2))
        .Insert(3.2, FadeLabel(0, 0.2))
        .OnComplete([self] {
            if (self) self->Dispose();
        });
}

// Sets no completion handler, so the caller has to end it with FinishLongScoringAnimation for the
// view to be disposed of.
void FlyingIconView::EmitLongScoringAnimation() {
    Engine::Node& node = GetNode();
    Engine::Vector3 at = node.LocalPosition();
    at.y += 0.8f;
    node.SetLocalPosition(at);
    Begin();
    AppearSwayAndBob();
}

// Stops the sway and bob where they are. It does not use Begin, which would shrink the view to
// 0.1; the lift starts from the current height and ends together with the fades at 0.4 seconds.
void FlyingIconView::FinishLongScoringAnimation() {
    Engine::Node& node = GetNode();
    _sequence.Kill();
    _sequence = Tween::NewSequence();
    _sequence.SetTarget(node);
    Engine::Ref<FlyingIconView> self(this);
    _sequence.Insert(0, Tween::MoveLocalY(node, 0.2f, 0.4).SetRelative())
        .Insert(0.2, FadeIcon(0, 0.2))
        .Insert(0.2, FadeLabel(0, 0.2))
        .OnComplete([self] {
            if (self) self->Dispose();
        });
}

// Goes on from the score Initialize stored, so +5 becomes +6.
void FlyingIconView::IncrementScore() {
    ++_score;
    ShowScore("+" + std::to_string(_score));
}

void FlyingIconView::Dispose() {
    if (IViewPool<FlyingIconView>* pool = _pool) {
        pool->Despawn(*this);
    } else {
        // Ended first, so that no tween goes on working on a destroyed node.
        _sequence.Kill();
        Engine::Destroy(GetNode());
    }
}

// Undoes what an animation leaves behind: zero alpha, a tilt and a raised position. The sequence
// is killed before the resets, or it could overwrite them. The score text stays until the next
// Initialize.
void FlyingIconView::OnReturnedToPool() {
    _pool = nullptr;
    _sequence.Kill();
    StopAllRoutines();
    Engine::Node& node = GetNode();
    if (Render::SpriteRenderer* icon = _renderer.Get()) icon->SetAlpha(1);
    if (RichText::RichTextRenderer* label = _scoreText.Get()) label->SetAlpha(1);
    node.SetLocalScale(Engine::Vector3::One());
    node.SetLocalPosition({0, 0, 0});
    node.SetLocalRotation(0);
}

}  // namespace Tidewell::Game
