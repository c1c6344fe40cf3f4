#pragma once
// The board numbers of a level from the "settings" object of its level file. Keys are the fields' names in
// camel case ("moves", "colorSeed", "stars1Score"), matched without regard to letter case as every level-file
// key is; "boosterRow", the level editor's name for the police weight, reads as "boosterPolice". A missing key
// or a null leaves the field at 0, and unknown keys are skipped. A level without settings reads as all zeros.
//
// The file comes from outside, so a value that is no whole number, does not fit, is negative (the colour seed
// may be any number), a booster weight above 100, or one field given twice, fails the whole object.
#include "board/LevelSettings.h"
#include "platform/json/Result.h"
#include "platform/json/Value.h"

namespace Tidewell::Game {

class LevelSettingsReader {
public:
    // `out` is written only on success.
    static Json::Result Read(const Json::Value& settings, LevelSettings& out);
};

}  // namespace Tidewell::Game
