#include "devtools/Panels/GameDevTool.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/Elements/Base/ElementColor.h"
#include "commerce/Rewards/RewardWindow.h"
#include "commerce/Rewards/RewardWindowOptions.h"
#include "game_ui/CompleteLevelWindow.h"
#include "game_ui/CompleteLevelWindowOptions.h"
#include "level/Commands/RequestGameIterationCommand.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::DevTools {

namespace {
const UI::ComponentRegistration<GameDevTool> registration;
}  // namespace

void GameDevTool::CompleteLevel() { _completeLevelSignal->Fire(); }

void GameDevTool::LoseLevel() {
    _game->Moves = 0;
    _movesUpdateSignal->Fire(_game->Moves);
    Game::RequestGameIterationCommand(*_game).Execute();
}

void GameDevTool::ActivateGameBot(Game::BotMode mode) { _activateBotSignal->Fire(mode); }

void GameDevTool::RestartLevel() {
    _switchToGameSignal->Fire(_startGameOptions != nullptr ? *_startGameOptions : Game::StartGameOptions{});
}

void GameDevTool::SwitchLevelPattern(int pattern) {
    Game::StartGameOptions options = _startGameOptions != nullptr ? *_startGameOptions : Game::StartGameOptions{};
    if (options.LevelData != nullptr) {
        // The cache's level stays as it is: the shuffle works on a copy.
        auto level = std::make_shared<Game::Level>(*options.LevelData);
        _levelDataManager->ShuffleLevelData(level->Data, pattern);
        options.LevelData = level;
    }
    options.LevelPattern = pattern;
    _switchToGameSignal->Fire(options);
}

void GameDevTool::LoadNextLevel() { StartRoutine(LoadLevel(+1)); }
void GameDevTool::LoadPrevLevel() { StartRoutine(LoadLevel(-1)); }

Engine::Routine GameDevTool::LoadLevel(int delta) {
    if (_game->LevelData == nullptr) co_return;
    const int id = _game->LevelData->Id + delta;
    const int cohort = _game->LevelData->Cohort;
    std::string chain = Player->Chain();
    std::shared_ptr<Game::Level> level;
    try {
        level = co_await _levelDataManager->LoadLevelDataCachedAsync(id, cohort, chain, Game::LevelDataSource::Any);
    } catch (const std::exception& e) {
        Engine::Log::Warning("Level {0} not loaded: {1}", id, std::string(e.what()));
        co_return;
    }
    if (level == nullptr) co_return;
    if (delta > 0 && !Player->PlayedPatterns.contains(level->Id)) Player->PlayedPatterns[level->Id] = {};
    Game::StartGameOptions options;
    options.LevelData = level;
    _switchToGameSignal->Fire(options);
}

std::string GameDevTool::GetLevelStats() const {
    if (_game->LevelData == nullptr) return "";
    const Game::Game::LevelStatsKey key{_game->LevelData->Id, _game->LevelData->Data.System.Time,
                                        _game->LevelData->Cohort};
    auto count = [&key](const std::map<Game::Game::LevelStatsKey, int>& stats) {
        auto it = stats.find(key);
        return it != stats.end() ? it->second : 0;
    };
    return fmt::format("{0}/{1}", count(Game::Game::LevelStartStats), count(Game::Game::LevelWinStats));
}

ImVec4 GameDevTool::CalculateWeightColor(int type, int weight) {
    const float alpha = weight > 0 ? 1.0F : 0.25F;
    switch (static_cast<Game::ElementColor>(type)) {
        case Game::ElementColor::Purple:
            return {0.6F, 0.19F, 0.8F, alpha};
        case Game::ElementColor::Blue:
            return {0.25F, 0.41F, 0.88F, alpha};
        case Game::ElementColor::Red:
            return {0.86F, 0.07F, 0.23F, alpha};
        case Game::ElementColor::Yellow:
            return {1, 1, 0, alpha};
        case Game::ElementColor::Green:
            return {0.19F, 0.8F, 0.19F, alpha};
        case Game::ElementColor::Orange:
            return {1, 0.64F, 0, alpha};
        default:
            return {0, 0.8F, 0.81F, alpha};
    }
}

void GameDevTool::ForceColor(int type) {
    _game->GarageBooster.reset();
    _game->MatchBonusBooster.reset();
    _generator->ForceColor(static_cast<Game::ElementColor>(type));
    _deactivateBoosterSignal->Fire();
    _forceColorSignal->Fire(type);
}

