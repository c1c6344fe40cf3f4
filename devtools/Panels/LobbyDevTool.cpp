#include "devtools/Panels/LobbyDevTool.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>
#include <imgui.h>

#include "commerce/Offers/OfferWindow.h"
#include "commerce/Offers/OfferWindowOptions.h"
#include "commerce/Rewards/RewardWindow.h"
#include "commerce/Rewards/RewardWindowOptions.h"
#include "core/Player/PayerType.h"
#include "core/Widgets/TimeSpanExt.h"
#include "core/Windows/AlertWindow.h"
#include "core/Windows/AlertWindowOptions.h"
#include "core/Windows/ConfirmWindow.h"
#include "core/Windows/ConfirmWindowOptions.h"
#include "core/Windows/LostConnectionWindow.h"
#include "events/PiggyBankEvent.h"
#include "events/Views/LuckyCamera/LuckyCameraWindow.h"
#include "lobby/DailyBonus/DailyBonusWindow.h"
#include "lobby/DailyBonus/DailyBonusWindowOptions.h"
#include "lobby/Windows/FacebookFailWindow.h"
#include "lobby/Windows/RateUsWindow.h"
#include "lobby/Windows/WelcomeBackWindow.h"
#include "lobby/Windows/WelcomeBackWindowOptions.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::DevTools {

namespace {
const UI::ComponentRegistration<LobbyDevTool> registration;

constexpr const char* LastGameTimeKey = "last_game_time";

EquipmentInventoryItem Staff(const char* fullName, const char* viewName) {
    EquipmentInventoryItem item;
    item.ItemFullName = fullName;
    item.ItemViewName = viewName;
    item.Type = InventoryItemType::Staff;
    item.Rare = ItemRare::legendary;
    return item;
}
}  // namespace

void LobbyDevTool::LoadDefaultValues() {
    DevTool::LoadDefaultValues();
    _welcomeBackBonusTime = GetWelcomeBackBonusTime();
    _lastGameTime = _preferences->GetInt(LastGameTimeKey, _realTime->Now());
    _playerPayerTypeIndex = static_cast<int>(Player->PayerType());
    _playerOffer = Player->Offer;
    _playerOfferTime = Player->OfferTime();
    _playerOfferTimeout = Player->OfferTimeout();
    _dailyBonusCurrentDay = Player->DailyBonusCurrentDay + 1;
    _dailyBonusPoints = Player->DailyBonusCurentPoints;
    // With every bag used there is no current bag: the field shows 0 and "Apply" then empties the used list.
    const DailyBonus* bag = Player->GetDailyBonuses();
    _dailyBonusCurrentBag = bag != nullptr ? bag->Id : 0;
}

std::int64_t LobbyDevTool::GetWelcomeBackBonusTime() {
    _lastGameTime = _preferences->GetInt(LastGameTimeKey, _realTime->Now());
    return static_cast<std::int64_t>(Settings->WelcomeBackBonusTimeout) + _lastGameTime - _realTime->Now();
}

void LobbyDevTool::SetWelcomeBackBonusTime() {
    const int t =
        _realTime->Now() + static_cast<std::int32_t>(_welcomeBackBonusTime) - Settings->WelcomeBackBonusTimeout;
    _lastGameTime = t;
    _preferences->SetInt(LastGameTimeKey, t);
}

void LobbyDevTool::ResetBooks() {
    Player->Stats = Settings->Stats;
    Player->FireBookStats = Settings->FireBook;
    Player->EarthBookStats = Settings->EarthBook;
    Player->AirBookStats = Settings->AirBook;
}

void LobbyDevTool::SetPlayerPayerType(int index) {
    if (index < 0 || index > static_cast<int>(PayerType::Payer)) return;
    Player->PayerTypeValue = static_cast<PayerType>(index);
    Player->PayerTypeUpdateTime = _realTime->Now();
    _savePlayerProfileSignal->Fire();
}

