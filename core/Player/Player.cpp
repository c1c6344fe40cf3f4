/*
 * Works out lives, offers, payer type, currency, active books and bonuses from stored members,
 * settings and the clock. Time-based state is derived when it is read, and two of the reads also
 * write: Health() when the clock went back, PayerType() when the decay is due. TakeLife, BuyLives
 * and SetInfinityLivesTime change the lives through SetHealth(), so its rule of ignoring changes
 * during unlimited lives holds for them too. Time differences and currency sums are taken in 64
 * bits and stopped at the int range.
 */
#include "core/Player/Player.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/Settings/ApplicationSettings.h"
#include "core/Time/IRealTime.h"
#include "platform/json/Json.h"

namespace Tidewell {
namespace {
// The smallest positive float, so a magnitude below it can only be exactly zero.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

// A sum or difference of two ints, stopped at the type's range.
int Saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Seconds from `from` to `to`; stored times come from outside and may lie anywhere in the int range.
int Between(int from, int to) { return Saturated(static_cast<std::int64_t>(to) - from); }

}  // namespace

Player::Player(const ApplicationSettings& settings, IRealTime& realTime) : _settings(settings), _realTime(realTime) {}

int Player::Now() const { return _realTime.Now(); }

float Player::MaxHealth() const { return _settings.MaxHealth; }

int Player::HardCurrency() const { return Saturated(static_cast<std::int64_t>(PromoHardCurrency) + RealHardCurrency); }

void Player::AccrueHardCurrency(int amount) {
    PromoHardCurrency = Saturated(static_cast<std::int64_t>(PromoHardCurrency) + amount);
}

bool Player::TakeHardCurrency(int amount) {
    const std::int64_t promo = PromoHardCurrency;
    const std::int64_t total = promo + RealHardCurrency;
    if (total < amount) return false;
    // With 30 promo, 50 real and a price of 45, promo falls to -15, so it is set to 0 and real
    // becomes 80 - 45 = 35.
    PromoHardCurrency = Saturated(promo - amount);
    if (PromoHardCurrency < 0) {
        PromoHardCurrency = 0;
        RealHardCurrency = Saturated(total - amount);
    }
    return true;
}

void Player::Lives::Read(Json::Reader& reader, float& value) {
    double number = 0;
    // On a failed read the member keeps the value it had.
    if (!reader.ReadDouble(number)) return;
    const double most = std::numeric_limits<float>::max();
    // Clamped while still a double, because converting a number outside the float range is
    // undefined.
    value = static_cast<float>(std::clamp(number, -most, most));
}

// HealthValue is the count at HealthUpdateTime and is not rewritten here. With 2 lives stored, a
// timeout of 1800 and 900 seconds gone, the result is 2.5.
float Player::Health() {
    const int now = Now();
    int elapsed = Between(HealthUpdateTime, now);
    // A negative elapsed time would take lives away, and the player would wait until the clock
    // caught up with the old time.
    if (elapsed < 0) {
        HealthUpdateTime = now;
        elapsed = 0;
    }
    const float regained = static_cast<float>(elapsed) / static_cast<float>(_settings.HealthRepairTimeout);
    return std::max(0.0f, std::min(HealthValue + regained, MaxHealth()));
}

void Player::SetHealth(float value) {
    if (InfinityLivesTime() > 0) return;
    HealthValue = value;
    // The value and its time belong together: with the old time kept, the lives regained since
    // then would be counted twice.
    HealthUpdateTime = Now();
}

void Player::ResetHealthUpdateTime() { HealthUpdateTime = Now(); }

// Seconds until the next whole life: at 2.25 lives and a timeout of 1800 it is 0.75 * 1800 = 1350.
// A whole number of lives gives 0.
int Player::GetHealthRepairTimeout() {
    const float fraction = std::fmod(Health(), 1.0f);
    if (std::fabs(fraction) < Epsilon) return 0;
    return static_cast<int>((1.0f - fraction) * static_cast<float>(_settings.HealthRepairTimeout));
}

int Player::GetHealthFullRepairTime() {
    const float missing = std::max(0.0f, MaxHealth() - Health());
    if (missing < Epsilon) return 0;
    // At 3.5 of 5 lives and a timeout of 1800, 1.5 * 1800 = 2700 seconds.
    return static_cast<int>(missing * static_cast<float>(_settings.HealthRepairTimeout));
}

bool Player::TakeLife(bool force) {
    if (InfinityLivesTime() >= 1 && !force) return true;
    const float health = Health();
    if (health >= 1) {
        // Taking the life from the current reading keeps the part already regained: 2.5 becomes
        // 1.5.
        SetHealth(health - 1);
        return true;
    }
    return false;
}

void Player::BuyLives(float fraction) {
    // This may store more than the maximum, and the next line writes the capped reading back. With
    // a maximum of 5, 4 lives and a fraction of 0.5, 6.5 is stored first, then 5.
    SetHealth(Health() + MaxHealth() * fraction);
    SetHealth(std::min(MaxHealth(), Health()));
}

int Player::InfinityLivesTime() const { return std::max(0, Between(Now(), InfinityLivesEndTime)); }

void Player::SetInfinityLivesTime(int seconds) {
    // Must come before the end time is set, since SetHealth does nothing once unlimited lives run.
    SetHealth(MaxHealth());
    InfinityLivesEndTime = Saturated(static_cast<std::int64_t>(Now()) + seconds);
}

Tidewell::PayerType Player::PayerType() {
    if (PayerTypeValue == PayerType::Payer && Between(PayerTypeUpdateTime, Now()) >= _settings.PayerToAvgPayerTime) {
        PayerTypeValue = PayerType::AvgPayer;
        // Moves on by one period rather than to now, so it marks when the decay fell due, however
        // late it is read: changed at 1000 with a period of 500 and read at 1800, it becomes 1500.
        PayerTypeUpdateTime = Saturated(static_cast<std::int64_t>(PayerTypeUpdateTime) + _settings.PayerToAvgPayerTime);
    }
    return PayerTypeValue;
}

// A second AvgPayer in a row promotes to Payer, and a lower value never demotes. The time is
// renewed in each case, so AvgPayer set on a Payer keeps the type and restarts its period.
void Player::SetPayerType(Tidewell::PayerType value) {
    if (value == PayerType::AvgPayer && PayerTypeValue == PayerType::AvgPayer) PayerTypeValue = PayerType::Payer;
    else if (value >= PayerTypeValue) PayerTypeValue = value;
    PayerTypeUpdateTime = Now();
}

// OfferEndTime serves both readings: ahead of now it gives the time left, behind now the time
// since the offer ended. So at most one of OfferTime and OfferTimeout is above zero, and setting
// either replaces the other.
int Player::OfferTime() const { return std::max(0, Between(Now(), OfferEndTime)); }
void Player::SetOfferTime(int seconds) { OfferEndTime = Saturated(static_cast<std::int64_t>(Now()) + seconds); }
int Player::OfferTimeout() const { return std::max(0, Between(OfferEndTime, Now())); }
void Player::SetOfferTimeout(int seconds) { OfferEndTime = Saturated(static_cast<std::int64_t>(Now()) - seconds); }

std::string Player::Chain() const { return CustomChain.empty() ? _settings.DefaultLevelsChain : CustomChain; }

std::string Player::Name() const {
    if (!SelfName.empty()) return SelfName;
    if (SocialProfile && !SocialProfile->FirstName.empty()) return SocialProfile->FirstName;
    return FacebookName;
}

std::string Player::Avatar() const {
    if (!SelfAvatar.empty()) return SelfAvatar;
    if (SocialProfile && !SocialProfile->Avatar.empty()) return SocialProfile->Avatar;
    return FacebookAvatar;
}

int Player::GetBoostersAmount(Game::BoosterType type) const {
    const auto found = Boosters.find(type);
    return found == Boosters.end() ? 0 : found->second;
}

bool Player::TakeBoosters(Game::BoosterType type, int amount) {
    const auto found = Boosters.find(type);
    // A booster without an entry is refused even for an amount of 0.
    if (found == Boosters.end() || found->second < amount) return false;
    found->second -= amount;
    return true;
}

void Player::AccrueBoosters(Game::BoosterType type, int amount) { Boosters[type] = GetBoostersAmount(type) + amount; }

int Player::GetBoosterAccessLevel(Game::BoosterType type) const {
    for (const auto& entry : _settings.BoosterAccessLevels)
        if (entry.BoosterType() == type) return entry.Level;
    return 0;
}

// Gives the player's own book, not a copy. Phisycal and numbers outside the enumeration give null,
// which BookSlot::Load relies on for stored values.
BattleMagicBook* Player::GetMagicBookByType(MagicSchool school) {
    switch (school) {
        case MagicSchool::Fire:
            return &FireBookStats;
        case MagicSchool::Earth:
            return &EarthBookStats;
        case MagicSchool::Air:
            return &AirBookStats;
        default:
            return nullptr;
    }
}

Player::BookSlot::Stored Player::BookSlot::Save() const {
    // Written as the book's own kind, with every member of its school.
    if (slot == nullptr) return std::nullopt;
    // Fields is a template and so cannot be virtual; comparing addresses finds the concrete type
    // whose members must be written.
    if (slot == &player.FireBookStats) return Json::ToValue(player.FireBookStats);
    if (slot == &player.EarthBookStats) return Json::ToValue(player.EarthBookStats);
    if (slot == &player.AirBookStats) return Json::ToValue(player.AirBookStats);
    return Json::ToValue(*slot);
}

// Points the slot at the player's own book of that school and drops the other stored values: a
// Type of 2 selects EarthBookStats. Null, a non-object or a Type that is no integer empties the
// slot.
void Player::BookSlot::Load(Stored book) {
    const Json::Value* type = book && book->IsObject() ? book->Find("Type") : nullptr;
    slot =
        type != nullptr && type->IsInt() ? player.GetMagicBookByType(static_cast<MagicSchool>(type->AsInt())) : nullptr;
}

void Player::AddEquipment(Tidewell::PlayerStats& stats) const {
    for (const auto& item : Equipment) {
        if (!item.IsEquipped) continue;
        stats.AttackSpeed.Value += item.AttackSpeed;
        stats.Armor.Value += item.Armor;
        stats.AttackDamage.Value += item.AttackDamage;
        stats.AttackRange.Value += item.AttackRange;
        stats.CritChance.Value += item.CritChance;
        stats.CritMultipler.Value += item.CritMultipler;
        stats.DodgeChance.Value += item.DodgeChance;
        stats.Health.Value += item.Health;
        stats.HpRegen.Value += item.HpRegen;
    }
}

Tidewell::PlayerStats Player::GetSummaryPlayerStats() const {
    // Added to a copy, because adding to Stats itself would pile the equipment up with each call.
    Tidewell::PlayerStats stats(Stats);
    AddEquipment(stats);
    return stats;
}

Tidewell::PlayerStats Player::GetEquipPlayerStats() const {
    Tidewell::PlayerStats stats;
    AddEquipment(stats);
    return stats;
}

bool Player::DailyBonusExist() const {
    // With DailyBonusLastTime still at 0 the elapsed time is the whole Unix time, so a first bonus
    // waits only for the level.
    return Level >= _settings.DailyBonusLevelMin && Between(DailyBonusLastTime, Now()) > _settings.DailyBonusTimeout;
}

int Player::GetTimeBeforeNextDailyBonus() const {
    // Also 0 below the minimum level, so ask DailyBonusExist whether a bonus can be taken.
    if (Level < _settings.DailyBonusLevelMin) return 0;
    return std::max(
        0, Between(Now(), Saturated(static_cast<std::int64_t>(DailyBonusLastTime) + _settings.DailyBonusTimeout)));
}

const DailyBonus* Player::GetDailyBonuses() const {
    for (const auto& bag : _settings.DailyBonuses)
        if (std::find(DailyBonusUsedBags.begin(), DailyBonusUsedBags.end(), bag.Id) == DailyBonusUsedBags.end())
            return &bag;
    return nullptr;
}

// The seventh take closes the bag, after which GetDailyBonuses gives another one; read the current
// reward before calling this.
void Player::TakeDailyBonus() {
    DailyBonusLastTime = Now();
    DailyBonusCurrentDay += 1;
    if (DailyBonusCurrentDay < 7) return;
    UseUpCurrentBag();
}

void Player::UseUpCurrentBag() {
    DailyBonusCurrentDay = 0;
    // The current bag is the first unused one, so adding its id moves on to the next. With three
    // bags and two used, the third fills the list, which is then cleared.
    if (const auto* bag = GetDailyBonuses()) DailyBonusUsedBags.push_back(bag->Id);
    if (DailyBonusUsedBags.size() >= _settings.DailyBonuses.size()) ResetDailyBonus();
}

void Player::ResetDailyBonus() {
    DailyBonusCurrentDay = 0;
    DailyBonusUsedBags.clear();
}

void Player::TryBreakDailyBonus() {
    // Zero or less means no bonus was taken, so there is no streak to break. The doubling is done
    // in 64 bits to keep a long timeout from overflowing.
    if (DailyBonusLastTime <= 0 ||
        Between(DailyBonusLastTime, Now()) <= 2 * static_cast<std::int64_t>(_settings.DailyBonusTimeout))
        return;
    UseUpCurrentBag();
}

bool Player::WelcomeBackBonusExists() const {
    // Measures the absence between two runs. LastSaveTime would not do, as each save in this run
    // sets it to now.
    return Level >= _settings.WelcomeBackBonusLevelMin &&
           Between(PreviousSaveTime, CurrentLoginTime) > _settings.WelcomeBackBonusTimeout && !WelcomeBackBonusReceived;
}

bool Player::RateUsDialogExist() const {
    const int frequency = _settings.RateUsShowFrequency;
    // With a minimum level of 10 and a frequency of 5 it is due at 10, 15, 20 and so on. The
    // frequency test must stay ahead of the remainder, which cannot divide by zero.
    return Level >= _settings.RateUsMinLevel && frequency > 0 && (Level - _settings.RateUsMinLevel) % frequency == 0 &&
           Level != LastLevelShowRateUs && ShowRateUsDialog;
}

int Player::GetCurrentMovesChestProgress() const { return Moves % _settings.MovesPerChest; }

// At 25 moves and 10 per chest, two chests are earned and the progress is 5; with one opened, a
// reward waits.
bool Player::MovesChestRewardExists() const { return OpenedMovesChests < Moves / _settings.MovesPerChest; }

// With three rewards, chest 1 gives index 0, chest 4 gives 0 again and chest 0 gives 2. The
// reference leads into the settings.
const Tidewell::MovesChestReward& Player::GetMovesChestReward(int chestNumber) const {
    const auto& rewards = _settings.MovesChestReward;
    const int n = static_cast<int>(rewards.size());
    // A chest number below 1 would give a negative remainder; the cycle wraps it to a valid entry.
    const int index = ((chestNumber - 1) % n + n) % n;
    return rewards[static_cast<std::size_t>(index)];
}

}  // namespace Tidewell
