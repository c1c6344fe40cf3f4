#pragma once
// The lobby map model, one per lobby scene. Only what the other scenes read of it so far.
namespace Tidewell::Meta {

class MetaGame {
public:
    // Passed to the transition overlay when the lobby is left.
    int TransitionVariant = 0;
    // Decorative animations are on in the lobby.
    bool HasAnimations = false;
};

}  // namespace Tidewell::Meta
