#pragma once
// A tournament's stage, fixed by the manifest's times: playing, gathering results, paying ranks.

namespace Tidewell::Events {

enum class RankedEventStage { Active = 0, Processing = 1, Rewarding = 2 };

}  // namespace Tidewell::Events
