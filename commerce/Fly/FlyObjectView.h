#pragma once
// One reward object (a reward item view, a chest, an arrow) flying on a curve into its target, swelling
// and shrinking on the way, then popping with particles. Initialize takes the object over: from then on it
// belongs to the flight and dies with it.
// Started with a target it waits its delay, flies for the delay plus 1.5 s per screen diagonal of distance,
// pops (OnAnimationCollect) and 0.2 s later lands (the landing callback) and goes. Started without one it
// drifts up, swells and fades where it is.
// Template settings (layout data): _uiParticle (optional, the pop's particles).
#include <optional>

#include "commerce/Fly/BaseFlyBonusView.h"
#include "commerce/Fly/FlyViewFactory.h"
#include "core/Game/BoosterType.h"
#include "core/Widgets/Particles/ParticleSystem.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/json/Fields.h"
#include "platform/render/Vector2.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell::Purchasing {

class FlyObjectView : public BaseFlyBonusView {
public:
    using Factory = FlyViewFactory<FlyObjectView>;

    // Raised when the flight pops at its target.
    Engine::Event<> OnAnimationCollect;

    void Initialize(Engine::Node& gameObject, Render::Vector2 gameObjectOffset, float targetScale, float flyDelay,
                    std::optional<Game::BoosterType> type);
    void ShowParticles();
    Engine::Vector3 GetScale() const;

    Engine::Node* ObjectView() const { return _objectView.Get(); }

    JSON_FIELDS(_uiParticle)

protected:
    void Awake() override;
    void Animate() override;

private:
    Engine::Routine Fly();

    UI::ComponentRef<ParticleSystem> _uiParticle;
    Engine::Vector3 _startPosition;
    float _targetScale = 1;
    float _flyDelay = 0;
    UI::CanvasGroup* _canvasGroup = nullptr;
    Engine::Ref<Engine::Node> _objectView;
};

}  // namespace Tidewell::Purchasing
