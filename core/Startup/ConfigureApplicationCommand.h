#pragma once
// The first start-up command: one touch, 60 frames a second, local notifications registered.
namespace Tidewell {

class ConfigureApplicationCommand {
public:
    static constexpr int TargetFrameRate = 60;
    void Execute();
};

}  // namespace Tidewell
