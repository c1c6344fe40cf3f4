#pragma once
// One goal's entry in the goals panel: its icon, the number still to collect, a check mark once the goal is
// done, and a bump each time a piece reaches it. Each goal kind has its entry class (TaskViews.h); the
// entries are made from their templates by TaskViewFactory.
#include <functional>
#include <memory>

#include "board/BoardSignals.h"
#include "board/Elements/Base/INode.h"
#include "board/Slot.h"
#include "board/Tasks/ITask.h"
#include "core/Views/View.h"
#include "platform/engine/Node.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Game {

class BaseTaskView : public View {
public:
    static constexpr double BumpSeconds = 0.3;

    // Makes the entry of a goal.
    class Factory {
    public:
        virtual ~Factory() = default;
        virtual BaseTaskView& Create(const std::shared_ptr<ITask>& task) = 0;
    };

    virtual void Initialize(const std::shared_ptr<ITask>& task) { UpdateAmountLabel(*task, true); }
    // The piece was removed from the cell; onComplete runs once its collection is over.
    virtual void Collect(const std::shared_ptr<INode>& node, const SlotPtr& slot, std::function<void()> onComplete) = 0;
    void UpdateTask(const std::shared_ptr<ITask>& task) { UpdateAmountLabel(*task, false); }
    void Bump();
    // The number left; past the first showing a complete goal shows its check mark instead.
    void UpdateAmountLabel(const ITask& task, bool initial);

    int Bumps() const { return _bumps; }

    JSON_FIELDS(_amountLabel, _checkMark)

    UI::ComponentRef<UI::Label> _amountLabel;
    UI::ComponentRef<Engine::Node> _checkMark;

protected:
    void OnDestroy() override { _bump.Kill(); }

private:
    Tween::Handle _bump;
    int _bumps = 0;
};

}  // namespace Tidewell::Game