bool GameDevTool::OpenWindow(int row) {
    switch (row) {
        // The win popup is not built yet.
        case 0:
            return false;
        case 1: {
            auto options = std::make_shared<Game::CompleteLevelWindowOptions>();
            options->LevelId = _game->LevelData != nullptr ? std::to_string(_game->LevelData->Id) : "0";
            options->TotalScore = 100;
            _pushWindowSignal->Fire(WindowType<Game::CompleteLevelWindow>(), options);
            return true;
        }
        case 2: {
            auto options = std::make_shared<Purchasing::RewardWindowOptions>();
            options->BoostersTypes = {Game::BoosterType::Bomb, Game::BoosterType::Bomb};
            options->InfinityLives = 3600;
            options->HardCurrency = 20;
            options->GiftSkin = "green";
            _pushWindowSignal->Fire(WindowType<Purchasing::RewardWindow>(), options);
            return true;
        }
        default:
            return false;
    }
}

void GameDevTool::RenderGamePrefs() {
    Block("Выполнить все цели");
    if (ImGui::Button("Выполнить##win")) {
        CompleteLevel();
        ToggleActive();
    }
    Block("Обнулить кол-во ходов");
    if (ImGui::Button("Выполнить##lose")) {
        LoseLevel();
        ToggleActive();
    }
    Block("Активировать бота");
    if (ImGui::Button("Для уровня")) {
        ActivateGameBot(Game::BotMode::Single);
        ToggleActive();
    }
    ImGui::SameLine();
    if (ImGui::Button("Последовательно")) {
        ActivateGameBot(Game::BotMode::Chain);
        ToggleActive();
    }
}

void GameDevTool::RenderWindowsPrefs() {
    DevTool::RenderWindowsPrefs();
    const char* buttons[] = {"Попап победы", "Окно победы", "Награда"};
    for (int row = 0; row < 3; ++row) {
        if (row == 0) ImGui::BeginDisabled();
        if (ImGui::Button(buttons[row], ImVec2(-1, 0)) && OpenWindow(row)) ToggleActive();
        if (row == 0) ImGui::EndDisabled();
    }
}

void GameDevTool::RenderFastAccessPanel() {
    // At least the screen's share, and as wide as the longest label.
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImVec2 size(std::max(Width(0.06F), ImGui::CalcTextSize("GNTST").x + style.FramePadding.x * 2), 0);
    auto paused = [this, size](const char* label, auto action) {
        if (ImGui::Button(label, size)) {
            DisableEventSystemForFrame();
            (this->*action)();
        }
    };
    paused("GNRT", &GameDevTool::ToggleGeneratorPanel);
    if (ImGui::Button("GNTST", size)) ActivateGameBot(Game::BotMode::Generator);
    paused("RST", &GameDevTool::RestartLevel);
    paused("LVL-", &GameDevTool::LoadPrevLevel);
    paused("LVL+", &GameDevTool::LoadNextLevel);
    paused("WIN", &GameDevTool::CompleteLevel);
    paused("LOSE", &GameDevTool::LoseLevel);
    if (ImGui::Button("BOT", size)) ActivateGameBot(Game::BotMode::Single);
    ImGui::TextUnformatted(GetLevelStats().c_str());
}

void GameDevTool::RenderGeneratorPanel() {
    ImGui::Dummy(ImVec2(0, 60 * Koeff()));
    ImGui::Indent(40 * Koeff());
    const auto& weights = _generator->GetCurrentWeights();
    for (int type = 0; type < static_cast<int>(weights.size()); ++type) {
        if (type > 0) ImGui::SameLine();
        RenderGeneratorWeight(type, weights[static_cast<std::size_t>(type)]);
    }
    ImGui::Unindent(40 * Koeff());
}

void GameDevTool::RenderGeneratorWeight(int type, int weight) {
    const ImVec4 color = CalculateWeightColor(type, weight);
    ImGui::PushID(type);
    const std::string text = std::to_string(weight);
    if (weight < 1) {
        ImGui::TextColored(color, "%s", text.c_str());
    } else {
        ImGui::PushStyleColor(ImGuiCol_Button, color);
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0, 0, 0, 1));
        if (ImGui::Button(text.c_str())) ForceColor(type);
        ImGui::PopStyleColor(2);
    }
    ImGui::PopID();
}

}  // namespace Tidewell::DevTools
