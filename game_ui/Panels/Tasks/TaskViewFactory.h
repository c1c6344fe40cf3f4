#pragma once
// Makes a goal's entry: the entry class follows from the goal's kind, and the first template (a layout) whose
// root carries that class is copied under the scene's root and injected by the scene's container. A goal of
// no known kind throws std::invalid_argument("Unknown task type"); no fitting template, std::runtime_error.
#include <memory>
#include <string>
#include <vector>

#include "game_ui/Panels/Tasks/BaseTaskView.h"
#include "platform/engine/Scene.h"
#include "platform/inject/Container.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Game {

class TaskViewFactory : public BaseTaskView::Factory {
public:
    // The container, the loader and the scene must outlive the factory (the scene's container holds it).
    TaskViewFactory(std::vector<std::string> templates, Inject::Container& container, UI::LayoutLoader& loader,
                    Engine::Scene& scene)
        : _templates(std::move(templates)), _container(container), _loader(loader), _scene(scene) {}

    BaseTaskView& Create(const std::shared_ptr<ITask>& task) override;

    // The entry class's registered name for a goal.
    static std::string EntryTypeOf(const ITask* task);

private:
    std::vector<std::string> _templates;
    Inject::Container& _container;
    UI::LayoutLoader& _loader;
    Engine::Scene& _scene;
};

}  // namespace Tidewell::Game
