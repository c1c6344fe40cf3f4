#pragma once
// A skin: for each slot, which sprite each attachment name stands for. A slot shows the sprite that the
// skin in use gives its attachment, else the one the "default" skin gives, else the sprite named like
// the attachment itself (so a skeleton without skins simply names its sprites).
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace Skeleton {

class Skin {
public:
    explicit Skin(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    void SetAttachment(int slot, std::string attachment, std::string sprite);
    // The sprite for an attachment of a slot; null when this skin does not name one.
    const std::string* FindSprite(int slot, std::string_view attachment) const;
    std::size_t Count() const { return _sprites.size(); }

private:
    std::string _name;
    std::map<std::pair<int, std::string>, std::string> _sprites;
};

}  // namespace Skeleton
