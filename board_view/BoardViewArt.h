#pragma once
// How the board's views find their art: skeleton data by resource name ("Skeletons/Board/Oil"), read once per
// resources folder and kept, and pictures by sprite name through the current graphics, placed on a child node
// and scaled to a number of cells. A view without resources or graphics draws nothing and still runs.
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <string_view>

namespace Tidewell::Game {

class BoardViewArt {
public:
    // Null (logged once per name) when it does not read; null without resources or a name.
    static std::shared_ptr<const Skeleton::SkeletonData> LoadSkeleton(const Engine::Resources* resources,
                                                                      std::string_view name);
    // A child node `childName` of `parent` with a sprite renderer of `sprite`, scaled so that the picture's
    // longer side is `cells` cells; its sorting order `order`.
    static Render::SpriteRenderer& AddPicture(Engine::Node& parent, std::string childName, std::string_view sprite,
                                              float cells, int order);
};

}  // namespace Tidewell::Game
