#include "platform/ui/SpriteRef.h"

#include "platform/render/Graphics.h"
#include "platform/render/SpriteLibrary.h"

namespace UI {

SpriteRef::SpriteRef(Render::SpritePtr sprite) : _sprite(std::move(sprite)) {
    if (_sprite) _name = _sprite->Name();
}

Render::SpritePtr SpriteRef::Get(Render::SpriteLibrary* library) const {
    if (_sprite || _name.empty()) return _sprite;
    if (library == nullptr) {
        if (Render::Graphics* graphics = Render::Graphics::Current()) library = &graphics->Sprites();
    }
    if (library != nullptr) _sprite = library->Get(_name);
    return _sprite;
}

void DecodeValue(Json::Reader& reader, SpriteRef& value) {
    if (reader.IsNull()) {
        value = SpriteRef();
        return;
    }
    std::string name;
    if (reader.ReadString(name)) value = SpriteRef(std::move(name));
}

void EncodeValue(Json::Writer& writer, const SpriteRef& value) {
    if (value.Empty()) {
        writer.WriteNull();
    } else {
        writer.WriteString(value.Name());
    }
}

}  // namespace UI
