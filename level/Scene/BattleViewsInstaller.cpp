/*
 * Registers factories that build battle views node by node, and completes the hero already
 * standing in the scene. A sprite view's factory is a closure run on demand: it makes a node, adds
 * the picture and any extra child, then the view component, and injects the node before handing it
 * out. The two effects share one normal map and are also reachable through a single factory for
 * their base type. The closures hold the scene, and for sprite views the container, by reference,
 * so they must not run after either is gone.
 */
#include "level/Scene/BattleViewsInstaller.h"

#include "board/Game.h"
#include "level/Battle/AttackView.h"
#include "level/Battle/PlayerGameController.h"
#include "level/Effects/EarthWaweEffect.h"
#include "level/Effects/EffectsFactory.h"
#include "level/Effects/FireExplosionEffect.h"
#include "level/Effects/PopDamageView.h"
#include "level/Effects/ShockwaveEffect.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/inject/Injectable.h"
#include "platform/render/Graphics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NormalMap.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/richtext/RichTextRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonJson.h"

#include <functional>
#include <memory>

namespace Tidewell::Game {

namespace {

// A parent name the scene does not know is treated like an empty one, so the view is still made,
// only elsewhere. The lookup happens at each call, which lets a parent placed after the install be
// found.
Engine::Node& MakeNode(Engine::Scene& scene, const std::string& parent, const std::string& name) {
    Engine::Node* under = parent.empty() ? nullptr : scene.Find(parent);
    return under != nullptr ? under->CreateChild(name) : scene.CreateNode(name);
}

// On a child, so the view's own scale (the projectile's growth, an effect's range) applies on top.
void AddSprite(Engine::Node& node, const char* sprite, float scale) {
    Render::Graphics* graphics = Render::Graphics::Current();
    // Without graphics the node just gets no picture child; the caller still adds the view
    // component.
    if (graphics == nullptr) return;
    Engine::Node& picture = node.CreateChild("Sprite");
    picture.SetLocalScale(Engine::Vector3::One() * scale);
    picture.AddComponent<Render::SpriteRenderer>(graphics->Sprites().Get(sprite));
}

// A quad over the unit circle, so the effect's scale makes it as wide as its range circle; the mesh renderer
// comes first, since the shockwave looks it up when it is enabled.
void AddShockwave(Engine::Node& node, const std::shared_ptr<Render::Texture>& normals, Render::Color color) {
    Engine::Node& wave = node.CreateChild("Shockwave");
    Render::Mesh& mesh = wave.AddComponent<Render::MeshRenderer>().GetMesh();
    // The corners run from -1 to 1, so an effect scaled to a range of 3 gets a quad 6 wide, the
    // circle's diameter.
    mesh.SetVertices({{-1, 1}, {1, 1}, {1, -1}, {-1, -1}});
    mesh.SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Both triangles share the diagonal from corner 0 to corner 2: the first is the upper right
    // half, the second the lower left.
    mesh.SetTriangles({0, 1, 2, 2, 3, 0});
    auto& shockwave = wave.AddComponent<ShockwaveEffect>();
    shockwave.SetNormalMap(normals);
    shockwave.SetColor(color);
    shockwave.SetNormalThreshold(BattleViewsInstaller::ShockwaveThreshold);
    shockwave.SetOrderInLayer(BattleViewsInstaller::ShockwaveOrder);
}

// The parent name and the dress step are copied into the closure because it outlives this call.
// The sprite is kept as a bare pointer, so pass a literal or another string that lives as long as
// the factory.
template <class TView>
std::shared_ptr<ViewFactory<TView>> SpriteViewFactory(Inject::Container& container, Engine::Scene& scene,
                                                      const std::string& parent, const char* sprite, float scale,
                                                      std::function<void(Engine::Node&)> dress = {}) {
    return std::make_shared<ViewFactory<TView>>([&container, &scene, parent, sprite, scale, dress]() -> TView& {
        Engine::Node& node = MakeNode(scene, parent, Inject::TypeName<TView>());
        AddSprite(node, sprite, scale);
        if (dress) dress(node);
        auto& view = node.AddComponent<TView>();
        // Injection comes after the view is added, so that the view is on the node when its
        // dependencies are handed out.
        Inject::InjectNode(container, node);
        return view;
    });
}

// Stricter than MakeNode: a named parent limits the search to its own subtree, and a name not
// found gives null. Only an empty name searches the roots, in order, up to the first hit.
PlayerGameController* FindHero(Engine::Scene& scene, const std::string& parent) {
    if (!parent.empty()) {
        Engine::Node* root = scene.Find(parent);
        return root != nullptr ? root->GetComponentInChildren<PlayerGameController>(true) : nullptr;
    }
    for (Engine::Node* root : scene.Roots())
        if (auto* hero = root->GetComponentInChildren<PlayerGameController>(true)) return hero;
    return nullptr;
}

// The range circle lies under the hero's picture, faint enough for the enemies crossing it to read.
void DressHero(Inject::Container& container, PlayerGameController& hero) {
    Engine::Node& node = hero.GetNode();
    if (hero.Line() == nullptr) {
        auto& line = node.CreateChild("Range").AddComponent<Render::LineRenderer>();
        line.SetColor(Render::Color{1, 1, 1, 0.5f});
        line.SetSortingOrder(-1);
        hero.SetLine(line);
    }
    // The circle and the picture are checked separately, so a hero that already has a picture
    // still gets a missing circle above.
    if (hero.Animation() != nullptr) return;
    auto resources = container.TryResolve<Engine::Resources>();
    if (!resources) return;
    Skeleton::SkeletonDataResult data = Skeleton::SkeletonJson::Load(*resources, BattleViewsInstaller::HeroSkeleton);
    if (!data) return;  // logged by the reader
    // Made only once the skeleton data has loaded, so a failed load leaves no empty child behind.
    Engine::Node& view = node.CreateChild("View");
    view.SetLocalScale(Engine::Vector3::One() * BattleViewsInstaller::HeroScale);
    auto& animation = view.AddComponent<Skeleton::SkeletonAnimation>(data.Data);
    animation.Initialize(true);
    hero.SetAnimation(animation);
}

}  // namespace

void BattleViewsInstaller::InstallBindings(Inject::Container& container, Engine::Scene& scene,
                                           const std::string& parent) {
    container.BindInstance(SpriteViewFactory<AttackView>(container, scene, parent, BulletSprite, BulletScale));
    // Drawn once for both effects; each closure copies the shared pointer and so keeps the texture
    // alive. With a range of 5 the ring lies between 3 and 5 units from the centre.
    std::shared_ptr<Render::Texture> ring = Render::NormalMap::Ring(ShockwaveMapSize, ShockwaveInner, ShockwaveOuter);
    auto explosions = SpriteViewFactory<FireExplosionEffect>(
        container, scene, parent, ExplosionSprite, 1,
        [ring](Engine::Node& node) { AddShockwave(node, ring, ExplosionShockwaveColor); });
    auto wawes = SpriteViewFactory<EarthWaweEffect>(
        container, scene, parent, WaweSprite, 1,
        [ring](Engine::Node& node) { AddShockwave(node, ring, Render::Color::White()); });
    container.BindInstance(explosions);
    container.BindInstance(wawes);
    // Takes the same two factories bound above, so an effect requested by its base type is built
    // by the same recipe as one requested by its own class.
    container.BindInstanceAs<BaseEffect::Factory>(std::make_shared<EffectsFactory>(explosions, wawes));
    container.BindInstance(std::make_shared<PopDamageView::Factory>([&scene, parent]() -> PopDamageView& {
        Engine::Node& node = MakeNode(scene, parent, "PopDamageView");
        // Size 6 at scale 0.05 makes the text about 0.3 world units tall, as long as the parent is
        // not scaled itself.
        node.SetLocalScale(Engine::Vector3::One() * PopupScale);
        auto& label = node.AddComponent<RichText::RichTextRenderer>();
        // Changes a copy of the label's settings and sets it back, so the fields not named here
        // keep their values.
        RichText::LayoutSettings settings = label.Settings();
        settings.fontSize = PopupFontSize;
        settings.align = Render::TextAlign::Center;
        label.SetSettings(settings);
        label.SetSortingLayerName("UI");
        auto& popup = node.AddComponent<PopDamageView>();
        popup.SetLabel(label);
        return popup;
    }));
    // The hero is looked up now, not on demand, so the layout that holds it must be placed before
    // this call.
    if (PlayerGameController* hero = FindHero(scene, parent)) DressHero(container, *hero);
}

}  // namespace Tidewell::Game
