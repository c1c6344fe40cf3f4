#pragma once
// The per-scene record of interface state that views and mediators share.
namespace Tidewell {

class ViewState {
public:
    bool TutorialInProgress = false;
    bool WindowOpened = false;
    float SceneEnterTime = 0.0f;
    bool WaitNextAnimation = false;
    bool SwipeNow = false;

    bool AnimatedNow() const { return _animationsCounter != 0 || WaitNextAnimation; }
    // Each caller pairs its own calls; there is no lower bound.
    void Animate() { ++_animationsCounter; }
    void Release() { --_animationsCounter; }

private:
    int _animationsCounter = 0;
};

}  // namespace Tidewell
