/*
 * Initialize switches two nodes so that exactly one of label and icon is active.
 */
#include "game_ui/Panels/LevelPanelView.h"

#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<LevelPanelView> registration;
}  // namespace

void LevelPanelView::Initialize(const std::string& level) {
    const bool numbered = !level.empty();
    _levelLabel->GetNode().SetActive(numbered);
    _blitzIcon->GetNode().SetActive(!numbered);
    // An empty level leaves the hidden label's old text as it was.
    if (numbered) _levelLabel->SetText(level);
}

}  // namespace Tidewell::Game
