#pragma once
// What a wave's start tells the battle's panels.
namespace Tidewell::Game {

struct WaweOptions {
    int WaweNumber = 0;  // counted from 1 within the level
    float WaweTime = 0;  // seconds
    float EnemyDamage = 0;
    float EnemyHealth = 0;
};

}  // namespace Tidewell::Game
