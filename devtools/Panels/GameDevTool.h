#pragma once
// The game scene's developer panel: the common tabs, plus a fast-access column at the left edge (generator,
// restart, previous and next level, win, lose, bot) with the level's start/win count, a generator strip at the
// top, a "Игра" tab (win, zero the moves, start the bot) and an "Окна" tab with the level-end and reward
// windows. Opens on "Игра".
#include <memory>
#include <string>

#include <imgui.h>

#include "board/BotMode.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/Queries/Generator.h"
#include "board/StartGameOptions.h"
#include "core/Levels/ILevelDataManager.h"
#include "core/Windows/WindowSignals.h"
#include "devtools/Panels/DevTool.h"
#include "platform/engine/Routine.h"

namespace Tidewell::DevTools {

class GameDevTool : public DevTool, public Inject::Injectable<GameDevTool> {
public:
    INJECT_METHOD(std::shared_ptr<DevToolServices> services, std::shared_ptr<Game::Game> game,
                  std::shared_ptr<Game::Generator> generator,
                  std::shared_ptr<Game::MovesUpdateSignal> movesUpdateSignal,
                  std::shared_ptr<Game::ActivateBotSignal> activateBotSignal,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<Game::ILevelDataManager> levelDataManager,
                  std::shared_ptr<Game::ForceColorSignal> forceColorSignal,
                  std::shared_ptr<Game::DeactivateBoosterSignal> deactivateBoosterSignal,
                  std::shared_ptr<Game::CompleteLevelSignal> completeLevelSignal,
                  Inject::Optional<Game::StartGameOptions> startGameOptions) {
        UseServices(*services);
        _game = std::move(game);
        _generator = std::move(generator);
        _movesUpdateSignal = std::move(movesUpdateSignal);
        _activateBotSignal = std::move(activateBotSignal);
        _pushWindowSignal = std::move(pushWindowSignal);
        _levelDataManager = std::move(levelDataManager);
        _forceColorSignal = std::move(forceColorSignal);
        _deactivateBoosterSignal = std::move(deactivateBoosterSignal);
        _completeLevelSignal = std::move(completeLevelSignal);
        _startGameOptions = std::move(startGameOptions);
    }

    void CompleteLevel();
    void LoseLevel();
    // The bot comes later: this fires its declared signal, which nothing answers yet.
    void ActivateGameBot(Game::BotMode mode);
    void RestartLevel();
    void SwitchLevelPattern(int pattern);
    void LoadNextLevel();
    void LoadPrevLevel();
    std::string GetLevelStats() const;
    static ImVec4 CalculateWeightColor(int type, int weight);
    void ForceColor(int type);
    // The "Окна" tab's buttons: 0 the win popup (not built yet), 1 the win window, 2 the reward window.
    bool OpenWindow(int row);

protected:
    bool FastAccessPanel() const override { return true; }
    bool GeneratorPanel() const override { return true; }
    int DefaultTabIndex() const override { return 4; }
    void RenderGamePrefs() override;
    void RenderWindowsPrefs() override;
    void RenderFastAccessPanel() override;
    void RenderGeneratorPanel() override;
    void RenderGeneratorWeight(int type, int weight);

private:
    Engine::Routine LoadLevel(int delta);

    std::shared_ptr<Game::Game> _game;
    std::shared_ptr<Game::Generator> _generator;
    std::shared_ptr<Game::MovesUpdateSignal> _movesUpdateSignal;
    std::shared_ptr<Game::ActivateBotSignal> _activateBotSignal;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<Game::ILevelDataManager> _levelDataManager;
    std::shared_ptr<Game::ForceColorSignal> _forceColorSignal;
    std::shared_ptr<Game::DeactivateBoosterSignal> _deactivateBoosterSignal;
    std::shared_ptr<Game::CompleteLevelSignal> _completeLevelSignal;
    std::shared_ptr<Game::StartGameOptions> _startGameOptions;
};

}  // namespace Tidewell::DevTools
