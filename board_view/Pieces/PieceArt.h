#pragma once
// What the piece views draw and play with: the data set for a direction, skeleton data by resource name
// (read once and kept by BoardViewArt), sprites by name from the render layer's library, and the few ways
// they set animations on their skeletons.
#include "board/Elements/Base/ElementColor.h"
#include "board/Elements/Base/ElementDirection.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"

#include <memory>
#include <string>

namespace Tidewell::Game {

class PieceArt {
public:
    // The data name for a direction: `down` for any value but Left, Up and Right.
    static const std::string& ByDirection(ElementDirection direction, const std::string& down, const std::string& left,
                                          const std::string& up, const std::string& right);
    // The skin of a colour's pieces; null for a value outside the seven.
    static const char* ColorSkin(ElementColor color);
    // Null (the reader logs why) when the name does not load or there are no resources.
    static std::shared_ptr<const Skeleton::SkeletonData> Skeleton(const Engine::Resources* resources,
                                                                  const std::string& name);
    // Null without a render layer.
    static Render::SpritePtr Sprite(const std::string& name);
    // The skeleton on `node` (added when missing) with `data`, built; a null `data` leaves it empty.
    static Skeleton::SkeletonAnimation& SkeletonOn(Engine::Node& node,
                                                   std::shared_ptr<const Skeleton::SkeletonData> data);

    // `skeleton` (when there is one) rebuilt with the data set for `direction`, in `skin` when given.
    static void Redirect(Skeleton::SkeletonAnimation* skeleton, const Engine::Resources* resources,
                         ElementDirection direction, const std::string& down, const std::string& left,
                         const std::string& up, const std::string& right, const char* skin = nullptr);
    // A piece's alpha and sorting order as its main skeleton has them: 1 and 0 without one.
    static float AlphaOf(const Skeleton::SkeletonAnimation* skeleton);
    static int OrderOf(const Skeleton::SkeletonAnimation* skeleton);

    // Track 0 (or `track`) plays `name` once, posed at once; null for no skeleton.
    static std::shared_ptr<Skeleton::TrackEntry> PlayOnce(Skeleton::SkeletonAnimation* skeleton,
                                                          const std::string& name, int track = 0);
    // Track 0 loops `name` from now.
    static void SetLooping(Skeleton::SkeletonAnimation* skeleton, const std::string& name);
    // `name` looping on track 0 after what is queued there.
    static void QueueLooping(Skeleton::SkeletonAnimation* skeleton, const std::string& name, float delay = 0);
};

}  // namespace Tidewell::Game
