#pragma once
// The social network bridge's install referrer, as the analytics start-up reads it. The bridge implements it
// once it exists; the project binds no bridge, so its readers take it as optional.
#include <string>

namespace Tidewell {

class IInstallReferrerSource {
public:
    virtual ~IInstallReferrerSource() = default;
    virtual std::string InstallReferrer() const = 0;
};

}  // namespace Tidewell
