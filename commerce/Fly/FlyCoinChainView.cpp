/*
 * Runs a staggered burst of coins, with an optional rising label, from one coroutine. Initialize
 * must come before StartFly, since Chain reads the stored start, count and text flag. Chain
 * launches each coin on its own timelines and does not wait for them; fixed delays decide when the
 * callback runs and when the view goes. The timelines therefore guard against nodes that went
 * first and are tied to the node they move.
 */
#include "commerce/Fly/FlyCoinChainView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "commerce/Fly/FlyAlpha.h"
#include "commerce/Fly/FlyPath.h"
#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTween.h"
#include "platform/tween/WaitForCompletion.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Purchasing {

namespace {

const UI::ComponentRegistration<FlyCoinChainView> registration;

Engine::Vector3 Uniform(float scale) { return {scale, scale, scale}; }

// Another coin beside the first: the same picture, size and colour.
UI::Image& CopyCoin(UI::Image& coin, int index) {
    // The coin must have a parent. Position, scale and alpha are left to Chain, which sets them
    // for the first coin and the copies alike.
    Engine::Node& parent = *coin.GetNode().Parent();
    UI::RectTransform& rect = UI::RectTransform::CreateChild(parent, coin.GetNode().Name() + std::to_string(index));
    rect.SetSizeDelta(UI::RectTransform::Ensure(coin.GetNode()).SizeDelta());
    auto& copy = rect.GetNode().AddComponent<UI::Image>();
    copy.CopySpritesFrom(coin);
    copy.SetColor(coin.GetColor());
    return copy;
}

}  // namespace

// An amount of 12 gives 5 coins and the label "+12"; 0 gives no coins, yet the chain still runs
// through to its callback.
void FlyCoinChainView::Initialize(int amount, Engine::Vector3 startPosition, bool withText) {
    _startPosition = startPosition;
    _count = std::clamp(amount, 0, MaxCoins);
    _amount->SetText("+" + std::to_string(amount));
    _withText = withText;
}

Engine::Vector3 FlyCoinChainView::GetScale() const { return FlyPath::InverseScale(GetNode()); }

void FlyCoinChainView::Animate() { StartRoutine(Chain()); }

void FlyCoinChainView::Play(const char* soundId) {
    if (_audioPlayer) _audioPlayer->Play(soundId, false, false);
}

