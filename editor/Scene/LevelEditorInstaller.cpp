/*
 * Fills the scene's container with what the level editor needs. The interface cache is read from
 * disk and bound as a ready object, then the signals are declared, three of them are tied to
 * commands, and last the editor's parts are bound by type. LevelEditorUI is not among them: it is
 * a scene component that receives these bindings by injection. The container must already be able
 * to resolve Engine::Folders.
 */
#include "editor/Scene/LevelEditorInstaller.h"

#include <memory>

#include "board/GameSignals.h"
#include "core/Scenes/SceneSignals.h"
#include "core/Scenes/SceneSignalsKernel.h"
#include "core/Scenes/SwitchSceneCommand.h"
#include "editor/CommandsRunner.h"
#include "editor/EditorSignals.h"
#include "editor/ExitEditorCommand.h"
#include "editor/FieldCreator.h"
#include "editor/LevelDataStorage.h"
#include "editor/LevelEditorBrush.h"
#include "editor/LevelEditorFloatActions.h"
#include "editor/LevelEditorFloatField.h"
#include "editor/LevelEditorHotKeys.h"
#include "editor/LevelEditorInfo.h"
#include "editor/LevelEditorPanelElements.h"
#include "editor/LevelEditorPanelLevel.h"
#include "editor/LevelEditorTutorialFloatActions.h"
#include "editor/LevelEditorUI.h"
#include "editor/LevelEditorUICache.h"
#include "level/Commands/SwitchToGameCommand.h"
#include "platform/engine/Folders.h"

namespace Tidewell::LevelEditor {

// The file name is written in two classes, and this stops the build if they drift apart. The
// string_view makes it compare the characters and not the pointers.
static_assert(std::string_view(LevelEditorInstaller::UICacheFilename) == LevelEditorUICache::FileName);

void LevelEditorInstaller::Install(Inject::Container& c) {
    SceneSignalKernelInstaller::Install(c);
    const auto folders = c.Resolve<Engine::Folders>();
    // Read runs during the install and may write the defaults to disk. Binding the one instance
    // means the flags changed through LevelEditorUI are those that other holders of the cache see.
    c.BindInstance(
        std::make_shared<LevelEditorUICache>(LevelEditorUICache::Read(LevelEditorUI::CacheFolder(*folders))));

    // A signal injected into an editor part has to be declared, so a new one needs a line here as
    // well as a parameter where it is used.
    c.DeclareSignal<LevelStarterSignal>();
    c.DeclareSignal<UICacheUpdaterSignal>();
    c.DeclareSignal<LevelDataUpdaterSignal>();
    c.DeclareSignal<LevelDataResetterSignal>();
    c.DeclareSignal<SetCommandSignal>();
    c.DeclareSignal<RunCommandSignal>();
    c.DeclareSignal<RunRedirectCommandSignal>();
    c.DeclareSignal<RunResizeCommandSignal>();
    c.DeclareSignal<SwitchPatternSignal>();
    c.DeclareSignal<ComparePatternSignal>();
    c.DeclareSignal<AddPatternSignal>();
    c.DeclareSignal<RemovePatternSignal>();
    c.DeclareSignal<UpdateQueueSignal>();
    c.DeclareSignal<UpdateBoosterQueueSignal>();
    c.DeclareSignal<ToggleCellCheckSignal>();
    c.DeclareSignal<UpdateFieldDataSignal>();
    c.DeclareSignal<RenderSignal>();
    c.DeclareSignal<PlaceCellSignal>();
    c.DeclareSignal<GuiBlockingSignal>();
    c.DeclareSignal<ExitEditorSignal>();
    c.DeclareSignal<OpenEditorSignal>();
    c.DeclareSignal<OpenFileSignal>();
    c.DeclareSignal<SaveFileSignal>();
    c.DeclareSignal<AutoSaveFileSignal>();
    c.DeclareSignal<LoadLevelFromPrefsSignal>();
    c.DeclareSignal<SetFilePathSignal>();
    c.DeclareSignal<UndoSignal>();
    c.DeclareSignal<SnapshotSignal>();
    c.DeclareSignal<ChangeDirectionSignal>();
    c.BindSignal<ExitEditorSignal>().ToCommand<ExitEditorCommand>();
    // Playing the level leaves for the game scene.
    c.DeclareSignal<Game::SwitchToGameSignal>();
    // LevelEditorUI::PlayLevel fires this signal with the start options, and the command carries
    // out the switch.
    c.BindSignal<Game::SwitchToGameSignal>().ToCommand<Game::SwitchToGameCommand>();
    c.BindSignal<SwitchSceneSignal>().ToCommand<SwitchSceneCommand>();

    // The grid first: what the panels announce reaches it before the shell hears.
    c.Bind<FieldCreator>();
    // Keep FieldCreator bound ahead of the rest. Parts that handle the same signal depend on the
    // order in which they subscribe, and the grid has to have its data changed before others read
    // it.
    c.Bind<LevelDataStorage>();
    c.Bind<CommandsRunner>();
    c.Bind<LevelEditorBrush>();
    c.Bind<LevelEditorPanelElements>();
    c.Bind<LevelEditorHotKeys>();
    c.Bind<LevelEditorPanelLevel>();
    c.Bind<LevelEditorFloatField>();
    c.Bind<LevelEditorInfo>();
    c.Bind<LevelEditorFloatActions>();
    c.Bind<LevelEditorTutorialFloatActions>();
}

}  // namespace Tidewell::LevelEditor
