#pragma once
// The record of one level in the game scene: one instance per scene container, shared by every command,
// guard and mediator of the scene, which read and write its members directly. The board half holds the
// grid, the goals, the move and score counters and the per-move pipeline counters; the battle half the
// waves, the hero's health and stats, the essence and the enemies. Only the operations below do anything.
#include "board/BotMode.h"
#include "board/DataMatrix2.h"
#include "board/Elements/Base/ElementColor.h"
#include "board/Elements/Base/ElementDirection.h"
#include "board/Elements/Base/INode.h"
#include "board/Elements/Base/Reaction.h"
#include "board/LevelResult.h"
#include "board/LevelSettings.h"
#include "board/RemoveElementOptions.h"
#include "board/Slot.h"
#include "board/Tasks/ITask.h"
#include "core/Game/BoosterType.h"
#include "core/Game/LevelType.h"
#include "core/Levels/Level.h"
#include "core/Player/AirBookStats.h"
#include "core/Player/EarthBookStats.h"
#include "core/Player/FireBookStats.h"
#include "core/Player/PlayerStats.h"
#include "core/Tutorials/TutorialData.h"
#include "platform/engine/Ref.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Tidewell::Game {

class BaseEnemy;

class Game {
public:
    // (level id, the level file's system-block time, cohort).
    using LevelStatsKey = std::tuple<int, int, int>;

    Game() = default;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Battle.
    int CurrentWaweNumber = 0;  // waves started
    float CurrentHealth = 0;
    float EssentionCurrency = 0;
    float SumCurrencyReward = 0;  // hard currency won by kills
    PlayerStats BattlePlayerStats;
    // The equipment's bonuses: the object the level holds, not a copy. None until level set-up.
    std::shared_ptr<PlayerStats> EquipPlayerStats;
    // The books are always there, so cloning them never meets a missing one.
    FireBookStats BattleFireBookStats;
    EarthBookStats BattleEarthBookStats;
    AirBookStats BattleAirBookStats;
    // Every enemy object of the battle, alive or dead; the enemies' objects own them.
    std::vector<Engine::Ref<BaseEnemy>> EnemiesPool;
    float WaweTime = 20;  // seconds of one wave

    // Kept for the whole run, across levels.
    inline static std::map<LevelStatsKey, int> LevelStartStats;
    inline static std::map<LevelStatsKey, int> LevelWinStats;

