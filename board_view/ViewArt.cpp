/*
 * Shared helpers that fetch artwork for board views and start their animations. Skeleton data is
 * loaded by name and kept in a cache for the whole process, then SkeletonOn puts it on a node's
 * animation component, which the play, loop and queue helpers drive. Missing graphics, resources,
 * names or components are answered with null or by doing nothing.
 */
#include "board_view/ViewArt.h"

#include "platform/render/Graphics.h"
#include "platform/skeleton/SkeletonJson.h"

#include <map>
#include <utility>

namespace Tidewell::Game {

namespace {

// Keyed by the resource folder and the name: tests read from more than one folder.
std::map<std::pair<std::string, std::string>, std::shared_ptr<const Skeleton::SkeletonData>>& Cache() {
    // Built on the first call, so it does not depend on the initialisation order of other files'
    // globals.
    static std::map<std::pair<std::string, std::string>, std::shared_ptr<const Skeleton::SkeletonData>> cache;
    return cache;
}

}  // namespace

// Returns a reference to one of the arguments, not a copy. Called with temporaries such as string
// literals, the result must be used or copied within the same full expression. Down and any
// unlisted value take `down`.
const std::string& ViewArt::ByDirection(ElementDirection direction, const std::string& down, const std::string& left,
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

std::shared_ptr<const Skeleton::SkeletonData> ViewArt::Skeleton(const Engine::Resources* resources,
                                                                const std::string& name) {
    if (resources == nullptr || name.empty()) return nullptr;
    auto key = std::make_pair(resources->Root().string(), name);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    Skeleton::SkeletonDataResult loaded = Skeleton::SkeletonJson::Load(*resources, name);
    // A failure is not cached, so the next request for the name tries to load it again.
    if (!loaded) return nullptr;
    cache.emplace(std::move(key), loaded.Data);
    return loaded.Data;
}

Render::SpritePtr ViewArt::Sprite(const std::string& name) {
    Render::Graphics* graphics = Render::Graphics::Current();
    if (graphics == nullptr || name.empty()) return nullptr;
    return graphics->Sprites().Get(name);
}

Skeleton::SkeletonAnimation& ViewArt::SkeletonOn(Engine::Node& node,
                                                 std::shared_ptr<const Skeleton::SkeletonData> data) {
    auto* skeleton = node.GetComponent<Skeleton::SkeletonAnimation>();
    if (skeleton == nullptr) skeleton = &node.AddComponent<Skeleton::SkeletonAnimation>();
    // With null data an existing component keeps the skeleton it has. Otherwise the data is set
    // before Initialize, which works from it.
    if (data) {
        skeleton->SetSkeletonData(std::move(data));
        skeleton->Initialize(true);
    }
    return *skeleton;
}

std::shared_ptr<Skeleton::TrackEntry> ViewArt::PlayOnce(Skeleton::SkeletonAnimation* skeleton, const std::string& name,
                                                        int track) {
    if (skeleton == nullptr) return nullptr;
    // Does not loop. On track 0 this shares the track with SetLooping and QueueLooping, so a
    // one-shot there can be followed by a queued loop; another track leaves that one alone.
    auto entry = skeleton->State().SetAnimation(track, name, false);
    skeleton->Apply();
    return entry;
}

void ViewArt::SetLooping(Skeleton::SkeletonAnimation* skeleton, const std::string& name) {
    if (skeleton != nullptr) skeleton->State().SetAnimation(0, name, true);
}

void ViewArt::QueueLooping(Skeleton::SkeletonAnimation* skeleton, const std::string& name, float delay) {
    if (skeleton != nullptr) skeleton->State().AddAnimation(0, name, true, delay);
}

}  // namespace Tidewell::Game
