#pragma once
// The project container's composition: the settings resources (SettingsResources), the scenes' layouts, the
// data folder's fitness for the databases, the long-lived services in their order, the project signals and
// the start-up commands. The platform's own services (resources, preference store,
// web client, device facts) are bound before it runs.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/inject/Container.h"

namespace Tidewell {

struct ApplicationSettings;

class ProjectInstaller {
public:
    // The steps below, in their order.
    static void InstallBindings(Inject::Container& container, Engine::Node& root);

    ~ProjectInstaller();

private:
    ProjectInstaller(Inject::Container& container, Engine::Node& root);

    void ReadSettingsResources();
    void ReadSceneLayouts();
    void CheckDataFolder();
    void InstallServices();
    void BindEventLogger();
    void DeclareProjectSignals();
    void BindModels();
    void BindProjectCommands();

    Inject::Container& _container;
    Engine::Node& _root;
    std::shared_ptr<ApplicationSettings> _application;
};

}  // namespace Tidewell
