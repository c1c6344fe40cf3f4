#pragma once
// The lobby's lucky-camera button: a camera with one frame per stage (0 to 3) on a horizontal strip, which
// rests on the frame the icon last showed and slides to the reached stage after a level; after a won level a
// star flies into it.
// Settings (layout data): those of EventButtonView, _scroll (the strip of frames), _starView.
#include <functional>

#include "events/Views/Common/EventButtonView.h"
#include "events/Views/Common/FlyingUIIconView.h"
#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/tween/Handle.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/ScrollRect.h"

namespace Tidewell::Events {

class LuckyCameraEvent;

class LuckyCameraButtonView : public EventButtonView {
public:
    static constexpr int LastFrame = 3;

    // The icon was set for the current stage.
    Engine::Event<> UpdateEvetLastIcon;

    // Shown exactly while a lucky camera is active; at rest on its stage when the icon already came there.
    void UpdateState(IGameEvent* gameEvent) override;
    void StaticUpdateIcon(int step);
    // Slides the strip to the frame after a 0.5 s wait, over 0.5 s.
    void AnimateIcon(int newStep);
    void UpdateIcon(LuckyCameraEvent* gameEvent);
    void PlayChargingAnimation(int stars, std::function<void()> onCompleate);
    Engine::Node* GetStarView() const;
    float IconPosition() const;

    JSON_FIELDS_DERIVED(EventButtonView, _scroll, _starView)

private:
    static float PositionOf(int step);

    UI::LayoutMember<UI::ScrollRect> _scroll;
    UI::LayoutMember<FlyingUIIconView> _starView;
    Tween::Handle _slide;
};

}  // namespace Tidewell::Events
