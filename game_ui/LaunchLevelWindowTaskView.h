#pragma once
// The goal slot of the level launch window's layout. Nothing fills it yet: Initialize does nothing.
#include "core/Views/View.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Tidewell::Game {

class LaunchLevelWindowTaskView : public View {
public:
    void Initialize() {}

    JSON_FIELDS(_taskIcon, _taskCounter, _taskIconsAtlas)

private:
    UI::ComponentRef<UI::Image> _taskIcon;
    UI::ComponentRef<UI::Label> _taskCounter;
    std::string _taskIconsAtlas;
};

}  // namespace Tidewell::Game
