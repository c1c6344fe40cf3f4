#pragma once
// Translates the fixed text of the label on its node, once: on its first frame when a catalog is loaded,
// else when the first one is. A later locale switch does not touch a living label (the scene reloads).
//
//   node.AddComponent<Label>("Play");
//   node.AddComponent<LocalizedText>();          // the key is the label's own text, "Play"
//   node.AddComponent<LocalizedText>("Play");    // or given
#include <memory>
#include <string>

#include "core/Localization/ITextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Tidewell::Localization {

class LocalizedText final : public Engine::Component {
public:
    // An empty key takes the label's text when the component first wakes.
    explicit LocalizedText(std::string localizedText = {});

    const std::string& Key() const { return _localizedText; }
    void Translate();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    ITextLabel* Label() const;
    void TakeKeyFromLabel();

    std::string _localizedText;
    mutable std::unique_ptr<ITextLabel> _uiLabel;  // the toolkit's label on the node, when it has no other
    Engine::Connection _loaded;
    // A raise already under way still calls a handler removed during it; this tells it the label is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Tidewell::Localization
