#pragma once
// The settings resources, read at start in a fixed order and each bound under its own type. A settings type
// names its resource at the type (`ResourceName`); adding one is a line in Install.
#include <memory>
#include <stdexcept>

#include "platform/engine/Resources.h"
#include "platform/inject/Container.h"

namespace Tidewell {

struct ApplicationSettings;

// A settings resource is missing or does not parse: start-up stops.
class SettingsResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SettingsResources {
public:
    // Reads and binds every resource; throws SettingsResourceError naming the first that fails.
    static std::shared_ptr<ApplicationSettings> Install(Inject::Container& container,
                                                        const Engine::Resources& resources);

    // A new settings object filled from its resource.
    template <class Settings>
    static std::shared_ptr<Settings> Load(const Engine::Resources& resources);
};

}  // namespace Tidewell
