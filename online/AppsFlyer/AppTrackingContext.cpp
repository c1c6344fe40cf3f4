/*
 * Destroys its node, and itself with it, on any tracking answer.
 */
#include "online/AppsFlyer/AppTrackingContext.h"

#include "platform/engine/Node.h"

namespace Tidewell::EventLogger {

void AppTrackingContext::AuthorizationTrackingReceived(int) { Engine::Destroy(GetNode()); }

}  // namespace Tidewell::EventLogger
