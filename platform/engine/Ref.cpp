/*
 * Creates an object's life flag on first use and clears it on expiry.
 */
#include "platform/engine/Ref.h"

namespace Engine {

const std::shared_ptr<detail::Life>& Referable::LifeToken() const {
    if (!_life) _life = std::make_shared<detail::Life>();
    return _life;
}

void Referable::Expire() {
    // Created even if no Ref exists yet, so a Ref taken during destruction is null too.
    if (!_life) _life = std::make_shared<detail::Life>();
    _life->alive = false;
}

}  // namespace Engine