    // Board. Levels as shipped leave it empty.
    std::shared_ptr<SlotMatrix> Field = std::make_shared<SlotMatrix>();
    Tidewell::Game::LevelSettings LevelSettings;
    // The colour weights of the level file (empty: the default colours) and the preset colours of the played
    // pattern, which the colour generator takes at set-up.
    std::vector<int> GeneratorWeights;
    std::vector<ElementColor> ColorsQueue;
    std::shared_ptr<Level> LevelData;
    std::vector<std::shared_ptr<ITask>> Tasks;
    std::vector<Reaction> LastReactions;
    std::vector<ElementColor> RemovedColors;
    int RemovedMarks = 0;
    bool MainIterationRequested = false;
    bool Started = false;
    bool Prepared = false;
    bool Finished = false;  // the result is decided
    int Score = 0;
    int Moves = 0;  // moves left
    int MadeMoves = 0;
    std::vector<BoosterType> UsedBoosters;
    int NumOfMovesPurchases = 0;
    std::optional<BoosterType> ActiveBooster;
    std::optional<BoosterType> GarageBooster;
    std::optional<BoosterType> MatchBonusBooster;
    std::optional<BoosterType> StartBooster;
    bool Opened = false;  // the level-start event was logged for this scene
    bool PlayerLifeTaken = false;
    bool BotEnabled = false;
    Tidewell::Game::BotMode BotMode = Tidewell::Game::BotMode::Single;
    Tidewell::Game::LevelType LevelType = Tidewell::Game::LevelType::MainChain;
    std::optional<std::string> LevelId;
    int PlayerPrevLevel = 0;
    std::optional<std::string> CurrentGameplayMusicId;
    int LevelPattern = 0;
    int CountReservedTasksArtifact = 0;
    std::shared_ptr<Tidewell::Game::LevelResult> LevelResult;
    bool ElementEmitted = false;
    bool LockedForTutorial = false;
    bool CurrentMoveTutorialProcessed = false;
    bool TutorialGameShowed = false;
    bool TutorialPaused = false;
    // A step the board could not play ended the level's per-move tutorial: no later record is used.
    bool MoveTutorialsEnded = false;
    bool ContainsPlagueMechanics = false;
    bool PlagueRemoved = false;
    bool PlagueSpread = false;
    bool ContainsIcebergMechanics = false;
    std::vector<std::shared_ptr<Slot>> IcebergSlots;
    bool SpawnMark = false;
    bool ContainsPadMechanics = false;
    bool ContainsStripMechanics = false;
    bool ContainsEscortMechanics = false;
    bool ContainsDestroyerMechanics = false;
    bool DestroyersMoved = false;
    bool EscortsMoved = false;
    bool ContainsSatelliteMechanics = false;
    bool SatellitesOn = false;
    bool ContainsVolcanoMechanics = false;
    bool VolcanoesOn = false;
    bool ContainsChestsMechanics = false;
    std::vector<std::shared_ptr<Slot>> ChestsSlots;
    bool ContainsSpreadMechanics = false;
    std::optional<BoosterType> BoosterUnlim;  // armed without owning one on this level
    bool Replay = false;
    int FallingElements = 0;
    int FallingEscorts = 0;
    int FallingDestroyers = 0;
    std::shared_ptr<Slot> MoveSlot;  // the pressed emitter
    int MoveMatches = 0;
    int MoveDisappearances = 0;
    int MovePoints = 0;
    int MoveRemovals = 0;
    int MoveTasks = 0;
    bool HasAnimations = true;
    bool HasIdles = true;
    ElementDirection LastFallDirection = ElementDirection::None;

    // The battle speed, which the engine's time scale follows.
    float BattleTimeScale() const { return _battleTimeScale; }
    void SetBattleTimeScale(float timeScale) { _battleTimeScale = timeScale; }

    // No board animation runs and every cell is at rest.
    bool FieldAtRest() const;
    bool UILockedNow() const { return _uiLockingCounter != 0; }
    int UILockCount() const { return _uiLockingCounter; }
    void Animate(bool withUILocking);
    void Release(bool withUILocking);
    void LockUI() { ++_uiLockingCounter; }
    void ReleaseUI() { --_uiLockingCounter; }
    // 0 to 3 by the waves started against the level's thresholds; 0 without a level.
    int GetStarsCount() const;
    // Some cell holds a plague piece itself, not one wrapped in a decorator.
    bool PlagueExists() const;
    // Some goal not yet completed counts this removed node.
    // Every goal of the level is reached (a level without goals has reached them all).
    bool AllTasksCompleted() const;
    bool IsTargetElement(const std::shared_ptr<INode>& node, const RemoveElementOptions& options) const;
    // The level's tutorial for the coming move, if it has one.
    std::optional<TutorialData> GetCurrentMoveTutorial() const;

    // The battle stats plus the equipment's; without equipment set, the battle stats alone.
    float SummaryDamage() const;
    float SummaryHpRegen() const;
    float SummaryHealth() const;
    float SummaryArmor() const;
    float SummaryAttackSpeed() const;
    float SummaryAttackRange() const;
    float SummaryCritChance() const;
    float SummaryCritMultipler() const;
    float SummaryDodgeChance() const;

private:
    float _battleTimeScale = 1;
    int _uiLockingCounter = 0;
    int _animationsCounter = 0;
};

}  // namespace Tidewell::Game
