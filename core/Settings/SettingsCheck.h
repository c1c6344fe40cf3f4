#pragma once
// The settings the profile's rules divide by or pick from: a zero, a negative or an empty list there would
// fail much later, in the middle of play, so the start stops with one message naming the field.
#include "platform/json/Result.h"

namespace Tidewell {

struct ApplicationSettings;

class SettingsCheck {
public:
    [[nodiscard]] static Json::Result Check(const ApplicationSettings& settings);
};

}  // namespace Tidewell
