#pragma once
// The board numbers of the level being played, from its level file's settings (LevelSettingsReader); a level
// without any, as the shipped ones are, leaves every reader seeing zeros.
namespace Tidewell::Game {

struct LevelSettings {
    int Moves = 0;
    int ArrowScore = 0;
    int ColorSeed = 0;     // 0: unseeded
    int BoosterMoves = 0;  // moves per accrued bonus; below 1 counts as 10
    int BoosterJoker = 0;
    int BoosterBomb = 0;
    int BoosterPolice = 0;
    int Stars1Score = 0;
    int Stars2Score = 0;
    int Stars3Score = 0;
    int ChipProbabilityBump = 0;
};

}  // namespace Tidewell::Game
