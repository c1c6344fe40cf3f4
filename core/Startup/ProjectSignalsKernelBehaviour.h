#pragma once
// On the project's root object: turns the engine's pause notice into two events.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Tidewell {

class ProjectSignalsKernelBehaviour final : public Engine::Component {
public:
    ProjectSignalsKernelBehaviour();

    Engine::Event<> ApplicationPaused;
    Engine::Event<> ApplicationUnpaused;

protected:
    void OnApplicationPause(bool paused) override;

private:
    // Each event starts with one empty handler, so raising it with no one else listening does nothing.
    Engine::Connection _emptyPaused;
    Engine::Connection _emptyUnpaused;
};

}  // namespace Tidewell
