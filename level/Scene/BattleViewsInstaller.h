#pragma once
// Binds the battle's view factories of a scene: AttackView::Factory, PopDamageView::Factory,
// FireExplosionEffect::Factory, EarthWaweEffect::Factory, and EffectsFactory as BaseEffect::Factory. Until the
// world-space renderers can be layout data, each view is a placeholder object made by code under the scene
// object named `parent` (the scene root when empty): a sprite drawn from its name, the popup's rich-text
// label. Each new object is injected by the container before its first frame. Both effects carry a
// ShockwaveEffect over their picture: a quad as wide as the effect's range circle (the object's scale is the
// range) that distorts what lies under it through a ring-shaped normal map drawn at install. The hero the
// layout placed under `parent` is dressed the same way when it has no picture: the hero skeleton and the
// range circle.
#include "platform/engine/Scene.h"
#include "platform/inject/Container.h"
#include "platform/render/Color.h"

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
    // The shockwave's ring: its texels and where it lies across the range circle (fractions of the range).
    static constexpr int ShockwaveMapSize = 128;
    static constexpr float ShockwaveInner = 0.6F;
    static constexpr float ShockwaveOuter = 1.0F;
    // Over the enemies and the effect's own picture; the rims of the ring, below this slope, stay untinted.
    static constexpr int ShockwaveOrder = 10;
    static constexpr float ShockwaveThreshold = 0.05F;
    // The explosion's ring is tinted warm; the earth wave's keeps the default white.
    static constexpr Render::Color ExplosionShockwaveColor{1.0F, 0.95F, 0.85F, 1.0F};

    // The container and the scene must outlive the bindings (the scene's container holds them).
    static void InstallBindings(Inject::Container& container, Engine::Scene& scene, const std::string& parent = {});
};

}  // namespace Tidewell::Game
