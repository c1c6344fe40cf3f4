#pragma once
// The race table's own-row button: the profile editor, which the event views cannot name.
#include <memory>

#include "core/Windows/WindowSignals.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Meta {

class OpenRaceProfileWindowCommand {
public:
    INJECT(OpenRaceProfileWindowCommand(std::shared_ptr<PushWindowSignal> pushWindowSignal))
        : _pushWindowSignal(std::move(pushWindowSignal)) {}

    void Execute();

private:
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
};

}  // namespace Tidewell::Meta
