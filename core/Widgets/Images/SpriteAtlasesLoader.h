#pragma once
// Loads the pictures of its atlases when its node is created, so they are in memory before a screen needs
// them: every sprite of every atlas is fetched once through the sprite library and the list dropped (the
// library keeps them). Without graphics it does nothing.
// Settings (layout data): _atlases (a list of SpriteAtlas).
#include <vector>
#include "platform/json/Fields.h"

#include "core/Widgets/Images/SpriteAtlas.h"
#include "platform/engine/Component.h"

namespace Tidewell {

class SpriteAtlasesLoader : public Engine::Component {
public:
    JSON_FIELDS(_atlases)

protected:
    void Awake() override;

private:
    std::vector<SpriteAtlas> _atlases;
};

}  // namespace Tidewell
