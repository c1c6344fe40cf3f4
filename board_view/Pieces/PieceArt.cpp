/*
 * Gathers the lookups and skeleton steps that the piece views share, as static functions without
 * state of their own. A view picks a data name by direction, loads it and rebuilds its skeleton,
 * then starts clips through the play helpers. The helpers that take a skeleton pointer accept
 * null, so a view with no skeleton can call them unguarded.
 */
#include "board_view/Pieces/PieceArt.h"

#include "board_view/BoardViewArt.h"

#include "platform/render/Graphics.h"

#include <utility>

namespace Tidewell::Game {

// Returns a reference to one of the arguments, not a copy, so the strings passed in must outlive
// its use; the views pass their own members.
const std::string& PieceArt::ByDirection(ElementDirection direction, const std::string& down, const std::string& left,
                                         const std::string& up, const std::string& right) {
    switch (direction) {
        case ElementDirection::Left:
            return left;
        case ElementDirection::Up:
            return up;
        case ElementDirection::Right:
            return right;
        default:
            return down;
    }
}

const char* PieceArt::ColorSkin(ElementColor color) {
    switch (color) {
        case ElementColor::Purple:
            return "purple";
        case ElementColor::Blue:
            return "blue";
        case ElementColor::Red:
            return "red";
        case ElementColor::Yellow:
            return "yellow";
        case ElementColor::Green:
            return "green";
        case ElementColor::Orange:
            return "orange";
        case ElementColor::Cyan:
            return "cyan";
    }
    // Reached only by a value outside the enumerators above. With no default label, a compiler can
    // warn when a new colour lacks a case.
    return nullptr;
}

// Within this class a plain Skeleton(...) call means this method, while Skeleton:: still names the
// namespace, because lookup before :: ignores functions.
std::shared_ptr<const Skeleton::SkeletonData> PieceArt::Skeleton(const Engine::Resources* resources,
                                                                 const std::string& name) {
    return BoardViewArt::LoadSkeleton(resources, name);
}

Render::SpritePtr PieceArt::Sprite(const std::string& name) {
    Render::Graphics* graphics = Render::Graphics::Current();
    if (graphics == nullptr || name.empty()) return nullptr;
    return graphics->Sprites().Get(name);
}

Skeleton::SkeletonAnimation& PieceArt::SkeletonOn(Engine::Node& node,
                                                  std::shared_ptr<const Skeleton::SkeletonData> data) {
    auto* skeleton = node.GetComponent<Skeleton::SkeletonAnimation>();
    if (skeleton == nullptr) skeleton = &node.AddComponent<Skeleton::SkeletonAnimation>();
    // With null data nothing is set or built, so a component that was already on the node keeps
    // what it had. The views call it this way in Awake and load their data later.
    if (data) {
        skeleton->SetSkeletonData(std::move(data));
        skeleton->Initialize(true);
    }
    return *skeleton;
}

void PieceArt::Redirect(Skeleton::SkeletonAnimation* skeleton, const Engine::Resources* resources,
                        ElementDirection direction, const std::string& down, const std::string& left,
                        const std::string& up, const std::string& right, const char* skin) {
    if (skeleton == nullptr) return;
    skeleton->SetSkeletonData(Skeleton(resources, ByDirection(direction, down, left, up, right)));
    // Set between the data and the rebuild so that the rebuild uses it. A null skin leaves the
    // initial skin chosen earlier in force.
    if (skin != nullptr) skeleton->SetInitialSkinName(skin);
    skeleton->Initialize(true);
}

// A missing skeleton counts as opaque.
float PieceArt::AlphaOf(const Skeleton::SkeletonAnimation* skeleton) {
    return skeleton != nullptr ? skeleton->Alpha() : 1;
}

int PieceArt::OrderOf(const Skeleton::SkeletonAnimation* skeleton) {
    return skeleton != nullptr ? skeleton->SortingOrder() : 0;
}

std::shared_ptr<Skeleton::TrackEntry> PieceArt::PlayOnce(Skeleton::SkeletonAnimation* skeleton, const std::string& name,
                                                         int track) {
    if (skeleton == nullptr) return nullptr;
    auto entry = skeleton->State().SetAnimation(track, name, false);
    // Poses the skeleton now, so the clip's first pose does not wait for the next update. Callers
    // use the returned entry to wait for the end or to adjust its speed and time.
    skeleton->Apply();
    return entry;
}

// Unlike PlayOnce it does not apply the pose itself and returns no entry, as a loop has no end to
// wait for.
void PieceArt::SetLooping(Skeleton::SkeletonAnimation* skeleton, const std::string& name) {
    if (skeleton != nullptr) skeleton->State().SetAnimation(0, name, true);
}

void PieceArt::QueueLooping(Skeleton::SkeletonAnimation* skeleton, const std::string& name, float delay) {
    if (skeleton != nullptr) skeleton->State().AddAnimation(0, name, true, delay);
}

}  // namespace Tidewell::Game
