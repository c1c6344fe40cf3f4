/*
 * Binds four popup factories, each tied to its own template path, for the board view to take from
 * the container. Nothing is shown here; a popup appears only when its factory is used.
 */
#include "level/Scene/PanelViewsInstaller.h"

#include <memory>

#include "board_view/Messages/HypeMessageView.h"
#include "board_view/Messages/PointsView.h"
#include "board_view/Messages/PopupMessageView.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Game {

void PanelViewsInstaller::InstallBindings(Inject::Container& container, Engine::Scene& scene,
                                          UI::LayoutLoader& layouts) {
    // The score popup's factory is built around a template maker, unlike the three below, which
    // take the template directly.
    container.BindInstance(std::make_shared<PointsView::Factory>(
        ViewFactory<PointsView>::TemplateMaker(container, layouts, scene, PointsViewTemplate, "")));
    container.BindInstance(
        std::make_shared<HypeMessageView::Factory>(container, layouts, scene, HypeMessageViewTemplate, ""));
    // The two languages have separate factory types, so both can be bound side by side and asked
    // for by type.
    container.BindInstance(std::make_shared<PopupMessageView::EnglishNoMovesFactory>(container, layouts, scene,
                                                                                     NoMovesEnglishTemplate, ""));
    container.BindInstance(std::make_shared<PopupMessageView::RussianNoMovesFactory>(container, layouts, scene,
                                                                                     NoMovesRussianTemplate, ""));
}

}  // namespace Tidewell::Game
