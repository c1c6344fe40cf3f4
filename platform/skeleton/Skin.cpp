/*
 * Stores sprites by slot and attachment name; setting a pair again replaces its sprite, and an
 * empty sprite name still counts as found.
 */
#include "platform/skeleton/Skin.h"

namespace Skeleton {

void Skin::SetAttachment(int slot, std::string attachment, std::string sprite) {
    _sprites.insert_or_assign({slot, std::move(attachment)}, std::move(sprite));
}

const std::string* Skin::FindSprite(int slot, std::string_view attachment) const {
    auto it = _sprites.find(std::pair<int, std::string>(slot, std::string(attachment)));
    return it == _sprites.end() ? nullptr : &it->second;
}

}  // namespace Skeleton
