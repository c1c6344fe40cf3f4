/*
 * Forwards presses of the button on its own node, receives flying bonuses and plays the swell. One
 * handle holds the swell's tween, which is killed before a new swell and on destruction, so it
 * does not go on driving a destroyed node.
 */
#include "lobby/Map/PlayButtonView.h"

#include "platform/engine/Node.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/Options.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<PlayButtonView> registration;
}  // namespace

void PlayButtonView::Awake() {
    _button = GetNode().GetComponent<UI::Button>();
    if (_button != nullptr) _click = _button->OnClick().AddListener([this] { PlayButtonClicked.Raise(); });
}

void PlayButtonView::CollectBonus(Purchasing::BaseFlyBonusView& view, std::function<void()> onComplete) {
    Engine::Node* parent = GetNode().Parent();
    // Falls back to the direct parent when there is no grandparent; a button without a parent
    // gives null.
    Engine::Node* target = parent != nullptr && parent->Parent() != nullptr ? parent->Parent() : parent;
    view.GetNode().SetParent(target, true);
    view.StartFly(&GetNode(), {}, std::move(onComplete));
}

void PlayButtonView::PlayAccureAnimation() {
    ++_blinks;
    Engine::Node& node = GetNode();
    _animator.Kill();
    // A killed swell can stop anywhere between 1 and 1.12. Starting again from 1 keeps quick
    // repeats from returning to an enlarged size. The two yoyo loops go out and back.
    node.SetLocalScale({1, 1, node.LocalScale().z});
    _animator =
        Tween::Scale(node, Engine::Vector3{1.12f, 1.12f, node.LocalScale().z}, 0.12).SetLoops(2, Tween::LoopType::Yoyo);
}

void PlayButtonView::OnDestroy() { _animator.Kill(); }

}  // namespace Tidewell::Meta
