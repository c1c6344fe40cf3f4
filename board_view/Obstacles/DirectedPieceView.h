#pragma once
// What the views of the pieces that face a direction and travel share: a body skeleton and, on the views
// that draw water around the piece, a waves skeleton, each rebuilt from the data set of the piece's
// direction (`Down` for any value but Left, Up and Right). The body's sorting order is the view's layer;
// the waves draw at 300. Not a view of its own: ArtifactView, BargeView, DestroyerView and EscortView
// build on it.
// Template: _skeletonAnimation and _skeletonWavesAnimation name the skeletons' nodes (no waves node: no
// waves), _skeletonAnimationDown ... Right and _skeletonWavesAnimationDown ... Right their data by direction.
#include "board/Elements/Base/ElementDirection.h"
#include "board_view/Obstacles/ObstacleViewRules.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"

#include <memory>
#include <string>

namespace Tidewell::Game {

class DirectedPieceView : public ObstacleRemovalView<BaseElementView> {
public:
    float Alpha() const override;
    int Layer() const override;
    void SetLayer(int layer) override;
    // The base rule; the waves at 300.
    void InitLayer(int layer) override;

    std::shared_ptr<const Skeleton::SkeletonData> GetSkeletonDataAssetByDirection(ElementDirection direction) const;
    std::shared_ptr<const Skeleton::SkeletonData> GetSkeletonWaveDataAssetByDirection(ElementDirection direction) const;

    Skeleton::SkeletonAnimation* Body() const { return _body.Get(); }
    Skeleton::SkeletonAnimation* Waves() const { return _waves.Get(); }
    bool HasWaves() const { return _hasWaves; }
    bool HasIdle() const { return _hasIdle; }

    JSON_FIELDS_DERIVED(BaseElementView, _skeletonAnimation, _skeletonWavesAnimation, _skeletonAnimationDown,
                        _skeletonAnimationLeft, _skeletonAnimationUp, _skeletonAnimationRight,
                        _skeletonWavesAnimationDown, _skeletonWavesAnimationLeft, _skeletonWavesAnimationUp,
                        _skeletonWavesAnimationRight)

protected:
    void Awake() override;

    // The body rebuilt from the direction's data set (its animation dropped); the waves too with waves.
    void RedirectSkeletons(ElementDirection direction);
    // The waves skeleton's node shown exactly when `shown`.
    void ShowWaves(bool shown);
    // Play once, then idle, on the body and the waves.
    void PlayAnimation(const std::string& name);
    // `name` once on track 1 of the body (and of the waves with waves), paced by `velocity`, from 0.12 s on.
    void PlayExit(const std::string& name, float velocity);
    // The body's current animation on track 0 is one of these.
    bool BodyPlays(const char* name, const char* other = nullptr) const;

    bool _hasWaves = false;
    bool _hasIdle = false;

private:
    UI::ComponentRef<Engine::Node> _skeletonAnimation;
    UI::ComponentRef<Engine::Node> _skeletonWavesAnimation;
    std::string _skeletonAnimationDown;
    std::string _skeletonAnimationLeft;
    std::string _skeletonAnimationUp;
    std::string _skeletonAnimationRight;
    std::string _skeletonWavesAnimationDown;
    std::string _skeletonWavesAnimationLeft;
    std::string _skeletonWavesAnimationUp;
    std::string _skeletonWavesAnimationRight;

    Engine::Ref<Skeleton::SkeletonAnimation> _body;
    Engine::Ref<Skeleton::SkeletonAnimation> _waves;
};

}  // namespace Tidewell::Game
