/*
 * Stores named bools and turns the one chosen as parameter into a scale and colour. Awake settles
 * the target graphic and shows the first look; after that, SetBool drives ShowLook.
 */
#include "core/Widgets/StateAnimator.h"

#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<StateAnimator> registration;
}  // namespace

void StateAnimator::Awake() {
    if (!_target) _target.Set(GetNode().GetComponent<UI::Graphic>());
    ShowLook();
}

void StateAnimator::SetBool(const std::string& name, bool value) {
    _bools[name] = value;
    // Other names are stored for GetBool without touching the look.
    if (name == _parameter) ShowLook();
}

bool StateAnimator::GetBool(const std::string& name) const {
    auto found = _bools.find(name);
    return found != _bools.end() && found->second;
}

void StateAnimator::ShowLook() {
    const bool active = GetBool(_parameter);
    Engine::Node& node = GetNode();
    const float scale = active ? _activeScale : 1.0f;
    // The z scale is kept as it was.
    node.SetLocalScale({scale, scale, node.LocalScale().z});
    if (_target) _target->SetColor(active ? _activeColor : _normalColor);
}

}  // namespace Tidewell
