/*
 * Loads a Player from the preference store and writes it back. Load drives the sequence: the
 * stored text, else the earlier separate keys, else defaults, then the repair, the login data, the
 * developer access check and the social name, in that order because later steps read what earlier
 * ones set. Reading and clearing both walk Player::Fields with a visitor, so a member added there
 * takes part in both. _stage joins the two directions: Load moves it, and SavePlayerAsync refuses
 * to write unless it stands at Applied.
 */
#include "core/Player/PreferencesPlayerRepository.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>
#include <utility>

#include "core/Player/Player.h"
#include "core/Player/UserStateWriter.h"
#include "core/Random/LooksRandom.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Time/IRealTime.h"
#include "platform/engine/Log.h"
#include "platform/json/Json.h"

namespace Tidewell {
namespace {

// Reads each member on its own, so one bad member costs that member alone.
struct MemberReader {
    const Json::Value& document;
    std::vector<std::string>& errors;

    template <class Member>
    void operator()(std::string_view name, Member& member) {
        // A member missing from the text is no error: it keeps the default ClearUserState gave it.
        const Json::Value* value = document.Find(name);
        if (value == nullptr) return;
        // Null is "absent" for members that can be absent and leaves the others as they are.
        Json::Reader reader(*value, Json::Naming::Exact);
        if constexpr (Json::Adaptor<Member>) {
            Json::Decode(reader, member);  // loads nothing unless all of it read
        } else {
            // Decoded into a copy that starts from the current value and moved back only on
            // success, so a member that breaks off halfway leaves nothing half-read in the player.
            Member read = member;
            Json::Decode(reader, read);
            if (!reader.Failed()) member = std::move(read);
        }
        if (auto result = reader.TakeResult(); !result) errors.push_back(fmt::format("{0}: {1}", name, result.Error()));
    }
};

// Resets a member by its type: an adaptor loads a default-constructed stored form, anything else
// becomes Member{}. That is the type's default and not an initializer written in Player, so a
// plain int goes to 0.
struct MemberClearer {
    template <class Member>
    void operator()(std::string_view, Member& member) {
        if constexpr (Json::Adaptor<Member>) member.Load(typename Member::Stored{});
        else member = Member{};
    }
};

std::runtime_error SaveRefused() {
    return std::runtime_error("the profile did not load, so the stored profile is kept as it is");
}

}  // namespace

PreferencesPlayerRepository::PreferencesPlayerRepository(const ApplicationSettings& settings,
                                                         const OnlineSettings& online, IRealTime& realTime,
                                                         IUserRoleSource& userRoles,
                                                         Engine::PreferenceStore& preferences,
                                                         const Engine::Device& device)
    : _settings(settings), _online(online), _realTime(realTime), _userRoles(userRoles), _preferences(preferences),
      _device(device) {}

void PreferencesPlayerRepository::ClearUserState(Player& player) {
    MemberClearer clearer;
    player.Fields(clearer);
}

bool PreferencesPlayerRepository::ReadUserState(std::string_view text, Player& player,
                                                std::vector<std::string>& errors) {
    // Cleared before parsing, so a text that fails to parse leaves defaults and not the previous
    // profile's values.
    ClearUserState(player);
    Json::Value document;
    if (auto result = Json::Read(text, document); !result) {
        errors.push_back(result.Error());
        return false;
    }
    if (!document.IsObject()) {
        errors.emplace_back("the stored text is not a JSON object");
        return false;
    }
    MemberReader reader{document, errors};
    player.Fields(reader);
    // True does not mean that every member read: the caller has to look at `errors` too.
    return true;
}

std::string PreferencesPlayerRepository::WriteUserState(const Player& player) { return UserStateWriter::Write(player); }

void PreferencesPlayerRepository::KeepUnreadable(const std::string& text) {
    std::string key = BackupKey;
    // Walks to the first key that is free or already holds this text, so other backups are not
    // overwritten and the same text is not stored again. With user_state_backup holding another
    // text and user_state_backup_1 free, n = 1 gives the second key.
    for (int n = 1; _preferences.HasKey(key); ++n) {
        if (_preferences.GetString(key) == text) return;  // kept by an earlier run
        key = fmt::format("{0}_{1}", BackupKey, n);
    }
    if (auto status = _preferences.SetString(key, text); !status)
        Engine::Log::Error("Unable to keep the unreadable user state under {0}: {1}", key, status.Error());
    else Engine::Log::Warning("The unreadable user state is kept under {0}", key);
}

Engine::Task<PreferencesPlayerRepository::LoadedUserState> PreferencesPlayerRepository::LoadUserStateAsync(
    Player& player) {
    LoadedUserState loaded{_device.UniqueId(), false};
    const std::string text = _preferences.GetString(StateKey);
    if (!text.empty()) {
        std::vector<std::string> errors;
        loaded.Stored = ReadUserState(text, player, errors);
        if (!loaded.Stored)
            Engine::Log::Error("Unable to deserialize local user state data: {0}", errors.empty() ? "" : errors[0]);
        else
            for (const auto& error : errors)
                Engine::Log::Error("Unable to read a member of the local user state, its default stands: {0}", error);
        if (!errors.empty()) KeepUnreadable(text);
    }
    return Engine::Task<LoadedUserState>::FromResult(std::move(loaded));
}

bool PreferencesPlayerRepository::LoadOldUserState(Player& player) const {
    const auto& p = _preferences;
    // Returns before touching the player, which lets Load go on to the defaults.
    if (!p.HasKey("level")) return false;
    const int now = _realTime.Now();
    const int initialBoosters = _settings.InitialBoosterAmount;
    // As in the stored profile's own members: a level no chain reaches and a negative balance do not read.
    auto within = [&p](const char* key, int fallback, int least, int most) {
        // A value out of range gives the fallback, not the nearest limit: a hard_currency of -5
        // becomes InitialHardCurrency, not 0.
        const int value = p.GetInt(key, fallback);
        if (value >= least && value <= most) return value;
        Engine::Log::Error("Unable to read the earlier version's {0}, {1} stands: {2} is outside {3}..{4}", key,
                           fallback, value, least, most);
        return fallback;
    };
    constexpr int most = std::numeric_limits<int>::max();
    // No lower limit here: a level of 0 or less passes, and PatchUserState raises it to 1. The
    // upper limit is inclusive, so MaxLevels + 1 still reads.
    player.Level = within("level", 1, std::numeric_limits<int>::min(), Game::LevelsManifest::MaxLevels + 1);
    // Amounts sit by position, and a short array falls back entry by entry: with four stored,
    // Joker takes index 3 while Bomb and Police get InitialBoosterAmount.
    const auto boosters = p.GetIntArray("boosters", std::vector<int>(6, initialBoosters));
    auto entry = [&](std::size_t i) { return i < boosters.size() ? boosters[i] : initialBoosters; };
    player.Boosters[Game::BoosterType::Joker] = entry(3);
    player.Boosters[Game::BoosterType::Bomb] = entry(4);
    player.Boosters[Game::BoosterType::Police] = entry(5);
    player.Cheater = p.GetBool("cheater", false);
    // Marks Cheater as known, so ApplyCheatUserState does not replace it with the panel right.
    player.CheaterLoaded = true;
    player.Cohort = p.GetInt("cohort", 0);
    player.CustomChain = p.GetString("custom_chain", "");
    player.League = p.GetInt("league", _settings.InitialLeague);
    player.HealthValue = p.GetFloat("health", _settings.MaxHealth);
    player.HealthUpdateTime = p.GetInt("health_update_time", 0);
    player.PromoHardCurrency = within("hard_currency", _settings.InitialHardCurrency, 0, most);
    player.RealHardCurrency = within("real_hard_currency", 0, 0, most);
    player.MoneyBoxHardCurrency = within("moneybox_hard_currency", 0, 0, most);
    player.InfinityLivesEndTime = p.GetInt("infinity_lives_end_time", now + _settings.InitialInfinityLivesTime);
    player.Moves = p.GetInt("moves", _settings.InitialMovesAmount);
    player.OpenedMovesChests = p.GetInt("opened_star_chests", 0);
    player.DailyBonusLastTime = p.GetInt("daily_bonus_last_time", 0);
    player.DailyBonusCurrentDay = p.GetInt("daily_bonus_current_day", 0);
    player.DailyBonusCurentPoints = p.GetInt("daily_bonus_curent_points", 0);
    player.DailyBonusUsedBags = p.GetIntArray("daily_bonus_used_bags");
    player.LastLevelShowRateUs = p.GetInt("last_level_show_rateUs", 0);
    player.ShowRateUsDialog = p.GetBool("show_rate_us_dialog", true);
    player.LastLoginTime = p.GetInt("last_login_time", now);
    player.LastSaveTime = p.GetInt("last_save_time", now);
    player.PayerTypeValue = static_cast<PayerType>(p.GetInt("payer_type_value", 0));
    player.PayerTypeUpdateTime = p.GetInt("payer_type_update_time", 0);
    player.Offer = p.GetInt("offer", 0);
    player.OfferEndTime = p.GetInt("offer_end_time", 0);
    player.ShowingOffers = p.GetIntArray("showing_offers");
    player.SelfName = p.GetString("self_name", "");
    player.SelfAvatar = p.GetString("self_avatar", "");
    player.FacebookId = p.GetString("fb_id", "");
    player.FacebookName = p.GetString("fb_name", "");
    player.FacebookAvatar = p.GetString("fb_avatar", "");
    player.LoseBeforeBuyOffer = p.GetInt("lose_before_buy_offer", 0);
    player.Stats = _settings.Stats;
    player.FireBookStats = _settings.FireBook;
    player.EarthBookStats = _settings.EarthBook;
    player.AirBookStats = _settings.AirBook;
    return true;
}

void PreferencesPlayerRepository::LoadDefaultUserState(Player& player) const {
    const int now = _realTime.Now();
    for (auto type : {Game::BoosterType::Bomb, Game::BoosterType::Joker, Game::BoosterType::Police})
        player.Boosters[type] = _settings.InitialBoosterAmount;
    // Copies: upgrades of the new profile must not change the settings in memory.
    player.Stats = _settings.Stats;
    player.FireBookStats = _settings.FireBook;
    player.EarthBookStats = _settings.EarthBook;
    player.AirBookStats = _settings.AirBook;
    player.Level = 1;
    player.League = _settings.InitialLeague;
    player.HealthValue = _settings.MaxHealth;
    player.PromoHardCurrency = _settings.InitialHardCurrency;
    player.InfinityLivesEndTime = now + _settings.InitialInfinityLivesTime;
    player.ShowRateUsDialog = true;
    player.LastLoginTime = now;
    player.LastSaveTime = now;
    // The settings check at start makes sure both lists have entries. A name decides nothing: a look.
    auto& random = LooksRandom::Shared();
    const auto& first = _settings.DefaultPlayerFirstNames;
    const auto& last = _settings.DefaultPlayerLastNames;
    player.SelfName =
        fmt::format("{0}{1}", first[static_cast<std::size_t>(random.Range(0, static_cast<int>(first.size())))],
                    last[static_cast<std::size_t>(random.Range(0, static_cast<int>(last.size())))]);
    player.SelfAvatar = "1";
    // Lets ApplySocialProfile replace the generated name and avatar; without it that step does
    // nothing.
    player.DefaultStateLoaded = true;
    player.LogLoss = -1;
    player.LogLossPattern = -1;
}

// Runs after each way of loading, so it also covers a stored or migrated level of 0. League 0 is
// kept; only a negative one goes back to InitialLeague.
void PreferencesPlayerRepository::PatchUserState(Player& player, const ApplicationSettings& settings) {
    if (player.Level < 1) player.Level = 1;
    if (player.League < 0) player.League = settings.InitialLeague;
}

void PreferencesPlayerRepository::ApplyUserState(Player& player, const std::string& userId, bool isNew) const {
    player.Id = userId;
    player.New = isNew;
    player.PreviousSaveTime = player.LastSaveTime;
    player.CurrentLoginTime = _realTime.Now();
}

void PreferencesPlayerRepository::ApplyCheatUserState(Player& player, bool cheatPanel) {
    player.CheatPanel = cheatPanel;
    // With CheaterLoaded set, the value already there stands, even if the panel right differs.
    if (!player.CheaterLoaded) player.Cheater = cheatPanel;
}

void PreferencesPlayerRepository::ApplySocialProfile(Player& player) {
    if (!player.DefaultStateLoaded || !player.SocialProfile) return;
    player.SelfName = player.SocialProfile->FirstName;
    if (!player.SocialProfile->Avatar.empty()) player.SelfAvatar = player.SocialProfile->Avatar;
}

Engine::Task<bool> PreferencesPlayerRepository::LoadUserCheatPanelStateAsync(const Player& player) {
    const auto& name = _online.DeveloperAccessName;
    // The name is compared first, so other players cause no backend request. An empty access name
    // turns the panels off, even for a player whose own name is empty.
    if (name.empty() || player.SelfName != name) return Engine::Task<bool>::FromResult(false);
    auto done = std::make_shared<Engine::TaskCompletionSource<bool>>();
    auto fetch = _userRoles.LoadUserRoleAsync();
    // The lambda captures nothing and takes its state as parameters by value: parameters are kept
    // in the coroutine frame, while captures would go with the lambda object at the end of this
    // statement, possibly before the role arrives.
    _routines.StartRoutine([](Engine::Task<std::optional<int>> pending,
                              std::shared_ptr<Engine::TaskCompletionSource<bool>> granted) -> Engine::Routine {
        try {
            const std::optional<int> role = co_await pending;
            // Only the lowest bit counts: role 5 grants the panels, role 4 does not, and neither
            // does an absent role.
            granted->SetResult(role && (*role & 1) != 0);
        } catch (...) {
            granted->SetException(std::current_exception());
        }
    }(std::move(fetch), done));
    return done->GetTask();
}

Engine::Task<void> PreferencesPlayerRepository::LoadPlayerAsync(Player& player) {
    auto done = std::make_shared<Engine::TaskCompletionSource<void>>();
    // The routine keeps a reference to the player, which must stay alive until the load ends.
    _routines.StartRoutine(Load(player, done));
    return done->GetTask();
}

Engine::Routine PreferencesPlayerRepository::Load(Player& player,
                                                  std::shared_ptr<Engine::TaskCompletionSource<void>> done) {
    try {
        const auto loaded = co_await LoadUserStateAsync(player);
        if (!loaded.Stored) {
            // Needed even though ReadUserState clears: with no stored text it was not called, and
            // the player may hold earlier values.
            ClearUserState(player);
            if (!LoadOldUserState(player)) LoadDefaultUserState(player);
        }
        PatchUserState(player, _settings);
        // A migrated profile counts as new too, since only the stored text sets Stored.
        ApplyUserState(player, loaded.UserId, !loaded.Stored);
        // Set before the wait for the backend, so saves are accepted while the role request is
        // pending.
        _stage = Stage::Applied;
        const bool cheatPanel = co_await LoadUserCheatPanelStateAsync(player);
        ApplyCheatUserState(player, cheatPanel);
        // Has to follow the access check, which compares SelfName: this step may replace that
        // name.
        ApplySocialProfile(player);
    } catch (...) {
        // Reached from a failure in any step above, the role request included, so a profile that
        // was already applied stops being saved from here on.
        _stage = Stage::Failed;
        done->SetException(std::current_exception());
        co_return;
    }
    done->SetResult();
}

Engine::Task<void> PreferencesPlayerRepository::SavePlayerAsync(Player& player) {
    auto done = std::make_shared<Engine::TaskCompletionSource<void>>();
    // A refusal comes back as a failed task, not a throw, and before the stamps, so the player is
    // unchanged.
    if (!SavesAllowed()) {
        done->SetException(std::make_exception_ptr(SaveRefused()));
        return done->GetTask();
    }
    // One reading serves both stamps, and they are set before writing so that the text contains
    // them. If the write fails, the player keeps the new times.
    const int now = _realTime.Now();
    player.LastSaveTime = now;
    player.Timestamp = now;
    return SaveUserStateAsync(player);
}

// Writes the player as it stands; the check for an applied load and the time stamps belong to
// SavePlayerAsync.
Engine::Task<void> PreferencesPlayerRepository::SaveUserStateAsync(const Player& player) {
    auto done = std::make_shared<Engine::TaskCompletionSource<void>>();
    auto status = _preferences.SetString(StateKey, WriteUserState(player));
    // A save that completed is on disk: a level's result or a purchase is never lost to a kill after it.
    if (status) status = _preferences.Save();
    if (!status) done->SetException(std::make_exception_ptr(std::runtime_error(status.Error())));
    else done->SetResult();
    return done->GetTask();
}

}  // namespace Tidewell
