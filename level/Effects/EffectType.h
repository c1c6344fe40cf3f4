/*
 * Names the effect kinds that EffectsFactory switches on.
 */
#pragma once
namespace Tidewell::Game {

enum class EffectType { FireExplosion = 0, EarthWawe = 1 };

}  // namespace Tidewell::Game
