#pragma once
// A command that fires another signal: BindSignal<A>().ToCommand<FireSignalCommand<B>>().
#include <memory>

#include "platform/inject/Inject.h"

namespace Inject {

template <class TSignal>
class FireSignalCommand {
public:
    INJECT(FireSignalCommand(std::shared_ptr<TSignal> signal)) : _signal(std::move(signal)) {}
    void Execute() { _signal->Fire(); }

private:
    std::shared_ptr<TSignal> _signal;
};

}  // namespace Inject