Engine::Routine FlyCoinChainView::Chain() {
    const Engine::Vector3 start = _startPosition;
    double length = 0;
    Engine::Vector3 control1 = start;
    if (HasTarget()) {
        const Engine::Vector3 target = TargetPoint(start);
        const float distance = std::hypot(start.x - target.x, start.y - target.y);
        const float diagonal = FlyPath::ScreenDiagonal(GetNode());
        // The flight time grows with distance: half a screen diagonal gives 1.5 * 0.5 = 0.75 s. A
        // diagonal of 0 gives 0 instead of a division by zero.
        length = diagonal > 0 ? 1.5 * distance / diagonal : 0.0;
        control1 = {start.x + 0.2f * (target.x - start.x), start.y + 0.01f * (target.y - start.y), 0};
    }

    Engine::Node& self = GetNode();
    if (_withText) {
        Engine::Node& label = _amount->GetNode();
        label.SetActive(true);
        // Cleared first, as the fade-in starts only after 0.25 s and the active label would show
        // until then.
        FlyAlpha::Set(*_amount, 0);
        label.SetWorldPosition(start + Engine::Vector3{0.7f, 0, 0});
        Engine::Ref<Engine::Node> labelRef(label);
        Tween::Sequence rise = Tween::NewSequence();
        rise.Insert(0.25, FlyAlpha::Fade(*_amount, 1, 0.5).SetEase(Tween::Ease::InOutSine))
            .Insert(0.25,
                    Tween::Move(label, start + Engine::Vector3{0.7f, 1.2f, 0}, 1.5).SetEase(Tween::Ease::InOutSine))
            .AppendCallback([labelRef] {
                // Appended after the longest part, so the label hides at 0.25 + 1.5 = 1.75 s.
                if (labelRef) labelRef->SetActive(false);
            });
        rise.SetTarget(self);
    }

    const Engine::Vector3 inverse = GetScale();
    for (int i = 0; i < _count; ++i) {
        UI::Image& coin = i == 0 ? *_coinIcon : CopyCoin(*_coinIcon, i);
        Engine::Node& node = coin.GetNode();
        node.SetActive(true);
        node.SetWorldPosition(start);
        node.SetLocalScale({0.1f, 0.1f, 0});
        // A copy takes the first coin's colour with whatever alpha its fade has reached, so alpha
        // is reset before the new fade.
        FlyAlpha::Set(coin, 0);
        Tween::Sequence appear = Tween::NewSequence();
        appear.Insert(0, FlyAlpha::Fade(coin, 1, 0.3)).Insert(0, Tween::Scale(node, {inverse.x, inverse.y, 0}, 0.2));
        appear.SetTarget(node);
        Play(CoinSpawnSoundId);
        co_await Engine::WaitSeconds{0.05};

        if (HasTarget()) {
            Engine::Ref<FlyCoinChainView> view(this);
            Engine::Ref<Engine::Node> coinRef(node);
            Tween::Sequence move = Tween::NewSequence();
            // This shrink also sets the timeline's length: 0.9 + 0.1 of the flight time, so
            // progress reaches 1 just as the coin arrives.
            move.Insert(0.9 * length, Tween::Scale(node, Uniform(0.4f), 0.1 * length));
            move.SetTarget(node).OnUpdate([view, coinRef, start, control1](float progress) {
                if (!view || !coinRef) return;
                // The target and second control point are worked out at each update, so the curve
                // follows a moving target. From (0, 0) to (10, 10) the control points are (2, 0.1)
                // and (6, 6): the coin leaves sideways, then climbs.
                const Engine::Vector3 target = view->TargetPoint(start);
                const Engine::Vector3 control2 = {start.x + 0.6f * (target.x - start.x),
                                                  start.y + 0.6f * (target.y - start.y), 0};
                coinRef->SetWorldPosition(FlyPath::Bezier(progress, start, control1, control2, target));
            });
            // A timeline of its own: added to the move, these 0.2 s would stretch the progress
            // that drives the curve.
            Tween::Sequence land = Tween::NewSequence();
            land.Insert(length, Tween::Scale(node, Uniform(0.01f), 0.2))
                .Insert(length + 0.1, FlyAlpha::Fade(coin, 0, 0.1));
            land.SetTarget(node);
        } else {
            // Started 0.05 s into the appear timeline, as the coin's wait above.
            Tween::Sequence drift = Tween::NewSequence();
            // Without a target the coin swells to one and a half times its size and fades; the
            // waits and the callback time stay the same.
            drift
                .Insert(0, Tween::MoveLocalY(node, node.WorldPosition().y + 0.03f * FlyPath::ScreenHeight(), 0.7)
                               .SetEase(Tween::Ease::InSine))
                .Insert(0, Tween::Scale(node, {1.5f * inverse.x, 1.5f * inverse.y, 0}, 0.6))
                .Insert(0, FlyAlpha::Fade(coin, 0, 0.5));
            drift.SetTarget(node);
        }
        co_await Engine::WaitSeconds{0.05};
    }

    // Each coin has already used 0.1 s. Five coins wait 0.5 s more here, 1 s in all; one coin
    // waits 1.3 s, 1.4 s in all. From 8 coins on this wait would be negative, which MaxCoins
    // prevents.
    co_await Engine::WaitSeconds{1.5 - 0.2 * _count};
    Play(CoinDestroySoundId);
    // Taken out of the member, so the Dispose below does not call it a second time.
    if (auto onComplete = std::move(_onComplete)) onComplete();
    _onComplete = nullptr;
    // Leaves time for the stragglers: the fifth coin sets off at 0.45 s and, over a full diagonal,
    // is gone by 2.15 s, while the view stays until 3 s.
    co_await Engine::WaitSeconds{2};
    Dispose();
}

}  // namespace Tidewell::Purchasing
