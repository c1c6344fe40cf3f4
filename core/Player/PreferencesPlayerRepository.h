#pragma once
// The profile in the preference store, as one JSON text under "user_state" (written whole, crash-safe).
//
// Loading reads that text member by member: a member that does not read takes its default and is logged,
// and a text that is no JSON object is treated as absent. Either way the stored text is first kept under
// a backup key ("user_state_backup", then "user_state_backup_1", ...), so nothing the player had is lost to
// the next save. Without a stored text the earlier versions' per-key preferences are migrated, and without
// those a new profile is built from the settings (deep copies of their stats and books). The state is then
// repaired and applied, and the developer panels are opened only for the developer access name with the
// backend's role bit.
//
// Saving is refused until a load has applied a profile, and for good after a load failed, so a profile
// that never loaded is never written over the stored one. Every save stamps LastSaveTime with now; the
// value loaded stays readable as Player::PreviousSaveTime. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "core/Player/IPlayerRepository.h"
#include "core/Player/IUserRoleSource.h"
#include "core/Player/UserState.h"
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
        std::optional<UserState> State;
    };

    INJECT(PreferencesPlayerRepository(const ApplicationSettings& settings, const OnlineSettings& online,
                                       IRealTime& realTime, IUserRoleSource& userRoles,
                                       Engine::PreferenceStore& preferences, const Engine::Device& device));
    PreferencesPlayerRepository(const PreferencesPlayerRepository&) = delete;
    PreferencesPlayerRepository& operator=(const PreferencesPlayerRepository&) = delete;

    Engine::Task<void> LoadPlayerAsync(Player& player) override;
    Engine::Task<void> SavePlayerAsync(Player& player) override;
    virtual Engine::Task<LoadedUserState> LoadUserStateAsync();
    virtual Engine::Task<bool> LoadUserCheatPanelStateAsync(const UserState& state);
    virtual Engine::Task<void> SaveUserStateAsync(const UserState& state);

    // The state kept by earlier versions in separate keys; none unless "level" exists.
    std::optional<UserState> LoadOldUserState() const;
    UserState GetDefaultUserState() const;
    static void PatchUserState(UserState& state, const ApplicationSettings& settings);
    void ApplyUserState(Player& player, const std::string& userId, bool isNew, UserState& state) const;
    static void ApplySocialProfile(Player& player);
    static void ApplyCheatUserState(Player& player, bool cheatPanel, const UserState& state);
    // The stored form of the player, stamped now.
    UserState MakeUserState(Player& player) const;

    // Reads a stored text member by member; each member that does not read is named in `errors`. None when
    // the text is no JSON object.
    static std::optional<UserState> ReadUserState(std::string_view text, std::vector<std::string>& errors);
    static std::string WriteUserState(const UserState& state);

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
