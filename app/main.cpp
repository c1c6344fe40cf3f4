#include "platform/engine/Log.h"

int main() {
    Engine::Log::Info("Tidewell {0}", TIDEWELL_VERSION);
    return 0;
}
