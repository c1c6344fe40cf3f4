#include "core/Player/PreferencesPlayerRepository.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "core/Player/Player.h"
#include "core/Player/UserStateWriter.h"
#include "core/Settings/ApplicationSettings.h"
#include "online/IRealTime.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/json/Json.h"

namespace Tidewell {
namespace {

// Reads each member on its own, so one bad member costs that member alone.
struct MemberReader {
    const Json::Value& document;
    std::vector<std::string>& errors;

    template <class Member>
    void operator()(std::string_view name, Member& member) {
        const Json::Value* value = document.Find(name);
        if (value == nullptr) return;
        Member read = member;
        if (value->IsNull()) {
            // Null is "absent" for members that can be absent and leaves the others as they are.
            if constexpr (requires { read.reset(); }) member = Member{};
            return;
        }
        if (auto result = Json::FromValue(*value, read); !result) {
            errors.push_back(fmt::format("{0}: {1}", name, result.Error()));
            return;
        }
        member = std::move(read);
    }
};

// The school a stored book slot names; none for null, no school or an unreadable slot.
std::optional<MagicSchool> SchoolOf(const std::optional<Json::Value>& slot) {
    if (!slot || !slot->IsObject()) return std::nullopt;
    const Json::Value* type = slot->Find("Type");
    if (type == nullptr || !type->IsInt()) return std::nullopt;
    return static_cast<MagicSchool>(type->AsInt());
}

std::runtime_error SaveRefused() {
    return std::runtime_error("the profile did not load, so the stored profile is kept as it is");
}

}  // namespace

PreferencesPlayerRepository::PreferencesPlayerRepository(const ApplicationSettings& settings,
                                                         const OnlineSettings& online, IRealTime& realTime,
                                                         MobileServices::Server& server,
                                                         Engine::PreferenceStore& preferences,
                                                         const Engine::Device& device)
    : _settings(settings), _online(online), _realTime(realTime), _server(server), _preferences(preferences),
      _device(device) {}

std::optional<UserState> PreferencesPlayerRepository::ReadUserState(std::string_view text,
                                                                    std::vector<std::string>& errors) {
    Json::Value document;
    if (auto result = Json::Read(text, document); !result) {
        errors.push_back(result.Error());
        return std::nullopt;
    }
    if (!document.IsObject()) {
        errors.emplace_back("the stored text is not a JSON object");
        return std::nullopt;
    }
    UserState state;
    MemberReader reader{document, errors};
    state.Fields(reader);
    return state;
}

std::string PreferencesPlayerRepository::WriteUserState(const UserState& state) {
    return UserStateWriter::Write(state);
}

void PreferencesPlayerRepository::KeepUnreadable(const std::string& text) {
    std::string key = BackupKey;
    for (int n = 1; _preferences.HasKey(key); ++n) {
        if (_preferences.GetString(key) == text) return;  // kept by an earlier run
        key = fmt::format("{0}_{1}", BackupKey, n);
    }
    if (auto status = _preferences.SetString(key, text); !status)
        Engine::Log::Error("Unable to keep the unreadable user state under {0}: {1}", key, status.Error());
    else Engine::Log::Warning("The unreadable user state is kept under {0}", key);
}

Engine::Task<PreferencesPlayerRepository::LoadedUserState> PreferencesPlayerRepository::LoadUserStateAsync() {
    LoadedUserState loaded{_device.UniqueId(), std::nullopt};
    const std::string text = _preferences.GetString(StateKey);
    if (!text.empty()) {
        std::vector<std::string> errors;
        loaded.State = ReadUserState(text, errors);
        if (!loaded.State)
            Engine::Log::Error("Unable to deserialize local user state data: {0}", errors.empty() ? "" : errors[0]);
        else
            for (const auto& error : errors)
                Engine::Log::Error("Unable to read a member of the local user state, its default stands: {0}", error);
        if (!errors.empty()) KeepUnreadable(text);
    }
    return Engine::Task<LoadedUserState>::FromResult(std::move(loaded));
}

std::optional<UserState> PreferencesPlayerRepository::LoadOldUserState() const {
    const auto& p = _preferences;
    if (!p.HasKey("level")) return std::nullopt;
    const int now = _realTime.Now();
    const int initialBoosters = _settings.InitialBoosterAmount;
    UserState state;
    state.Level = p.GetInt("level", 1);
    const auto boosters = p.GetIntArray("boosters", std::vector<int>(6, initialBoosters));
    auto entry = [&](std::size_t i) { return i < boosters.size() ? boosters[i] : initialBoosters; };
    state.Boosters[Game::BoosterType::Joker] = entry(3);
    state.Boosters[Game::BoosterType::Bomb] = entry(4);
    state.Boosters[Game::BoosterType::Police] = entry(5);
    state.Cheater = p.GetBool("cheater", false);
    state.Cohort = p.GetInt("cohort", 0);
    state.CustomChain = p.GetString("custom_chain", "");
    state.League = p.GetInt("league", _settings.InitialLeague);
    state.HealthValue = p.GetFloat("health", _settings.MaxHealth);
    state.HealthUpdateTime = p.GetInt("health_update_time", 0);
    state.PromoHardCurrency = p.GetInt("hard_currency", _settings.InitialHardCurrency);
    state.RealHardCurrency = p.GetInt("real_hard_currency", 0);
    state.MoneyBoxHardCurrency = p.GetInt("moneybox_hard_currency", 0);
    state.InfinityLivesEndTime = p.GetInt("infinity_lives_end_time", now + _settings.InitialInfinityLivesTime);
    state.Moves = p.GetInt("moves", _settings.InitialMovesAmount);
    state.OpenedStarChests = p.GetInt("opened_star_chests", 0);
    state.DailyBonusLastTime = p.GetInt("daily_bonus_last_time", 0);
    state.DailyBonusCurrentDay = p.GetInt("daily_bonus_current_day", 0);
    state.DailyBonusCurentPoints = p.GetInt("daily_bonus_curent_points", 0);
    state.DailyBonusUsedBags = p.GetIntArray("daily_bonus_used_bags");
    state.LastLevelShowRateUs = p.GetInt("last_level_show_rateUs", 0);
    state.ShowRateUsDialog = p.GetBool("show_rate_us_dialog", true);
    state.LastLoginTime = p.GetInt("last_login_time", now);
    state.LastSaveTime = p.GetInt("last_save_time", now);
    state.PayerTypeValue = p.GetInt("payer_type_value", 0);
    state.PayerTypeUpdateTime = p.GetInt("payer_type_update_time", 0);
    state.Offer = p.GetInt("offer", 0);
    state.OfferEndTime = p.GetInt("offer_end_time", 0);
    state.ShowingOffers = p.GetIntArray("showing_offers");
    state.SelfName = p.GetString("self_name", "");
    state.SelfAvatar = p.GetString("self_avatar", "");
    state.FacebookId = p.GetString("fb_id", "");
    state.FacebookName = p.GetString("fb_name", "");
    state.FacebookAvatar = p.GetString("fb_avatar", "");
    state.LoseBeforeBuyOffer = p.GetInt("lose_before_buy_offer", 0);
    state.CompletedLevels.emplace();
    state.PlayedPatterns.emplace();
    state.Stats = _settings.Stats;
    state.FireBook = _settings.FireBook;
    state.EarthBook = _settings.EarthBook;
    state.AirBook = _settings.AirBook;
    return state;
}

UserState PreferencesPlayerRepository::GetDefaultUserState() const {
    const int now = _realTime.Now();
    UserState state;
    for (auto type : {Game::BoosterType::Bomb, Game::BoosterType::Joker, Game::BoosterType::Police})
        state.Boosters[type] = _settings.InitialBoosterAmount;
    // Copies: upgrades of the new profile must not change the settings in memory.
    state.Stats = _settings.Stats;
    state.FireBook = _settings.FireBook;
    state.EarthBook = _settings.EarthBook;
    state.AirBook = _settings.AirBook;
    state.Level = 1;
    state.League = _settings.InitialLeague;
    state.HealthValue = _settings.MaxHealth;
    state.PromoHardCurrency = _settings.InitialHardCurrency;
    state.InfinityLivesEndTime = now + _settings.InitialInfinityLivesTime;
    state.CompletedLevels.emplace();
    state.PlayedPatterns.emplace();
    state.CompletedTutorials.emplace();
    state.ShowRateUsDialog = true;
    state.LastLoginTime = now;
    state.LastSaveTime = now;
    // The settings check at start makes sure both lists have entries.
    auto& random = Engine::Random::Shared();
    const auto& first = _settings.DefaultPlayerFirstNames;
    const auto& last = _settings.DefaultPlayerLastNames;
    state.SelfName =
        fmt::format("{0}{1}", first[static_cast<std::size_t>(random.Range(0, static_cast<int>(first.size())))],
                    last[static_cast<std::size_t>(random.Range(0, static_cast<int>(last.size())))]);
    state.SelfAvatar = "1";
    state.IsDefaultUserState = true;
    state.LogLoss = -1;
    state.LogLossPattern = -1;
    return state;
}

void PreferencesPlayerRepository::PatchUserState(UserState& state, const ApplicationSettings& settings) {
    if (state.Level < 1) state.Level = 1;
    if (state.League < 0) state.League = settings.InitialLeague;
    for (auto* text : {&state.CustomChain, &state.SelfName, &state.SelfAvatar, &state.FacebookId, &state.FacebookName,
                       &state.FacebookAvatar})
        if (!*text) text->emplace();
    if (!state.DailyBonusUsedBags) state.DailyBonusUsedBags.emplace();
    if (!state.ShowingOffers) state.ShowingOffers.emplace();
}

void PreferencesPlayerRepository::ApplyUserState(Player& player, const std::string& userId, bool isNew,
                                                 UserState& state) const {
    player.Id = userId;
    player.New = isNew;
    player.Stats = state.Stats;
    player.FireBookStats = state.FireBook;
    player.EarthBookStats = state.EarthBook;
    player.AirBookStats = state.AirBook;
    auto slot = [&](const std::optional<Json::Value>& stored) -> BattleMagicBook* {
        const auto school = SchoolOf(stored);
        return school ? player.GetMagicBookByType(*school) : nullptr;
    };
    player.FirstActiveBook = slot(state.FirstActiveBook);
    player.SecondActiveBook = slot(state.SecondActiveBook);
    player.BattleActiveBook = slot(state.BattleActiveBook);
    player.Equipment = state.Equipment.value_or(std::vector<EquipmentInventoryItem>{});
    player.BookItemsCollection = state.BookItemsCollection.value_or(std::vector<BookItem>{});
    player.Cheater = state.Cheater.value_or(false);
    player.Cohort = state.Cohort;
    player.CustomChain = state.CustomChain.value_or("");
    player.Level = state.Level;
    player.League = state.League;
    player.HealthValue = state.HealthValue;
    player.HealthUpdateTime = state.HealthUpdateTime;
    player.PromoHardCurrency = state.PromoHardCurrency;
    player.RealHardCurrency = state.RealHardCurrency;
    player.MoneyBoxHardCurrency = state.MoneyBoxHardCurrency;
    player.InfinityLivesEndTime = state.InfinityLivesEndTime;
    player.InitalInfinityLivesSync = state.InitalInfinityLivesSync;
    player.Moves = state.Moves;
    player.OpenedMovesChests = state.OpenedStarChests;
    player.Boosters = state.Boosters;
    player.DailyBonusLastTime = state.DailyBonusLastTime;
    player.LastLevelShowRateUs = state.LastLevelShowRateUs;
    player.ShowRateUsDialog = state.ShowRateUsDialog;
    player.LastLoginTime = state.LastLoginTime;
    player.LastSaveTime = state.LastSaveTime;
    player.PreviousSaveTime = state.LastSaveTime;
    player.DailyBonusCurrentDay = state.DailyBonusCurrentDay;
    player.DailyBonusCurentPoints = state.DailyBonusCurentPoints;
    if (state.DailyBonusUsedBags)
        player.DailyBonusUsedBags.insert(player.DailyBonusUsedBags.end(), state.DailyBonusUsedBags->begin(),
                                         state.DailyBonusUsedBags->end());
    player.PayerTypeValue = static_cast<PayerType>(state.PayerTypeValue);
    player.PayerTypeUpdateTime = state.PayerTypeUpdateTime;
    player.Offer = state.Offer;
    player.OfferEndTime = state.OfferEndTime;
    if (state.ShowingOffers)
        player.ShowingOffers.insert(player.ShowingOffers.end(), state.ShowingOffers->begin(),
                                    state.ShowingOffers->end());
    player.SelfName = state.SelfName.value_or("");
    player.SelfAvatar = state.SelfAvatar.value_or("");
    player.FacebookId = state.FacebookId.value_or("");
    player.FacebookName = state.FacebookName.value_or("");
    player.FacebookAvatar = state.FacebookAvatar.value_or("");
    player.CompletedLevels = state.CompletedLevels.value_or(std::map<int, int>{});
    player.PlayedPatterns = state.PlayedPatterns.value_or(std::map<int, std::vector<int>>{});
    player.LoseBeforeBuyOffer = state.LoseBeforeBuyOffer;
    player.JokerIntroShown = state.JokerIntroShown;
    player.BombIntroShown = state.BombIntroShown;
    player.PoliceIntroShown = state.PoliceIntroShown;
    player.Onboarded = state.Onboarded;
    player.CompletedTutorials = state.CompletedTutorials.value_or(std::vector<std::string>{});
    player.LogLoss = state.LogLoss;
    player.LogLossPattern = state.LogLossPattern;
    player.LogLossExtraMoves = state.LogLossExtraMoves;
    player.PureUsage = state.PureUsage;
    player.UsageTimer = state.UsageTimer;
    player.CurrentLoginTime = _realTime.Now();
    player.DefaultStateLoaded = state.IsDefaultUserState;
}

void PreferencesPlayerRepository::ApplyCheatUserState(Player& player, bool cheatPanel, const UserState& state) {
    player.CheatPanel = cheatPanel;
    player.Cheater = state.Cheater.value_or(cheatPanel);
}

void PreferencesPlayerRepository::ApplySocialProfile(Player& player) {
    if (!player.DefaultStateLoaded || !player.SocialProfile) return;
    player.SelfName = player.SocialProfile->FirstName;
    if (!player.SocialProfile->Avatar.empty()) player.SelfAvatar = player.SocialProfile->Avatar;
}

Engine::Task<bool> PreferencesPlayerRepository::LoadUserCheatPanelStateAsync(const UserState& state) {
    const auto& name = _online.DeveloperAccessName;
    if (name.empty() || state.SelfName.value_or("") != name) return Engine::Task<bool>::FromResult(false);
    auto done = std::make_shared<Engine::TaskCompletionSource<bool>>();
    auto fetch = _server.LoadUserDataAsync<Json::Value>();
    _routines.StartRoutine([](Engine::Task<std::optional<MobileServices::UserDataFetchResponse<Json::Value>>> pending,
                              std::shared_ptr<Engine::TaskCompletionSource<bool>> granted) -> Engine::Routine {
        try {
            const auto& reply = co_await pending;
            granted->SetResult(reply && reply->Status == MobileServices::ServerResponseStatus::Success && reply->Data &&
                               (reply->Data->Role & 1) != 0);
        } catch (...) {
            granted->SetException(std::current_exception());
        }
    }(std::move(fetch), done));
    return done->GetTask();
}

Engine::Task<void> PreferencesPlayerRepository::LoadPlayerAsync(Player& player) {
    auto done = std::make_shared<Engine::TaskCompletionSource<void>>();
    _routines.StartRoutine(Load(player, done));
    return done->GetTask();
}

Engine::Routine PreferencesPlayerRepository::Load(Player& player,
                                                  std::shared_ptr<Engine::TaskCompletionSource<void>> done) {
    try {
        const auto loaded = co_await LoadUserStateAsync();
        const bool stored = loaded.State.has_value();
        std::optional<UserState> state = loaded.State;
        if (!state) state = LoadOldUserState();
        if (!state) state = GetDefaultUserState();
        PatchUserState(*state, _settings);
        ApplyUserState(player, loaded.UserId, !stored, *state);
        _stage = Stage::Applied;
        const bool cheatPanel = co_await LoadUserCheatPanelStateAsync(*state);
        ApplyCheatUserState(player, cheatPanel, *state);
        ApplySocialProfile(player);
    } catch (...) {
        _stage = Stage::Failed;
        done->SetException(std::current_exception());
        co_return;
    }
    done->SetResult();
}

UserState PreferencesPlayerRepository::MakeUserState(Player& player) const {
    const int now = _realTime.Now();
    UserState state;
    state.Stats = player.Stats;
    state.FireBook = player.FireBookStats;
    state.EarthBook = player.EarthBookStats;
    state.AirBook = player.AirBookStats;
    auto slot = [&](BattleMagicBook* book) -> std::optional<Json::Value> {
        if (book == nullptr) return std::nullopt;
        if (book == &player.FireBookStats) return Json::ToValue(player.FireBookStats);
        if (book == &player.EarthBookStats) return Json::ToValue(player.EarthBookStats);
        if (book == &player.AirBookStats) return Json::ToValue(player.AirBookStats);
        return Json::ToValue(*book);
    };
    state.FirstActiveBook = slot(player.FirstActiveBook);
    state.SecondActiveBook = slot(player.SecondActiveBook);
    state.BattleActiveBook = slot(player.BattleActiveBook);
    state.Equipment = player.Equipment;
    state.BookItemsCollection = player.BookItemsCollection;
    state.Cheater = player.Cheater;
    state.Cohort = player.Cohort;
    state.CustomChain = player.CustomChain;
    state.Level = player.Level;
    state.League = player.League;
    state.HealthValue = player.HealthValue;
    state.HealthUpdateTime = player.HealthUpdateTime;
    state.PromoHardCurrency = player.PromoHardCurrency;
    state.RealHardCurrency = player.RealHardCurrency;
    state.MoneyBoxHardCurrency = player.MoneyBoxHardCurrency;
    state.InfinityLivesEndTime = player.InfinityLivesEndTime;
    state.InitalInfinityLivesSync = player.InitalInfinityLivesSync;
    state.Moves = player.Moves;
    state.OpenedStarChests = player.OpenedMovesChests;
    state.Boosters = player.Boosters;
    state.DailyBonusLastTime = player.DailyBonusLastTime;
    state.LastLevelShowRateUs = player.LastLevelShowRateUs;
    state.ShowRateUsDialog = player.ShowRateUsDialog;
    state.LastLoginTime = player.LastLoginTime;
    state.LastSaveTime = now;
    state.DailyBonusCurrentDay = player.DailyBonusCurrentDay;
    state.DailyBonusCurentPoints = player.DailyBonusCurentPoints;
    state.DailyBonusUsedBags = player.DailyBonusUsedBags;
    state.PayerTypeValue = static_cast<int>(player.PayerTypeValue);
    state.PayerTypeUpdateTime = player.PayerTypeUpdateTime;
    state.Offer = player.Offer;
    state.OfferEndTime = player.OfferEndTime;
    state.ShowingOffers = player.ShowingOffers;
    state.SelfName = player.SelfName;
    state.SelfAvatar = player.SelfAvatar;
    state.FacebookId = player.FacebookId;
    state.FacebookName = player.FacebookName;
    state.FacebookAvatar = player.FacebookAvatar;
    state.Timestamp = now;
    state.CompletedLevels = player.CompletedLevels;
    state.PlayedPatterns = player.PlayedPatterns;
    state.LoseBeforeBuyOffer = player.LoseBeforeBuyOffer;
    state.JokerIntroShown = player.JokerIntroShown;
    state.BombIntroShown = player.BombIntroShown;
    state.PoliceIntroShown = player.PoliceIntroShown;
    state.Onboarded = player.Onboarded;
    state.CompletedTutorials = player.CompletedTutorials;
    state.LogLoss = player.LogLoss;
    state.LogLossPattern = player.LogLossPattern;
    state.LogLossExtraMoves = player.LogLossExtraMoves;
    state.PureUsage = player.PureUsage;
    state.UsageTimer = player.UsageTimer;
    return state;
}

Engine::Task<void> PreferencesPlayerRepository::SavePlayerAsync(Player& player) {
    auto done = std::make_shared<Engine::TaskCompletionSource<void>>();
    if (!SavesAllowed()) {
        done->SetException(std::make_exception_ptr(SaveRefused()));
        return done->GetTask();
    }
    const UserState state = MakeUserState(player);
    player.LastSaveTime = state.LastSaveTime;
    return SaveUserStateAsync(state);
}

Engine::Task<void> PreferencesPlayerRepository::SaveUserStateAsync(const UserState& state) {
    auto done = std::make_shared<Engine::TaskCompletionSource<void>>();
    auto status = _preferences.SetString(StateKey, WriteUserState(state));
    // A save that completed is on disk: a level's result or a purchase is never lost to a kill after it.
    if (status) status = _preferences.Save();
    if (!status) done->SetException(std::make_exception_ptr(std::runtime_error(status.Error())));
    else done->SetResult();
    return done->GetTask();
}

}  // namespace Tidewell
