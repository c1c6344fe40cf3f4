#pragma once
// The project container's composition: the settings resources, the long-lived services in their order,
// the project signals and the start-up commands. The platform's own services (resources, preference store,
// web client, device facts) are bound before it runs.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/inject/Container.h"

namespace Tidewell {

// A settings resource is missing or does not parse: start-up stops.
class SettingsResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ProjectInstaller {
public:
    // The steps below, in their order.
    static void InstallBindings(Inject::Container& container, Engine::Node& root);

    // A new settings object filled from the text resource at `path` (keys are the field names).
    template <class Settings>
    static std::shared_ptr<Settings> LoadSettingsResource(const Engine::Resources& resources, std::string_view path);

    ~ProjectInstaller();

private:
    struct LoadedSettings;

    ProjectInstaller(Inject::Container& container, Engine::Node& root);

    void ReadSettingsResources();
    void InstallServices();
    void BindEventLogger();
    void DeclareProjectSignals();
    void BindSettings();
    void BindModels();
    void BindProjectCommands();

    Inject::Container& _container;
    Engine::Node& _root;
    std::unique_ptr<LoadedSettings> _settings;
};

}  // namespace Tidewell
