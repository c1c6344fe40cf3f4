#pragma once
// The small "+N" icon of an event button: it flies out of the button when the button's count grows
// (PlayAnimation, PlayAnimationUp; hidden again 1.6 s later) or into it (PlayReverseAnimation; it stays).
// Settings (layout data): _scoreText. The icon's image, its rectangle and its start position are found when
// the view is created; the icon starts hidden.
#include <functional>

#include "core/Views/View.h"
#include "platform/engine/Routine.h"
#include "platform/json/Fields.h"
#include "platform/render/Vector2.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Events {

class FlyingUIIconView : public View {
public:
    void PlayAnimation(int score);
    void PlayAnimationUp(int score);
    void PlayReverseAnimation(int score, Render::Vector2 startOffset, std::function<void()> onCompleate);

    JSON_FIELDS(_scoreText)

protected:
    void Awake() override;

private:
    void Begin(int score, Render::Vector2 from);
    void FadeText(float alpha, double seconds);
    void FadeRenderer(float alpha, double seconds, std::function<void()> then = nullptr);
    void MoveAnchored(Render::Vector2 to, double seconds);
    void Vanish();
    Engine::Routine HideAfter(double seconds);
    Render::Vector2 ParentAnchor() const;

    UI::LayoutMember<UI::Label> _scoreText;
    UI::Image* _renderer = nullptr;
    UI::RectTransform* _transform = nullptr;
    Render::Vector2 _startPosition;
};

}  // namespace Tidewell::Events
