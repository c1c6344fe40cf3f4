/*
 * Holds the skeleton handling that the directional views build on. Awake binds body and waves to
 * their nodes, and RedirectSkeletons later gives them the data of a direction. Derived views must
 * set _hasWaves and _hasIdle before they call the helpers, which read these flags to decide
 * whether the waves take part and whether idling follows an animation. Layer and alpha are read
 * from the body.
 */
#include "board_view/Obstacles/DirectedPieceView.h"

#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"

namespace Tidewell::Game {

void DirectedPieceView::Awake() {
    BaseElementView::Awake();
    // No data is given yet, since it depends on a direction that is first known in
    // RedirectSkeletons.
    if (Engine::Node* node = _skeletonAnimation.Get()) _body = PieceArt::SkeletonOn(*node, nullptr);
    if (Engine::Node* node = _skeletonWavesAnimation.Get()) _waves = PieceArt::SkeletonOn(*node, nullptr);
}

float DirectedPieceView::Alpha() const { return PieceArt::AlphaOf(Body()); }

int DirectedPieceView::Layer() const { return PieceArt::OrderOf(Body()); }

void DirectedPieceView::SetLayer(int layer) {
    // The waves are left out, so raising a moving piece does not lift its water over the
    // neighbours.
    if (auto* body = Body()) body->SetSortingOrder(layer);
}

void DirectedPieceView::InitLayer(int layer) {
    BaseElementView::InitLayer(layer);
    if (auto* waves = Waves()) waves->SetSortingOrder(FieldViewUtils::Layers::Waves);
}

// Looks up the data set for a direction without changing the skeleton shown; RedirectSkeletons is
// what applies it.
std::shared_ptr<const Skeleton::SkeletonData> DirectedPieceView::GetSkeletonDataAssetByDirection(
    ElementDirection direction) const {
    return PieceArt::Skeleton(Resources(),
                              PieceArt::ByDirection(direction, _skeletonAnimationDown, _skeletonAnimationLeft,
                                                    _skeletonAnimationUp, _skeletonAnimationRight));
}

std::shared_ptr<const Skeleton::SkeletonData> DirectedPieceView::GetSkeletonWaveDataAssetByDirection(
    ElementDirection direction) const {
    return PieceArt::Skeleton(Resources(),
                              PieceArt::ByDirection(direction, _skeletonWavesAnimationDown, _skeletonWavesAnimationLeft,
                                                    _skeletonWavesAnimationUp, _skeletonWavesAnimationRight));
}

void DirectedPieceView::RedirectSkeletons(ElementDirection direction) {
    PieceArt::Redirect(Body(), Resources(), direction, _skeletonAnimationDown, _skeletonAnimationLeft,
                       _skeletonAnimationUp, _skeletonAnimationRight);
    if (_hasWaves)
        PieceArt::Redirect(Waves(), Resources(), direction, _skeletonWavesAnimationDown, _skeletonWavesAnimationLeft,
                           _skeletonWavesAnimationUp, _skeletonWavesAnimationRight);
}

void DirectedPieceView::ShowWaves(bool shown) {
    if (Engine::Node* node = _skeletonWavesAnimation.Get()) node->SetActive(shown);
}

void DirectedPieceView::PlayAnimation(const std::string& name) {
    ObstacleViewRules::PlayOnceThenIdle(Body(), Waves(), name, _hasIdle, _hasWaves);
}

void DirectedPieceView::PlayExit(const std::string& name, float velocity) {
    // Track 1 lies over track 0, so the movement already running there is not replaced. A velocity
    // equal to DisappearVelocityFactor plays at normal speed, twice that at double speed, and 0
    // would hold the exit at its start time. The name is captured by reference, which holds
    // because the lambda is not kept after this call.
    auto exit = [&name, velocity](Skeleton::SkeletonAnimation* skeleton) {
        if (auto entry = PieceArt::PlayOnce(skeleton, name, 1)) {
            entry->SetTimeScale(velocity / DisappearVelocityFactor);
            entry->SetTrackTime(DisappearAnimStartTime);
        }
    };
    exit(Body());
    if (_hasWaves) exit(Waves());
}

bool DirectedPieceView::BodyPlays(const char* name, const char* other) const {
    const auto* body = Body();
    if (body == nullptr) return false;
    const std::string& current = body->AnimationName();
    // The null check must come first, as comparing a std::string with a null pointer is undefined.
    return current == name || (other != nullptr && current == other);
}

}  // namespace Tidewell::Game
