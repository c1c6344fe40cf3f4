#pragma once
// Binds the battle's view factories of a scene: AttackView::Factory, PopDamageView::Factory,
// FireExplosionEffect::Factory, EarthWaweEffect::Factory, and EffectsFactory as BaseEffect::Factory. Until the
// world-space renderers can be layout data, each view is a placeholder object made by code under the scene
// object named `parent` (the scene root when empty): a sprite drawn from its name, the popup's rich-text
// label. Each new object is injected by the container before its first frame. The hero the layout placed
// under `parent` is dressed the same way when it has no picture: the hero skeleton and the range circle.
#include "platform/engine/Scene.h"
#include "platform/inject/Container.h"

#include <string>

namespace Tidewell::Game {

class BattleViewsInstaller {
public:
    static constexpr const char* BulletSprite = "battle_bullet";
    static constexpr const char* ExplosionSprite = "battle_fire_explosion";
    static constexpr const char* WaweSprite = "battle_earth_wawe";
    static constexpr const char* HeroSkeleton = "Skeletons/Hero";
    static constexpr float BulletScale = 0.3F;
    // The hero's picture about as wide as its collider (a circle of radius 0.5).
    static constexpr float HeroScale = 0.8F;
    // The popup's text is set in font units on a small node: the currency reward's size 7 is about a third
    // of a world unit tall.
    static constexpr float PopupFontSize = 6;
    static constexpr float PopupScale = 0.05F;

    // The container and the scene must outlive the bindings (the scene's container holds them).
    static void InstallBindings(Inject::Container& container, Engine::Scene& scene, const std::string& parent = {});
};

}  // namespace Tidewell::Game
