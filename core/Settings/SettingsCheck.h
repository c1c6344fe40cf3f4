#pragma once
// The settings the profile's rules divide by or pick from: a zero, a negative or an empty list there would
// fail much later, in the middle of play, and so would a daily-bonus bag without its seven days, an additional
// reward missing for a threshold or a booster name that names none: the start stops with one message naming the
// field.
#include "platform/json/Result.h"

namespace Tidewell {

struct ApplicationSettings;

class SettingsCheck {
public:
    [[nodiscard]] static Json::Result Check(const ApplicationSettings& settings);
};

}  // namespace Tidewell
