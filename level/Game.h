#pragma once
// The game scene's record of the level being played, bound only in the game scene. Level play fills it;
// the store's panels only ask whether it is there (it tells the game scene from the lobby).
namespace Tidewell::Level {

class Game {};

}  // namespace Tidewell::Level
