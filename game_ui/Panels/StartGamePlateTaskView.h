#pragma once
// One goal line of the start plate: the goal's icon from the goal-icon atlas and the amount to collect.
// Template: _taskIcon, _taskLabel, _taskIconsAtlas (the atlas's name and its sprites).
#include <memory>

#include "board/Game.h"
#include "board/Tasks/ITask.h"
#include "core/Views/View.h"
#include "core/Widgets/Images/SpriteAtlas.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Tidewell::Game {

class StartGamePlateTaskView : public View {
public:
    // A goal kind without an icon throws, as the icon table does.
    void Initialize(const ITask& task, const Game& game);

    UI::Image* Icon() const { return _taskIcon.Get(); }
    UI::Label* Label() const { return _taskLabel.Get(); }

    JSON_FIELDS(_taskIcon, _taskLabel, _taskIconsAtlas)

private:
    UI::LayoutMember<UI::Image> _taskIcon;
    UI::LayoutMember<UI::Label> _taskLabel;
    SpriteAtlas _taskIconsAtlas;
};

}  // namespace Tidewell::Game
