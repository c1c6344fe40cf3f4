#pragma once
// A tooltip whose content its owner builds: the build action runs with the container node every time the
// tooltip opens, to fill or refresh it.
//     tooltip.Initialize([this](Engine::Node& container) { FillRewards(container); });
// Settings (layout data): the tooltip's, and _container (a node path).
#include <functional>
#include "platform/json/Fields.h"

#include "core/Widgets/Tooltips/Tooltip.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell {

class DynamicTooltip : public Tooltip {
public:
    void Initialize(std::function<void(Engine::Node&)> buildMethod) { _buildMethod = std::move(buildMethod); }
    Engine::Node* Container() const { return _container.Get(); }

    JSON_FIELDS_DERIVED(Tooltip, _container)

protected:
    void PrepareForOpening() override {
        if (_buildMethod && _container) _buildMethod(*_container);
    }

private:
    UI::ComponentRef<Engine::Node> _container;
    std::function<void(Engine::Node&)> _buildMethod;
};

}  // namespace Tidewell
