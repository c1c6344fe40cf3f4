#pragma once
// A button's state animator, as small as the lobby needs: named bool parameters, one of which (the
// `parameter`, "Active" unless set) shows as a look on its node at once: while it is true the node takes
// `activeScale` and the target graphic `activeColor`, otherwise scale 1 and `normalColor`. Parameters
// never set read false.
//     animator.SetBool("IsDefaultActive", true);
//     animator.SetBool("Active", true);
// Settings (layout data): parameter, target (a graphic; the node's own when not given), activeScale,
// activeColor, normalColor.
#include <functional>
#include <map>
#include <string>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Graphic.h"

namespace Tidewell {

class StateAnimator : public Engine::Component {
public:
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    template <class V>
    void Fields(V& v) {
        v("parameter", _parameter);
        v("target", _target);
        v("activeScale", _activeScale);
        v("activeColor", _activeColor);
        v("normalColor", _normalColor);
    }

protected:
    void Awake() override;

private:
    void ShowLook();

    std::string _parameter = "Active";
    UI::ComponentRef<UI::Graphic> _target;
    float _activeScale = 1.1f;
    Render::Color _activeColor = Render::Color::White();
    Render::Color _normalColor = Render::Color::White();
    std::map<std::string, bool, std::less<>> _bools;
};

}  // namespace Tidewell
