/*
 * Fills the whole window in one pass from the settings, the price and the saved amount. The amount
 * is compared with the minimum and the capacity, and the resulting stage, too little, enough or
 * full, decides the marks, the button and the info text. Clicks on the two buttons are only raised
 * as events, for a listener to act on.
 */
#include "events/Views/PiggyBank/PiggyBankEventWindow.h"

#include <fmt/format.h>

#include "commerce/Store/PriceFormattingHelper.h"
#include "core/Localization/T.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/Image.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<PiggyBankEventWindow> registration;
}  // namespace

void PiggyBankEventWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    _buyClick = _buyButton->OnClick().AddListener([this] { BuyButtonClicked.Raise(); });
    _helpClick = _helpButton->OnClick().AddListener([this] { HelpButtonClicked.Raise(); });
}

void PiggyBankEventWindow::InitializeByMediator(PiggyBankEvent& gameEvent,
                                                const std::shared_ptr<Purchasing::StoreProduct>& moneyBoxProduct) {
    // A missing product and a product without a price string both end up as an empty optional,
    // which FormatPrice receives as it is.
    const std::optional<std::string> price =
        moneyBoxProduct != nullptr ? moneyBoxProduct->LocalizedPriceString() : std::nullopt;
    UpdateView(gameEvent.Settings(), price, gameEvent.GetHardCurrencyReward());
    if (!gameEvent.ShowSoundId.empty()) {
        if (_audioPlayer) _audioPlayer->Play(gameEvent.ShowSoundId, false, false);
        // Cleared on the event itself, even when there is no audio player, so the next window
        // opened for this event stays silent. This is why the event is taken by non-const
        // reference.
        gameEvent.ShowSoundId.clear();
    }
}

void PiggyBankEventWindow::UpdateView(const PiggyBankEventSettings& settings, const std::optional<std::string>& price,
                                      int hardCurrency) {
    const int minimum = settings.MinHardCurrencyForReward;
    const int capacity = settings.MaxHardCurrencyForReward;
    // Stands when the method returns early below the minimum; otherwise the price replaces it
    // further down.
    _priceLabel->SetText(Localization::T::GetString("Continue"));
    _hardCurrencyLabel->SetText(fmt::format("<sprite name=coin> {0}", hardCurrency));
    // A capacity of 0 (broken settings) shows a full bar rather than dividing by it.
    const float filled = capacity > 0 ? static_cast<float>(hardCurrency) / static_cast<float>(capacity) : 1.0f;
    // The casts keep the fraction: 450 of 600 gives 0.75, where integer division would give 0. An
    // amount above the capacity gives more than 1, as nothing limits it here.
    _slider->SetValue(filled);
    const float minimumShare = capacity > 0 ? static_cast<float>(minimum) / static_cast<float>(capacity) : 0.0f;
    Render::Vector2 marker = _minCurrency->AnchoredPosition();
    // Measured leftwards from the capacity's end: a minimum of 300 and a capacity of 1000 give a
    // share of 0.3 and x = 0.7 * -380 = -266. A minimum equal to the capacity lands on 0. Only x
    // changes; y keeps its layout value.
    marker.x = (1 - minimumShare) * -BarWidth;
    _minCurrency->SetAnchoredPosition(marker);
    _minCurrencyLabel->SetText(std::to_string(minimum));
    _maxCurrencyLabel->SetText(std::to_string(capacity));
    // Mark and number exclude each other: once a threshold is reached, the exact amount included,
    // its mark shows and its number is hidden.
    _minCurrencyConfirmed->SetActive(hardCurrency >= minimum);
    _maxCurrencyConfirmed->SetActive(hardCurrency >= capacity);
    _minCurrencyLabel->GetNode().SetActive(hardCurrency < minimum);
    _maxCurrencyLabel->GetNode().SetActive(hardCurrency < capacity);
    if (hardCurrency < minimum) {
        SetInfoLabel(hardCurrency, settings);
        return;
    }
    _priceLabel->SetText(Purchasing::PriceFormattingHelper::FormatPrice(price));
    _buyButton->SetPressedSprite(_greenPressed.Get());
    // The button may have no image, in which case just the pressed sprite changes.
    if (UI::Image* image = _buyButton->GetImage()) image->SetSprite(_greenNormal.Get());
    SetInfoLabel(hardCurrency, settings);
}

// The tests run in order, so the second one sees only amounts from the minimum up. With 300 and
// 1000, 299 gets the first text, 300 to 999 the second and 1000 the third.
void PiggyBankEventWindow::SetInfoLabel(int hardCurrency, const PiggyBankEventSettings& eventSetting) {
    if (hardCurrency < eventSetting.MinHardCurrencyForReward) {
        _infoLabel->SetText(Localization::T::GetString(
            "Earn coins for each level you beat.\nCollect at least {0} to buy\nthe money box at a great price!",
            eventSetting.MinHardCurrencyForReward));
    } else if (hardCurrency < eventSetting.MaxHardCurrencyForReward) {
        _infoLabel->SetText(
            Localization::T::GetString("The Money Box is almost full!\nYou can buy it now, or keep "
                                       "beating levels\nand earning coins to keep saving up!"));
    } else {
        _infoLabel->SetText(
            Localization::T::GetString("The Money Box is full!\nNow you can buy it\nat the best price!"));
    }
}

}  // namespace Tidewell::Events
