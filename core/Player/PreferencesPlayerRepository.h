#pragma once
// The profile in the preference store, as one JSON text under "user_state" (written whole, crash-safe) whose
// members Player::Fields lists.
//
// Loading reads that text member by member into the Player: a member that does not read takes its default
// and is logged, and a text that is no JSON object is treated as absent. Either way the stored text is first
// kept under a backup key ("user_state_backup", then "user_state_backup_1", ...), so nothing the player had
// is lost to the next save. Without a stored text the earlier versions' per-key preferences are migrated,
// and without those a new profile is built from the settings (deep copies of their stats and books). The
// profile is then repaired, and the developer panels are opened only for the developer access name with the
// backend's role bit.
//
// Saving is refused until a load has applied a profile, and for good after a load failed, so a profile
// that never loaded is never written over the stored one. Every save stamps LastSaveTime and Timestamp with
// now; the value loaded stays readable as Player::PreviousSaveTime. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Player/IPlayerRepository.h"
#include "core/Player/IUserRoleSource.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Settings/OnlineSettings.h"
#include "core/Time/IRealTime.h"
#include "platform/engine/Device.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHost.h"
#include "platform/inject/Inject.h"

namespace Tidewell {

class PreferencesPlayerRepository : public IPlayerRepository {
public:
    static constexpr const char* StateKey = "user_state";
    static constexpr const char* BackupKey = "user_state_backup";

    struct LoadedUserState {
        std::string UserId;
        // A stored profile was read into the Player; without one it is a new profile.
        bool Stored = false;
    };

    INJECT(PreferencesPlayerRepository(const ApplicationSettings& settings, const OnlineSettings& online,
                                       IRealTime& realTime, IUserRoleSource& userRoles,
                                       Engine::PreferenceStore& preferences, const Engine::Device& device));
    PreferencesPlayerRepository(const PreferencesPlayerRepository&) = delete;
    PreferencesPlayerRepository& operator=(const PreferencesPlayerRepository&) = delete;

    Engine::Task<void> LoadPlayerAsync(Player& player) override;
    Engine::Task<void> SavePlayerAsync(Player& player) override;
    // Reads the stored profile, if any, into the player.
    virtual Engine::Task<LoadedUserState> LoadUserStateAsync(Player& player);
    virtual Engine::Task<bool> LoadUserCheatPanelStateAsync(const Player& player);
    virtual Engine::Task<void> SaveUserStateAsync(const Player& player);

    // The state kept by earlier versions in separate keys, into a cleared player; false unless "level" exists.
    bool LoadOldUserState(Player& player) const;
    // A new profile, into a cleared player.
    void LoadDefaultUserState(Player& player) const;
    static void PatchUserState(Player& player, const ApplicationSettings& settings);
    void ApplyUserState(Player& player, const std::string& userId, bool isNew) const;
    static void ApplySocialProfile(Player& player);
    static void ApplyCheatUserState(Player& player, bool cheatPanel);

    // Every stored member of the player to its default.
    static void ClearUserState(Player& player);
    // Clears the player, then reads a stored text into it member by member; each member that does not read
    // keeps its default and is named in `errors`. False when the text is no JSON object.
    static bool ReadUserState(std::string_view text, Player& player, std::vector<std::string>& errors);
    // The stored members of the player as they stand.
    static std::string WriteUserState(const Player& player);

    bool SavesAllowed() const { return _stage == Stage::Applied; }

private:
    enum class Stage { NotLoaded, Applied, Failed };

    Engine::Routine Load(Player& player, std::shared_ptr<Engine::TaskCompletionSource<void>> done);
    void KeepUnreadable(const std::string& text);

    const ApplicationSettings& _settings;
    const OnlineSettings& _online;  // the developer access name
    IRealTime& _realTime;
    IUserRoleSource& _userRoles;
    Engine::PreferenceStore& _preferences;
    const Engine::Device& _device;
    Stage _stage = Stage::NotLoaded;
    // Last: ending the repository stops a load still waiting for the backend.
    Engine::RoutineHost _routines;
};

}  // namespace Tidewell
