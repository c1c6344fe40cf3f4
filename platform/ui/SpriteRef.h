#pragma once
// A sprite as an interface component holds it: by name (from layout data, resolved through the
// sprite library the first time it is drawn, so every name gives a picture) or as a sprite made at
// run time. In layout data it is the sprite's name, or null for none.
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"
#include "platform/render/Sprite.h"

#include <string>
#include <string_view>

namespace Render {
class SpriteLibrary;
}

namespace UI {

class SpriteRef {
public:
    SpriteRef() = default;
    explicit SpriteRef(std::string name) : _name(std::move(name)) {}
    explicit SpriteRef(Render::SpritePtr sprite);

    bool Empty() const { return _name.empty() && !_sprite; }
    // The name it was given, or the sprite's own name.
    const std::string& Name() const { return _name; }
    // Null when empty. A name resolves through `library`, else the current graphics' library; with
    // neither it stays unresolved (null).
    Render::SpritePtr Get(Render::SpriteLibrary* library = nullptr) const;

    friend bool operator==(const SpriteRef& a, const SpriteRef& b) {
        return a._name == b._name && a._sprite == b._sprite;
    }

private:
    std::string _name;
    mutable Render::SpritePtr _sprite;
};

void DecodeValue(Json::Reader& reader, SpriteRef& value);
void EncodeValue(Json::Writer& writer, const SpriteRef& value);

}  // namespace UI
