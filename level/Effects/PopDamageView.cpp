/*
 * One call to Initialize runs the popup's whole life: it sets the text, starts the rise and the
 * fade side by side, and lets the end of the second tween destroy the node.
 */
#include "level/Effects/PopDamageView.h"

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<PopDamageView> registration;
}  // namespace

void PopDamageView::Initialize(const std::string& text) {
    RichText::RichTextRenderer* label = _textMeshPro.Get();
    if (label != nullptr) label->SetMarkup(text);
    Engine::Node& node = GetNode();
    Tween::MoveLocalY(node, node.LocalPosition().y + 1, 1.5).SetEase(Tween::Ease::Linear);
    if (label == nullptr) {
        // With no label to fade, a tween that changes nothing serves as a 1.5 s timer for the
        // destroy.
        Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.5).SetTarget(node).OnComplete([&node] {
            Engine::Destroy(node);
        });
        return;
    }
    Engine::Ref<RichText::RichTextRenderer> fading(label);
    // Delay 1 plus fade 0.5 equals the 1.5 s of the rise; a shorter sum would destroy the node
    // before it reaches the top.
    Tween::To([fading] { return fading ? fading->Alpha() : 0.0f; },
              [fading](float alpha) {
                  if (fading) fading->SetAlpha(alpha);
              },
              0.0f, 0.5)
        .SetDelay(1)
        .SetEase(Tween::Ease::OutSine)
        .SetTarget(node)
        .OnComplete([&node] { Engine::Destroy(node); });
}

// Changes the size in a copy of the settings and writes the whole set back, so the other layout
// values stay.
void PopDamageView::SetFontSize(float size) {
    RichText::RichTextRenderer* label = _textMeshPro.Get();
    if (label == nullptr) return;
    RichText::LayoutSettings settings = label->Settings();
    settings.fontSize = size;
    label->SetSettings(settings);
}

}  // namespace Tidewell::Game
