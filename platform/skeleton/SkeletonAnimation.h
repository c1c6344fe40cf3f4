#pragma once
// A skeletal animation on a node: a skeleton data set, the rig built from it and the animation state
// that poses it. Each frame it advances on the scaled clock (it stands still at time scale 0), poses
// the rig, and draws every slot's sprite at its bone, under the node's transform, with the renderer's
// sorting layer and order. For debugging, a small caption under it can name the animation and skin that
// play (SetShowCaption; off unless asked for, so it never shows in the game).
//     auto& boat = node.AddComponent<Skeleton::SkeletonAnimation>(data);
//     boat.SetInitialSkinName("purple");
//     boat.Initialize(true);                                  // rebuilt: the skin applies
//     boat.State().SetAnimation(0, "spawn", false);
//     boat.State().AddAnimation(0, "idle", true, 0);
//     boat.Apply();                                           // the new pose shows this frame
// The same class serves interface skeletons (SkeletonGraphic.h): give it the sorting layer "UI".
// Initialising builds a fresh rig (setup pose, white, not flipped, the initial skin) and clears the
// state's tracks; the state object itself stays, with its listeners. Awake initialises it when it has
// data and no rig yet.
// Units: one skeleton unit is one unit of the node's space; sprites are sized by their pixels per unit
// (100 pixels a unit for placeholders), times the bone's scale.
#include "platform/engine/Vector3.h"
#include "platform/render/Color.h"
#include "platform/render/RendererComponent.h"
#include "platform/render/Transform2D.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Rig.h"
#include "platform/skeleton/SkeletonData.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Render {
class DrawList;
class SpriteLibrary;
}  // namespace Render

namespace Skeleton {

class SkeletonAnimation : public Render::RendererComponent {
public:
    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    // The data set used by the next Initialize.
    const std::shared_ptr<const SkeletonData>& SkeletonDataAsset() const { return _data; }
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data) { _data = std::move(data); }
    // The skin a new rig starts with ("" or unknown: the data's "default").
    const std::string& InitialSkinName() const { return _initialSkin; }
    void SetInitialSkinName(std::string skin) { _initialSkin = std::move(skin); }
    // An animation a new rig starts playing on track 0 ("" for none).
    void SetStartingAnimation(std::string name, bool loop);
    const std::string& StartingAnimation() const { return _startingAnimation; }

    // Builds the rig when there is none, or always with `overwrite`; without data it does nothing.
    void Initialize(bool overwrite = false);
    bool IsValid() const { return _rig != nullptr; }

    AnimationState& State() { return _state; }
    const AnimationState& State() const { return _state; }
    // Null until initialised.
    Rig* GetRig() { return _rig.get(); }
    const Rig* GetRig() const { return _rig.get(); }

    // Poses the rig from the state now (so a new animation shows in this frame's drawing).
    void Apply();
    // The animation on track 0, "" when none.
    const std::string& AnimationName() const { return _state.CurrentAnimationName(0); }
    // The state's time scale: 0 freezes this skeleton, 2 plays it twice as fast.
    float TimeScale() const { return _state.TimeScale(); }
    void SetTimeScale(float scale) { _state.SetTimeScale(scale); }

    // On the rig (nothing happens, and reads give defaults, before it is built).
    bool SetSkin(std::string_view name);
    const std::string& SkinName() const;
    void SetToSetupPose();
    Render::Color GetColor() const;
    void SetColor(Render::Color color);
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha);
    bool FlipX() const;
    void SetFlipX(bool flip);

    // A bone's placement in the world (through the node's transform); empty for an unknown bone or
    // before the rig is built.
    std::optional<Engine::Vector3> BoneWorldPosition(std::string_view bone) const;
    // The map from skeleton space to world space: the node's position, rotation and scale.
    Render::Transform2D SkeletonToWorld() const;

    bool ShowCaption() const { return _showCaption; }
    void SetShowCaption(bool show) { _showCaption = show; }
    // "idle · purple": the animation on track 0 (or "-") and the skin (omitted when none).
    std::string Caption() const;

    // Drawn by the interface canvas above it (which calls SubmitTo in its own sorting place): the
    // render system's pass through the cameras then skips it. The canvas sets this on the skeletons it
    // draws and clears it on those that have left it.
    bool DrawnByCanvas() const { return _drawnByCanvas; }
    void SetDrawnByCanvas(bool drawn) { _drawnByCanvas = drawn; }

    void Submit(Render::DrawContext& context) override;
    // Draws into `list` through `skeletonToScreen` (skeleton space to target pixels, y down); for
    // containers that place it themselves, such as a canvas. Without a sprite library each slot is a
    // solid square of a fifth of a unit. The second form sorts at `order` and multiplies every colour
    // by `tint` (a fading canvas group).
    void SubmitTo(Render::DrawList& list, const Render::Transform2D& skeletonToScreen,
                  Render::SpriteLibrary* sprites) const;
    void SubmitTo(Render::DrawList& list, const Render::Transform2D& skeletonToScreen, Render::SpriteLibrary* sprites,
                  Render::DrawOrder order, Render::Color tint) const;

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<const SkeletonData> _data;
    std::unique_ptr<Rig> _rig;
    AnimationState _state;
    std::string _initialSkin;
    std::string _startingAnimation;
    bool _startingLoop = false;
    bool _showCaption = false;
    bool _drawnByCanvas = false;
};

}  // namespace Skeleton
