/*
 * Draws a points bar with a marker and a prize tooltip for each threshold, and moves the bar on
 * one point at a time. Initialize stores the thresholds and their maximum; Fill turns points into
 * a share of that maximum for the slider and the marker anchors alike, so the two line up.
 * Initialize must run before ProgressBarAddPoint, which raises the stored points and compares each
 * threshold with the arrow state left by the previous call. Lists of unequal length are logged,
 * and the loops stay within the shorter ones.
 */
#include "lobby/DailyBonus/DailyBonusAdditionalView.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "commerce/Fly/FlyAlpha.h"
#include "lobby/DailyBonus/BoosterGroups.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/tween/Ease.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<DailyBonusAdditionalView> registration;

// Inner margins of a prize grid: wide ones centre up to two prizes, narrow ones fit three.
constexpr int WideMargin = 25;
constexpr int NarrowLeftMargin = 15;
constexpr int NarrowRightMargin = 5;
}  // namespace

// Takes the shortest of five lists, so an index below the result is valid in each of them: 4
// points but 3 gifts give 3. Until Initialize has stored the points it is 0.
std::size_t DailyBonusAdditionalView::Thresholds() const {
    return std::min({_points.size(), _pointsText.size(), _arrowIcons.size(), _gifts.size(), _giftsOpened.size()});
}

float DailyBonusAdditionalView::Fill(int points) const {
    if (_max <= 0) return 0;
    return std::clamp(1.0f - static_cast<float>(_max - points) / static_cast<float>(_max), 0.0f, 1.0f);
}

void DailyBonusAdditionalView::Initialize(const std::vector<DailyBonus::Reward>& rewards,
                                          const std::vector<int>& points, int currentPoints) {
    _points = points;
    _currentPoints = currentPoints;
    // The maximum is searched for, so the bar's scale does not depend on the thresholds being
    // sorted.
    _max = points.empty() ? 0 : *std::max_element(points.begin(), points.end());

    const std::size_t containers = std::min(_tooltipContainers.size(), _gridLayoutGroups.size());
    if (rewards.size() != containers || points.size() != Thresholds() || points.size() != containers)
        Engine::Log::Error("The daily-bonus points bar has {0} places for {1} thresholds and {2} rewards",
                           std::min(containers, Thresholds()), points.size(), rewards.size());
    for (std::size_t k = 0; k < std::min(containers, rewards.size()); ++k)
        RenderPrizes(rewards[k], *_tooltipContainers[k], *_gridLayoutGroups[k]);

    for (std::size_t j = 0; j < _pointsText.size(); ++j)
        if (j < _points.size()) _pointsText[j]->SetText(std::to_string(_points[j]));
    for (std::size_t j = 0; j < Thresholds(); ++j) {
        PlaceMarker(j);
        const bool reached = _currentPoints >= _points[j];
        ShowReached(j, reached);
        _gifts[j]->SetActive(!reached);
        _giftsOpened[j]->SetActive(reached);
    }
    _slider->SetValue(Fill(_currentPoints));
    // The templates are hidden only after the prizes are rendered; CopyOf switches each copy on
    // itself, so a hidden template still gives visible copies.
    _boosterRewardView->GetNode().SetActive(false);
    _hardCurRewardView->GetNode().SetActive(false);
    _infinityLivesRewardView->GetNode().SetActive(false);
}

// A threshold's gift, number and arrow stand together where the bar reaches that threshold.
void DailyBonusAdditionalView::PlaceMarker(std::size_t j) {
    // Both x anchors get the same value, so the marker is pinned to one point of the bar, while
    // the y anchors stay as laid out. A threshold of 5 with _max 20 lands at x 0.25.
    Engine::Node* marker = _gifts[j]->Parent();
    auto* rect = marker != nullptr ? marker->GetComponent<UI::RectTransform>() : nullptr;
    if (rect == nullptr) return;
    const float x = Fill(_points[j]);
    rect->SetAnchors({x, rect->AnchorMin().y}, {x, rect->AnchorMax().y});
}

void DailyBonusAdditionalView::ShowReached(std::size_t j, bool reached) {
    _pointsText[j]->GetNode().SetActive(!reached);
    _arrowIcons[j]->GetNode().SetActive(reached);
}

