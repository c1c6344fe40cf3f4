/*
 * Adds registration to the shared publisher interface, so the client can supply the identity used
 * in requests without knowing the concrete publisher.
 */
#pragma once
#include <string>

#include "online/Analytics/IEventsDataPublisher.h"

namespace Tidewell::Tallybird {

class IEventsDataPublisher : public Analytics::IEventsDataPublisher {
public:
    virtual void RegisterApiData(int apiType, const std::string& apiUid, const std::string& appVersion,
                                 const std::string& projectName, const std::string& projectBase) = 0;
};

}  // namespace Tidewell::Tallybird
