#pragma once
// What an attribution service calls back, each with the JSON text (or error text) it got.
#include <string>

namespace Attribution {

class IAttributionReceiver {
public:
    virtual ~IAttributionReceiver() = default;
    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

}  // namespace Attribution
