/*
 * Looks up skeleton data through a cache and builds child nodes that show a sprite. The two
 * functions do not depend on each other; the cache is the one piece of shared state, and it lasts
 * until the program ends.
 */
#include "board_view/BoardViewArt.h"

#include "board_view/FieldViewUtils.h"
#include "platform/engine/Log.h"
#include "platform/render/Graphics.h"
#include "platform/skeleton/SkeletonJson.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Tidewell::Game {

std::shared_ptr<const Skeleton::SkeletonData> BoardViewArt::LoadSkeleton(const Engine::Resources* resources,
                                                                         std::string_view name) {
    if (resources == nullptr || name.empty()) return nullptr;
    static std::map<std::pair<std::string, std::string>, std::shared_ptr<const Skeleton::SkeletonData>> cache;
    const auto key = std::make_pair(resources->Root().string(), std::string(name));
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    Skeleton::SkeletonDataResult result = Skeleton::SkeletonJson::Load(*resources, name);
    if (!result) Engine::Log::Error("Unable to read the board skeleton {0}: {1}", name, result.Error);
    // A failed read is stored as well, so the next call finds the null entry and neither reads nor
    // logs again.
    cache[key] = result.Data;
    return result.Data;
}

Render::SpriteRenderer& BoardViewArt::AddPicture(Engine::Node& parent, std::string childName, std::string_view sprite,
                                                 float cells, int order) {
    Engine::Node& node = parent.CreateChild(std::move(childName));
    auto& renderer = node.AddComponent<Render::SpriteRenderer>();
    renderer.SetSortingOrder(order);
    Render::Graphics* graphics = Render::Graphics::Current();
    if (graphics == nullptr || sprite.empty()) return renderer;
    Render::SpritePtr picture = graphics->Sprites().Get(sprite);
    const Render::Vector2 size = picture->WorldSize();
    const float longer = std::max(size.x, size.y);
    // One factor for both axes keeps the proportions: a 200 by 100 picture at 2 cells of 50 gets
    // 0.5 and covers 100 by 50. A picture without size keeps scale 1 instead of dividing by 0.
    const float scale = longer > 0 ? cells * FieldViewUtils::TileSize.x / longer : 1;
    node.SetLocalScale({scale, scale, 1});
    renderer.SetSprite(std::move(picture));
    return renderer;
}

}  // namespace Tidewell::Game
