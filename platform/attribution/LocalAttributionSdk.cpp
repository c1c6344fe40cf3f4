/*
 * Answers for an attribution service inside the process: Init only keeps the receiver, and Start
 * calls it back from texts set beforehand or with a failure, while events gather in a list.
 */
#include "platform/attribution/LocalAttributionSdk.h"

#include <stdexcept>

#include "platform/engine/Log.h"

namespace Attribution {

void LocalAttributionSdk::Init(const std::string&, IAttributionReceiver& receiver) { _receiver = &receiver; }

void LocalAttributionSdk::Start() {
    if (!_receiver) throw std::logic_error("Attribution service started before Init");
    _started = true;
    // Both callbacks run before Start returns, conversion data first, so any text to report must
    // be set earlier.
    if (_conversionData) _receiver->OnConversionDataSuccess(*_conversionData);
    else _receiver->OnConversionDataFail(NotConnected);
    if (_openAttributionData) _receiver->OnAppOpenAttribution(*_openAttributionData);
    else _receiver->OnAppOpenAttributionFailure(NotConnected);
}

void LocalAttributionSdk::SendEvent(const std::string& name, const EventValues& values) {
    Engine::Log::Debug("Attribution event {0} kept locally", name);
    _sent.push_back({name, values});
}

void LocalAttributionSdk::Log(const std::string& method, const std::string& text) {
    Engine::Log::Info("Attribution {0}: {1}", method, text);
}

}  // namespace Attribution
