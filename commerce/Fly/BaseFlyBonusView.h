#pragma once
// The base of every flying reward. A launcher makes the flight through its view's Factory (the reward is
// already granted), initialises it and announces it with the bonus-collect signal of its kind; the
// catching panel answers, and the flight then runs without outside control:
//     void HardCurrencyPanel::OnBonus(int amount, BaseFlyBonusView* flight) {
//         flight->GetNode().SetParent(GetNode().Parent());   // keeps its place on screen
//         _viewState->Animate();
//         flight->StartFly(&_icon->GetNode(), {}, [this] { _viewState->Release(); ShowTotal(); });
//     }
// The landing callback runs once, from Dispose(), just before the flight destroys itself with whatever it
// carries. A flight that nobody starts waits where it was made until its scene ends; one destroyed before
// it lands (its scene ended) never calls back. A target destroyed in flight ends the flight at once.
#include <functional>
#include <optional>

#include "core/Game/BoosterType.h"
#include "core/Views/View.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace Engine {
class Node;
}

namespace Tidewell::Purchasing {

class BaseFlyBonusView : public View {
public:
    // Set by launchers that aim at one booster button; none otherwise.
    std::optional<Game::BoosterType> Booster;

    // Called by the catching panel (or a launcher that knows its target): the offset is added to the
    // target's world position (FlyingCaseMovesView: in the target's own coordinates).
    void StartFly(Engine::Node* targetTransform, Engine::Vector3 targetOffset, std::function<void()> onComplete);
    // Runs the landing callback when set, then destroys the flight at the end of the frame. Once.
    virtual void Dispose();

    bool Started() const { return _started; }
    bool Disposed() const { return _disposed; }

protected:
    virtual void Animate() = 0;
    void Start() override;

    // The target's world position plus the offset, read now; the start when the target is gone.
    Engine::Vector3 TargetPoint(Engine::Vector3 fallback) const;
    bool HasTarget() const { return _hasTarget; }
    bool TargetLost() const { return _hasTarget && !_targetTransform; }

    Engine::Ref<Engine::Node> _targetTransform;
    Engine::Vector3 _targetOffset;
    std::function<void()> _onComplete;

private:
    bool _hasTarget = false;
    bool _started = false;
    bool _disposed = false;
};

}  // namespace Tidewell::Purchasing
