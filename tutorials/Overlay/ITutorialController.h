#pragma once
// One tutorial script: Execute is a routine the runner starts on its own object; the tutorial ends when
// the routine ends. TutorialName is what the runner records in Player.CompletedTutorials once it has ended.
#include <string_view>

#include "platform/engine/Routine.h"

namespace Tidewell::Tutorials {

template <class TView>
class ITutorialController {
public:
    virtual ~ITutorialController() = default;
    virtual Engine::Routine Execute(TView& view) = 0;
    virtual std::string_view TutorialName() const = 0;
};

}  // namespace Tidewell::Tutorials