// Clones a template under the container and returns the clone's view, or null without a loader or
// a T on the clone's root. The caller then leaves that prize out of its count.
template <class T>
T* DailyBonusAdditionalView::CopyOf(UI::LayoutMember<T>& source, Engine::Node& container) {
    if (!_layouts) {
        Engine::Log::Error("The daily-bonus points bar has no layout loader to show its prizes");
        return nullptr;
    }
    UI::LayoutResult copy = _layouts->Copy(source->GetNode(), &container);
    T* view = copy.RootComponent<T>();  // null: logged by the loader
    if (view != nullptr) view->GetNode().SetActive(true);
    return view;
}

void DailyBonusAdditionalView::RenderPrizes(const DailyBonus::Reward& reward, Engine::Node& container,
                                            UI::GridLayoutGroup& grid) {
    int shown = 0;
    if (reward.HardCurrency >= 1)
        if (auto* view = CopyOf(_hardCurRewardView, container)) {
            view->Initialize(reward.HardCurrency);
            ++shown;
        }
    for (const auto& [type, count] : GroupBoosters(reward.BoostersTypes()))
        if (auto* view = CopyOf(_boosterRewardView, container)) {
            view->Initialize(type, count);
            ++shown;
        }
    if (reward.InfinityLives > 0)
        if (auto* view = CopyOf(_infinityLivesRewardView, container)) {
            view->Initialize(reward.InfinityLives);
            ++shown;
        }
    // Columns follow the views really made. Coins with {Bomb, Bomb, Joker} make 3 views, so 3
    // columns and narrow margins; lives on top make 4 views, still in 3 columns. Coins alone give
    // 1 column and wide margins.
    const int columns = std::min(MaxColumns, shown);
    grid.SetConstraint(UI::GridConstraint::FixedColumnCount);
    grid.SetConstraintCount(columns);
    UI::Padding padding = grid.GetPadding();
    padding.left = columns < MaxColumns ? WideMargin : NarrowLeftMargin;
    padding.right = columns < MaxColumns ? WideMargin : NarrowRightMargin;
    grid.SetPadding(padding);
}

// The point is counted before the comparison, so with thresholds 5 and 10 the step from 4 to 5
// changes only the first marker. The markers start to change at once, while onComplete waits for
// the slider's tween.
void DailyBonusAdditionalView::ProgressBarAddPoint(std::function<void()> onComplete) {
    _currentPoints += 1;
    for (std::size_t j = 0; j < Thresholds(); ++j) {
        const bool reached = _currentPoints >= _points[j];
        UI::Image& arrow = *_arrowIcons[j];
        // The arrow's active state remembers whether this threshold was already shown as reached;
        // without the skip, earlier markers would fade again with every point.
        if (reached == arrow.GetNode().ActiveSelf()) continue;
        UI::Label& label = *_pointsText[j];
        arrow.GetNode().SetActive(reached);
        if (reached) {
            // The number fades out before it goes.
            Purchasing::FlyAlpha::Set(arrow, 0);
            Purchasing::FlyAlpha::Fade(arrow, 1, AddPointSeconds).SetEase(Tween::Ease::InOutSine);
            Purchasing::FlyAlpha::Set(label, 1);
            // The callback runs after the fade, so it holds a reference it can test rather than
            // the label itself.
            Engine::Ref<Engine::Node> number(label.GetNode());
            Purchasing::FlyAlpha::Fade(label, 0, AddPointSeconds).SetEase(Tween::Ease::InOutSine).OnComplete([number] {
                if (number) number->SetActive(false);
            });
        } else {
            label.GetNode().SetActive(true);
            Purchasing::FlyAlpha::Set(label, 1);
        }
    }
    // A tween left from the previous point is ended first, or two would write the slider's value
    // at once. The new one starts from the slider's present value, so the bar does not jump.
    _fill.Kill();
    Engine::Ref<UI::Slider> slider(*_slider);
    _fill = Tween::To([slider] { return slider ? slider->Value() : 0.0f; },
                      [slider](float value) {
                          if (slider) slider->SetValue(value);
                      },
                      Fill(_currentPoints), AddPointSeconds)
                .SetEase(Tween::Ease::InOutSine)
                .SetTarget(*_slider)
                .OnComplete([onComplete = std::move(onComplete)] {
                    if (onComplete) onComplete();
                });
}

}  // namespace Tidewell::Meta
