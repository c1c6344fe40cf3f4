/*
 * Turns the key state of one frame into calls on the panels, the bars, the brush and the undo
 * signal. The command key is settled first and mirrored in the commands runner; one else-if chain
 * then runs at most one action, the earlier branch winning when several keys go down together.
 */
#include "editor/LevelEditorHotKeys.h"

#include "platform/engine/Log.h"
#include "platform/render/Input.h"
#include "platform/render/Key.h"

namespace Tidewell::LevelEditor {

void LevelEditorHotKeys::Check(const Render::Input& input) {
    using K = Render::Key;
    using D = Game::ElementDirection;
    const auto down = [&](K key) { return input.GetKeyDown(key); };
    // Set before the chain, so a command key and a letter pressed in the same frame already count
    // as a pair.
    if (down(K::LeftCommand) || down(K::LeftControl)) _cmd = _commandsRunner.Cmd = true;
    if (input.GetKeyUp(K::LeftCommand) || input.GetKeyUp(K::LeftControl)) _cmd = _commandsRunner.Cmd = false;
    // A release missed while a field had the keyboard does not leave the key held.
    if (!input.GetKey(K::LeftCommand) && !input.GetKey(K::LeftControl)) _cmd = _commandsRunner.Cmd = false;
    if (_cmd && down(K::O)) _floatActions.OpenLevel();
    else if (_cmd && down(K::S)) _floatActions.SaveLevel();
    else if (_cmd && down(K::P)) Engine::Log::Info("Play");
    else if (_cmd && down(K::Question)) Engine::Log::Info("Random");
    else if (_cmd && down(K::Backspace)) {
    } else if (!_cmd && down(K::F)) {
        // The elements panel and the field bar report each change to the UI cache, so what F and G
        // do is passed on there too.
        _panelLevel.Hide();
        _panelElements.Hide();
        _floatActions.Hide();
        _floatField.Hide();
    } else if (!_cmd && down(K::G)) {
        _panelLevel.Show();
        _panelElements.Show();
        _floatActions.Show();
        _floatField.Show();
    } else if (!_cmd && down(K::H)) Engine::Log::Info("Hide/Show");
    else if (down(K::Digit1)) {
        // The digit ends the chain even without the command key; it then does nothing.
        if (_cmd) _panelLevel.Toggle();
    } else if (down(K::Digit2)) {
        if (_cmd) _panelElements.Toggle();
    } else if (down(K::Digit3)) {
        if (_cmd) _floatActions.Toggle();
    } else if (down(K::Digit4)) {
        if (_cmd) _floatField.Toggle();
    } else if (down(K::Space) || down(K::Period)) _panelElements.Next();
    else if (down(K::Comma)) _panelElements.Prev();
    else if (down(K::Down)) _brush.ChangeDirection(D::Down);
    else if (down(K::Left)) _brush.ChangeDirection(D::Left);
    else if (down(K::Up)) _brush.ChangeDirection(D::Up);
    else if (down(K::Right)) _brush.ChangeDirection(D::Right);
    else if (down(K::Escape)) _panelElements.Clear();
    else if (!_cmd && down(K::I)) {
        // The panel's Clear also clears the brush, so it has to come before the picker is taken,
        // not after. The eraser below follows the same order.
        _panelElements.Clear();
        _brush.Picker();
    } else if (!_cmd && down(K::E)) {
        _panelElements.Clear();
        _brush.Eraser();
    } else if (_cmd && down(K::Z)) _undoSignal->Fire();
}

}  // namespace Tidewell::LevelEditor
