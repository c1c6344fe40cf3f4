/*
 * Keeps a goal entry's number, check mark and bump animation in step with its task.
 */
#include "game_ui/Panels/Tasks/BaseTaskView.h"

#include <string>

#include "platform/tween/NodeTweens.h"

namespace Tidewell::Game {

void BaseTaskView::Bump() {
    ++_bumps;
    _bump.Kill();
    // A punch killed midway can leave the node off its normal scale, so the scale is reset before
    // the next punch starts from it.
    GetNode().SetLocalScale(Engine::Vector3::One());
    _bump = Tween::PunchScale(GetNode(), 0.2f, BumpSeconds, 6, 0.5f).SetTarget(*this);
}

void BaseTaskView::UpdateAmountLabel(const ITask& task, bool initial) {
    // With 12 required and 9 collected the label shows 3.
    if (_amountLabel) _amountLabel->SetText(std::to_string(task.RequiredAmount() - task.CurrentAmount()));
    if (initial || !task.Completed()) return;
    if (_checkMark) _checkMark->SetActive(true);
    if (_amountLabel) _amountLabel->GetNode().SetActive(false);
}

}  // namespace Tidewell::Game