void LobbyDevTool::SetDailyBonusPoints(int points) {
    if (points < 0) return;
    Player->DailyBonusCurentPoints = points;
    _savePlayerProfileSignal->Fire();
}

void LobbyDevTool::SetPlayerOffer(int value) {
    const Offers::Offer* offer = _offersManager->GetOfferById(value);
    if (offer == nullptr || value == Player->Offer) return;
    Player->Offer = offer->Id;
    Player->SetOfferTime(offer->Duration);
    _offersManager->SetNew(true);
    auto& showing = Player->ShowingOffers;
    if (std::find(showing.begin(), showing.end(), offer->Id) == showing.end()) showing.push_back(offer->Id);
    _savePlayerProfileSignal->Fire();
    _offerUpdateSignal->Fire();
}

void LobbyDevTool::SetPlayerOfferTime(int value) {
    Player->SetOfferTime(value);
    _savePlayerProfileSignal->Fire();
}

void LobbyDevTool::SetPlayerOfferTimeout(int value) {
    Player->SetOfferTimeout(value);
    _savePlayerProfileSignal->Fire();
}

void LobbyDevTool::SetPlayerInventory() {
    EquipmentInventoryItem health = Staff("HealthStaff", "Health Staff");
    health.Health = 100;
    health.Armor = 3;
    EquipmentInventoryItem damage = Staff("AttackDamageStaff", "Damage Staff");
    damage.AttackDamage = 100;
    damage.CritChance = 20;
    damage.CritMultipler = 0.5F;
    EquipmentInventoryItem speed = Staff("AttackSpeedStaff", "Speed Staff");
    speed.AttackSpeed = 3;
    speed.AttackRange = 0.5F;
    Player->Equipment = {health, damage, speed};
    _savePlayerProfileSignal->Fire();
}

std::string LobbyDevTool::GetShowingOffers() const {
    std::string text;
    for (int id : Player->ShowingOffers) text += std::to_string(id) + " ";
    return text;
}

void LobbyDevTool::LoadLobbySceneWithStars() {
    LobbySceneOptions options;
    options.Win = true;
    options.WithMoves = 3;
    LoadLobbyScene(&options);
}

void LobbyDevTool::LoadLobbySceneWithPuzzleElements() {
    LobbySceneOptions options;
    options.Win = true;
    options.WithPuzzleElements = 3;
    LoadLobbyScene(&options);
}

std::string LobbyDevTool::GetStringDailyBonusUsesBags() const {
    std::string text;
    for (int id : Player->DailyBonusUsedBags) text += std::to_string(id) + ", ";
    if (text.size() >= 3) text.resize(text.size() - 2);
    return text;
}

void LobbyDevTool::SetDailyBonusBag() {
    auto& used = Player->DailyBonusUsedBags;
    std::erase_if(used, [this](int id) { return id >= _dailyBonusCurrentBag; });
    _savePlayerProfileSignal->Fire();
}

int LobbyDevTool::RateUsCountdown() const {
    const int level = Player->Level, min = Settings->RateUsMinLevel, frequency = Settings->RateUsShowFrequency;
    if (Player->LastLevelShowRateUs == level) return frequency;
    if (level <= min) return min - level;
    return frequency > 0 ? frequency - (level - min) % frequency : 0;
}

const std::vector<const char*>& LobbyDevTool::WindowButtons() {
    static const std::vector<const char*> buttons{"Оффер-распродажа",
                                                  "Бонус за возвращение",
                                                  "Окно RateUs",
                                                  "Окно RewardWindow",
                                                  "Тест-окно Alert",
                                                  "Тест-окно Сonfirm",
                                                  "Окно ежедневный бонус",
                                                  "Окно LuckyCamera",
                                                  "Окно разблокировки Радуги",
                                                  "Окно разблокировки Тягача",
                                                  "Окно разблокировки Полиции",
                                                  "Окно потери связи",
                                                  "Окно неудачного соединения с Facebook"};
    return buttons;
}

