/*
 * Plays a one-time notice as a single tween sequence that ends by destroying the node. Awake makes
 * the sprite renderer that the fades work on. Both forms of Show go through Play, which builds the
 * timeline for the chosen style; they differ only in how the end is told, by a shared flag that a
 * wait polls or by the caller's callback. OnDestroy sets the same flag, so a wait also ends when
 * the node is removed early.
 */
#include "board_view/Messages/PopupMessageView.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/tween/Ease.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<PopupMessageView> registration;

// Holds the flag itself and not the view, so it can still be polled after the view has been
// destroyed.
class Ended final : public Engine::IWait {
public:
    explicit Ended(std::shared_ptr<bool> ended) : _ended(std::move(ended)) {}
    bool KeepWaiting() override { return !*_ended; }

private:
    std::shared_ptr<bool> _ended;
};
}  // namespace

void PopupMessageView::Awake() {
    // The renderer exists only from here on: before that, SetLayer has no effect and Layer answers
    // 0.
    auto& renderer = GetNode().AddComponent<Render::SpriteRenderer>();
    if (Render::Graphics* graphics = Render::Graphics::Current(); graphics != nullptr && !_sprite.empty())
        renderer.SetSprite(graphics->Sprites().Get(_sprite));
    _spriteRenderer = Engine::Ref<Render::SpriteRenderer>(&renderer);
}

void PopupMessageView::OnDestroy() {
    _sequence.Kill();
    *_ended = true;
}

Render::SpritePtr PopupMessageView::Sprite() const {
    const Render::SpriteRenderer* renderer = _spriteRenderer.Get();
    return renderer != nullptr ? renderer->GetSprite() : nullptr;
}

int PopupMessageView::Layer() const {
    const Render::SpriteRenderer* renderer = _spriteRenderer.Get();
    return renderer != nullptr ? renderer->SortingOrder() : 0;
}

void PopupMessageView::SetLayer(int order) {
    if (Render::SpriteRenderer* renderer = _spriteRenderer.Get()) renderer->SetSortingOrder(order);
}

float PopupMessageView::ScreenTop() const {
    const Render::Camera* camera = Render::Camera::Main();
    // Viewport (1, 1) is the corner opposite the origin, so this is the world height of the upper
    // edge. Play uses it as a local position, which matches only while the parent sits unscaled
    // and unrotated at the world's origin.
    return camera != nullptr ? camera->ViewportToWorld({1, 1}).y : 0;
}

std::unique_ptr<Engine::IWait> PopupMessageView::Show() {
    *_ended = false;
    // All waits of one view share this flag, so a second Show makes a wait from the first go on
    // until the new showing ends.
    std::shared_ptr<bool> ended = _ended;
    Play([ended] { *ended = true; });
    return std::make_unique<Ended>(ended);
}

void PopupMessageView::Show(std::function<void()> onComplete) { Play(std::move(onComplete)); }

void PopupMessageView::Play(std::function<void()> onEnd) {
    Engine::Node& node = GetNode();
    Engine::Ref<Render::SpriteRenderer> renderer = _spriteRenderer;
    // Builds a fade to the given alpha. The tween's functions hold a reference to the renderer and
    // test it, so a step after the renderer is gone does nothing.
    auto alpha = [renderer](float to, double seconds) {
        return Tween::To([renderer] { return renderer ? renderer->Alpha() : 0.0f; },
                         [renderer](float a) {
                             if (renderer) renderer->SetAlpha(a);
                         },
                         to, seconds);
    };
    // A time on the sequence's clock, counted from the start of the entrance and not from its end:
    // with a timeout of 2 and an entrance of 0.5, the picture rests for 1.5 seconds.
    const double t = _timeout;
    const float m = _maxScaleUp;
    _sequence.Kill();
    Tween::Sequence sequence = Tween::NewSequence();
    switch (_animation) {
        case PopupMessageViewAnimation::SlideUp: {
            const float y = ScreenTop();
            // From makes the given value the start, so the picture comes from below to where the
            // node stands. With a timeout of 2 it leaves upward from 2 to 2.5 and fades from 2.25
            // to 2.45, before the move is over.
            sequence.Insert(0, Tween::MoveLocal(node, {0, -y, 0}, 0.5).From().SetEase(Tween::Ease::OutCubic))
                .Insert(0, alpha(0, 0.25).From())
                .Insert(t, Tween::MoveLocal(node, {0, y, 0}, 0.5).SetEase(Tween::Ease::InCubic))
                .Insert(t + 0.25, alpha(0, 0.2));
            break;
        }
        case PopupMessageViewAnimation::StepUp:
            // This style grows to a fixed 1.5 on its way out and does not use _maxScaleUp.
            sequence.Insert(0, Tween::Scale(node, 0.0f, 0.4).From().SetEase(Tween::Ease::OutBack))
                .Insert(0, alpha(0, 0.05).From())
                .Insert(t, Tween::Scale(node, 1.5f, 0.4).SetEase(Tween::Ease::InBack))
                .Insert(t + 0.2, alpha(0, 0.2));
            break;
        case PopupMessageViewAnimation::StepUpRotate:
            sequence.Insert(0, alpha(0, 0.05).From())
                .Insert(0, Tween::Scale(node, 0.0f, 0.7).From().SetEase(Tween::Ease::OutCubic))
                .Insert(0, Tween::RotateLocal(node, -2, 0.7).From())
                .Insert(0.5, Tween::Scale(node, m, t).SetLoops(2, Tween::LoopType::Yoyo))
                .Insert(0.5, Tween::RotateLocal(node, 2, t).SetLoops(2, Tween::LoopType::Yoyo))
                .Insert(t, alpha(0, 0.3))
                .Insert(t, Tween::Scale(node, m, 0.3).SetEase(Tween::Ease::InBack));
            break;
        case PopupMessageViewAnimation::StepSlideUp: {
            // Read before the tweens start, so the drift of 0.3 is measured from the resting place
            // and x and z stay as they are.
            const Engine::Vector3 at = node.LocalPosition();
            sequence.Insert(0, alpha(0, 0.05).From())
                .Insert(0, Tween::Scale(node, 0.0f, 0.7).From().SetEase(Tween::Ease::OutCubic))
                .Insert(0.6, Tween::MoveLocal(node, {at.x, at.y + 0.3f, at.z}, t))
                .Insert(t, alpha(0, 0.3))
                .Insert(t, Tween::Scale(node, m, 0.3).SetEase(Tween::Ease::InBack));
            break;
        }
        default:
            // An enum can hold a value outside its names, for example through a cast. The new
            // sequence is killed before the throw so that it is not left behind, and the earlier
            // one was already stopped above.
            sequence.Kill();
            throw std::invalid_argument("Unknown animation type");
    }
    Engine::Ref<PopupMessageView> self(this);
    // onEnd is moved into the closure, so it does not depend on the view still being there.
    // Dispose comes first, so the callback finds the notice already on its way out.
    sequence.SetTarget(node).OnComplete([self, onEnd = std::move(onEnd)] {
        if (self) self->Dispose();
        if (onEnd) onEnd();
    });
    // Kept so that OnDestroy or another Play can stop it.
    _sequence = sequence;
}

void PopupMessageView::Dispose() { Engine::Destroy(GetNode()); }

}  // namespace Tidewell::Game
