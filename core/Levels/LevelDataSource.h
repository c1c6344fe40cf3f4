#pragma once
// Where level files, tutorial files and chain manifests are read from.
namespace Tidewell::Game {

enum class LevelDataSource {
    BuiltInLevelsStorage = 0,  // the application's assets folder
    DeviceLevelsStorage = 1,   // the persistent data folder, written by the chain synchronisation
    Any = 2,                   // the device copy first, then the built-in one
};

}  // namespace Tidewell::Game