bool LobbyDevTool::OpenWindow(int row) {
    auto push = [this](WindowTypeKey type, std::shared_ptr<WindowOptions> options) {
        _pushWindowSignal->Fire(type, std::move(options));
    };
    switch (row) {
        case 0: {
            auto options = std::make_shared<Offers::OfferWindowOptions>();
            options->OfferId = Player->Offer < 1 ? 1 : Player->Offer;
            push(WindowType<Offers::OfferWindow>(), options);
            break;
        }
        case 1: {
            auto options = std::make_shared<Meta::WelcomeBackWindowOptions>();
            options->InfinityLiveTime = 1800;
            push(WindowType<Meta::WelcomeBackWindow>(), options);
            break;
        }
        case 2:
            push(WindowType<Meta::RateUsWindow>(), WindowOptions::Empty());
            break;
        case 3: {
            auto options = std::make_shared<Purchasing::RewardWindowOptions>();
            options->BoostersTypes = {Game::BoosterType::Bomb, Game::BoosterType::Joker};
            options->InfinityLives = 3600;
            options->HardCurrency = 20;
            options->Message = "You win! You have 9999 points!";
            options->WithBonusesAnimation = true;
            options->GiftSkin = "red";
            push(WindowType<Purchasing::RewardWindow>(), options);
            break;
        }
        case 4: {
            auto options = std::make_shared<AlertWindowOptions>();
            options->Message = "Test alert message!";
            push(WindowType<AlertWindow>(), options);
            break;
        }
        case 5: {
            auto options = std::make_shared<ConfirmWindowOptions>();
            options->Message = "Test confirm message!";
            options->DeclineButtonMessage = "No";
            options->SubmitButtonMessage = "Yes";
            push(WindowType<ConfirmWindow>(), options);
            break;
        }
        case 6: {
            auto options = std::make_shared<Meta::DailyBonusWindowOptions>();
            if (const DailyBonus* bag = Player->GetDailyBonuses()) options->DailyBonuses = *bag;
            options->CurrentDay = _dailyBonusCurrentDay - 1;
            push(WindowType<Meta::DailyBonusWindow>(), options);
            break;
        }
        case 7:
            push(WindowType<Events::LuckyCameraWindow>(), WindowOptions::Empty());
            break;
        // The booster-introduction window (Joker, Bomb, Police, 5 each) is not built yet.
        case 8:
        case 9:
        case 10:
            return false;
        case 11:
            push(WindowType<LostConnectionWindow>(), std::make_shared<WindowOptions>());
            break;
        case 12:
            push(WindowType<Meta::FacebookFailWindow>(), std::make_shared<WindowOptions>());
            break;
        default:
            return false;
    }
    return true;
}

