#pragma once
// The lobby's moves chest: "Full" (translated in the context "chest") when a chest is ready, else the moves
// towards the next one over the moves a chest takes ("7/30"); a press raises OnButtonClicked.
// Settings (layout data): _countLabel, _mainButton.
#include "core/Views/View.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Meta {

class MovesChestPanelView : public View {
public:
    Engine::Event<> OnButtonClicked;

    void Initialize(bool chestCanBeOpened, int starsPerChest, int currentChestProgress);
    void UpdateState(bool chestCanBeOpened, int currentChestProgress, bool force);
    void UpdateElementsConfiguration(bool force);

    JSON_FIELDS(_countLabel, _mainButton)

private:
    UI::LayoutMember<UI::Label> _countLabel;
    UI::LayoutMember<UI::Button> _mainButton;
    Engine::Connection _click;
    bool _chestCanBeOpened = false;
    int _starsPerChest = 0;
    int _currentChestProgress = 0;
};

}  // namespace Tidewell::Meta
