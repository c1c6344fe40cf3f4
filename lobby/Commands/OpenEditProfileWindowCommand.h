#pragma once
// Opens the profile window for the views below the lobby that cannot name it (the event windows).
#include <memory>

#include "core/Windows/WindowSignals.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Meta {

class OpenEditProfileWindowCommand {
public:
    INJECT(OpenEditProfileWindowCommand(std::shared_ptr<PushWindowSignal> pushWindowSignal))
        : _pushWindowSignal(std::move(pushWindowSignal)) {}

    void Execute();

private:
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
};

}  // namespace Tidewell::Meta
