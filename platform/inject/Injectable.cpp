/*
 * Walks a node tree depth first, injecting a node's own IInjectable components before its
 * children's and passing over components without that interface.
 */
#include "platform/inject/Injectable.h"

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

namespace Inject {

void InjectNode(Container& container, Engine::Node& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        if (auto* injectable = dynamic_cast<IInjectable*>(&node.ComponentAt(i))) injectable->InjectFrom(container);
    for (Engine::Node* child : node.Children()) InjectNode(container, *child);
}

}  // namespace Inject