void LobbyDevTool::RenderLobbyPrefs() {
    Block("Перезагрузить сцену");
    if (ImGui::Button("Обычный релоад")) {
        LoadLobbyScene(nullptr);
        ToggleActive();
    }
    SameLineIfFits("Релоад со звездами");
    if (ImGui::Button("Релоад со звездами")) {
        LoadLobbySceneWithStars();
        ToggleActive();
    }
    SameLineIfFits("Релоад с элементами");
    if (ImGui::Button("Релоад с элементами")) {
        LoadLobbySceneWithPuzzleElements();
        ToggleActive();
    }
    Block("Выдать оружие");
    if (ImGui::Button("Тестовые посохи")) {
        SetPlayerInventory();
        ToggleActive();
    }
    Block("Сбросить книги магии");
    if (ImGui::Button("Сбрость")) {
        ResetBooks();
        ToggleActive();
    }
    Block("Экран загрузки");
    const char* screens[] = {"Случайный", "Джокер 1", "Джокер 2", "Бомба 1", "Бомба 2", "Полиция"};
    for (int i = 0; i < 6; ++i) {
        if (i % 2 == 1) ImGui::SameLine(Width(0.5F));
        if (ImGui::RadioButton(screens[i], _activeTransitionScreen == i) && _activeTransitionScreen != i) {
            _activeTransitionScreen = i;
            _metaGame->TransitionVariant = i;
        }
    }
    Block("Платеж-ть игрока");
    const char* payers[] = {"NonPayer", "AvgPayer", "Payer"};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) ImGui::SameLine();
        if (ImGui::RadioButton(payers[i], _playerPayerTypeIndex == i) && _playerPayerTypeIndex != i) {
            _playerPayerTypeIndex = i;
            SetPlayerPayerType(i);
        }
    }
    Block("Установить оффер");
    IntField("##offer", _playerOffer);
    ApplyButtons("offer", [this] { SetPlayerOffer(_playerOffer); });
    Block("До конца оффера (Сек)");
    IntField("##offertime", _playerOfferTime);
    ApplyButtons("offertime", [this] { SetPlayerOfferTime(_playerOfferTime); });
    Block("С окончания оффера (Сек)");
    IntField("##offertimeout", _playerOfferTimeout);
    ApplyButtons("offertimeout", [this] { SetPlayerOfferTimeout(_playerOfferTimeout); });
    Block("Показанные офферы");
    ImGui::TextUnformatted(GetShowingOffers().c_str());
    Block("Показывать окно RateUs");
    bool rateUs = Player->ShowRateUsDialog;
    if (YesNo("rateus", rateUs)) {
        Player->ShowRateUsDialog = rateUs;
        _savePlayerProfileSignal->Fire();
    }
    ImGui::TextUnformatted(fmt::format("Уровней до следующего RateUs: {0}", RateUsCountdown()).c_str());
    ImGui::Spacing();
    ImGui::TextUnformatted("Поражений до автоподнятия копилки");
    auto* piggy = _eventsManager->GetEvent<Events::PiggyBankEvent>();
    ImGui::TextUnformatted(piggy != nullptr ? std::to_string(piggy->GetLooseCountForPushWindow()).c_str() : "0");
    Block("Время до следующего WelcomeBack");
    Int64Field("##welcome", _welcomeBackBonusTime);
    ApplyButtons("welcome", [this] { SetWelcomeBackBonusTime(); });
    Block("Время до автоподнятия WelcomeBack");
    ImGui::TextUnformatted(TimeSpanExt::FormatTime(std::chrono::seconds(GetWelcomeBackBonusTime())).c_str());
    Block("Текущий мешок DailyBonus");
    IntField("##bag", _dailyBonusCurrentBag);
    if (ImGui::Button("Apply##bag")) SetDailyBonusBag();
    ImGui::TextUnformatted("Время до автоподнятия:");
    ImGui::TextUnformatted(
        TimeSpanExt::FormatTime(std::chrono::seconds(Player->GetTimeBeforeNextDailyBonus())).c_str());
    ImGui::TextUnformatted(("Использованные мешки: " + GetStringDailyBonusUsesBags()).c_str());
    Block("Очки Daily Bonus");
    IntField("##points", _dailyBonusPoints);
    ApplyButtons("points", [this] { SetDailyBonusPoints(_dailyBonusPoints); });
}

void LobbyDevTool::RenderWindowsPrefs() {
    DevTool::RenderWindowsPrefs();
    const auto& buttons = WindowButtons();
    for (int row = 0; row < static_cast<int>(buttons.size()); ++row) {
        if (row == 6) {
            ImGui::TextUnformatted("Номер дня =");
            ImGui::SameLine();
            IntField("##day", _dailyBonusCurrentDay);
        }
        const bool built = row < 8 || row > 10;
        if (!built) ImGui::BeginDisabled();
        if (ImGui::Button(buttons[static_cast<std::size_t>(row)], ImVec2(-1, 0)) && OpenWindow(row)) ToggleActive();
        if (!built) ImGui::EndDisabled();
    }
}

}  // namespace Tidewell::DevTools
