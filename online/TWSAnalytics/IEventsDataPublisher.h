/*
 * Extends the analytics publisher interface of the same name with a registration call that takes
 * the device, project and player group data.
 */
#pragma once
#include <string>

#include "online/Analytics/IEventsDataPublisher.h"

namespace Tidewell::TWSAnalytics {

class IEventsDataPublisher : public Analytics::IEventsDataPublisher {
public:
    // Eight texts in a row share one type, so swapped arguments still compile.
    virtual void RegisterApiData(int apiType, const std::string& apiUid, const std::string& appVersion,
                                 const std::string& projectName, const std::string& projectBase,
                                 const std::string& abId, const std::string& abGroup, const std::string& authToken,
                                 const std::string& sessionKey) = 0;
};

}  // namespace Tidewell::TWSAnalytics
