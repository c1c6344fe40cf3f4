#include "level/Scene/BoardViewsInstaller.h"

#include <memory>
#include <string>

#include "board/GameSignals.h"
#include "board_view/Features/EmitterView.h"
#include "board_view/Features/SlotFeatureViews.h"
#include "board_view/Floors/OilView.h"
#include "board_view/Floors/PadView.h"
#include "board_view/Floors/SpreadView.h"
#include "board_view/Floors/StripView.h"
#include "board_view/Overlays/RouteView.h"
#include "core/Views/ViewFactory.h"
#include "level/Scene/BoardViewsSettings.h"
#include "level/Scene/MonoGameInstaller.h"
#include "level/Scene/PlaceFieldViewCommand.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/inject/Injectable.h"

namespace Tidewell::Game {

namespace {

// The template of a view's class; a class the data leaves out is a fault of the data, logged once here and
// made from the template named after it.
std::string TemplateOf(const BoardViewsSettings& settings, const char* view) {
    if (const BoardViewTemplate* entry = settings.Find(view)) return entry->Layout;
    Engine::Log::Error("The game scene's board views name no template for {0}", view);
    return std::string("Layouts/Board/") + view;
}

// A new view from its template per call, under the scene's root; the field view places it.
template <class TView>
void BindTemplate(Inject::Container& c, Engine::Scene& scene, UI::LayoutLoader& layouts,
                  const BoardViewsSettings& settings, const char* view) {
    c.BindInstance(std::make_shared<typename TView::Factory>(c, layouts, scene, TemplateOf(settings, view), ""));
}

}  // namespace

void BoardViewsInstaller::BindCommands(Inject::Container& c) {
    c.BindSignal<InitGameSignal>().ToCommand<PlaceFieldViewCommand>();
}

void BoardViewsInstaller::InstallBindings(Inject::Container& c, Engine::Scene& scene, UI::LayoutLoader& layouts,
                                          const BoardViewsSettings& settings) {
    c.BindInstance(std::make_shared<FieldViewPlacement>(
        FieldViewPlacement{scene, layouts, settings.FieldLayout(), MonoGameInstaller::BattleLayoutRoot}));
    // The floor factory's views.
    BindTemplate<OilView>(c, scene, layouts, settings, "OilView");
    BindTemplate<PadView>(c, scene, layouts, settings, "PadView");
    BindTemplate<SpreadView>(c, scene, layouts, settings, "SpreadView");
    BindTemplate<StripView>(c, scene, layouts, settings, "StripView");
    // The cells' features the field view sets up.
    BindTemplate<EmitterView>(c, scene, layouts, settings, "EmitterView");
    BindTemplate<TurnView>(c, scene, layouts, settings, "TurnView");
    BindTemplate<RouteView>(c, scene, layouts, settings, "RouteView");
    BindTemplate<TrapView>(c, scene, layouts, settings, "TrapView");
    BindTemplate<ExitView>(c, scene, layouts, settings, "ExitView");
}

const BoardViewsSettings* BoardViewsInstaller::SettingsOf(Engine::Scene& scene) {
    Engine::Node* node = scene.FindRoot(BoardViewsSettings::NodeName);
    return node != nullptr ? node->GetComponent<BoardViewsSettings>() : nullptr;
}

}  // namespace Tidewell::Game
