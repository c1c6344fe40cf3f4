/*
 * Resolves a name through the cache, then the picture file, then a painted placeholder, and caches
 * whichever came out. Labels of placeholders are filed by texture address, so a label entry must
 * not outlive the cached sprite that holds its texture; Register removes the two together.
 */
#include "platform/render/SpriteLibrary.h"

#include "platform/engine/Log.h"
#include "platform/render/FontLibrary.h"

namespace Render {

SpriteLibrary::SpriteLibrary(FontLibrary& fonts, std::filesystem::path assetsFolder)
    : _fonts(fonts), _assets(std::move(assetsFolder)) {}

// Refuses absolute paths, backslashes, embedded zero characters and a colon in second place, as in
// a drive letter. Subfolders with forward slashes are allowed.
std::filesystem::path SpriteLibrary::PictureFile(std::string_view name) const {
    if (_assets.empty() || name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos || (name.size() > 1 && name[1] == ':'))
        return {};
    const std::filesystem::path relative{std::string(name)};
    // Compares whole path parts, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : relative) {
        if (part == "..") return {};
    }
    return _assets / "Sprites" / (std::string(name) + ".png");
}

SpritePtr SpriteLibrary::Get(std::string_view name) {
    const std::string key(name);
    if (auto found = _sprites.find(key); found != _sprites.end()) return found->second;

    SpritePtr sprite;
    const std::filesystem::path file = PictureFile(name);
    if (!file.empty() && Engine::Files::FileExists(file)) {
        auto texture = Texture::Load(file);
        if (texture) {
            sprite = Sprite::FromTexture(std::move(texture).Value(), key);
        } else {
            Engine::Log::Warning("Sprite \"{0}\" is drawn as a placeholder: {1}", key, texture.Error());
        }
    } else if (file.empty() && !_assets.empty()) {
        Engine::Log::Warning("Sprite name \"{0}\" is not a file name; it is drawn as a placeholder", key);
    }
    const bool placeholder = !sprite;
    if (placeholder) {
        PlaceholderArt::Picture picture = PlaceholderArt::Paint(name, PlaceholderArt::SizeFor(name), _fonts);
        // The texture's address is taken before the texture is moved into the sprite below.
        if (!picture.labelBox.Empty())
            _labels[picture.texture.get()] = {key, {picture.labelBox, picture.labelPixelSize}, nullptr};
        sprite = Sprite::FromTexture(std::move(picture.texture), key);
    }
    // Placeholders are cached too, so a file that appears later is not noticed until Register
    // forgets the name with a null sprite.
    _sprites.emplace(key, sprite);
    _placeholders[key] = placeholder;
    return sprite;
}

void SpriteLibrary::Register(std::string name, SpritePtr sprite) {
    // The placeholder drawn for the name goes; a sprite registered under other names may share its texture.
    if (auto found = _sprites.find(name); found != _sprites.end()) {
        const auto label = _labels.find(found->second->GetTexture().get());
        // The name check keeps the label when this entry merely borrows the texture of another
        // name's placeholder.
        if (label != _labels.end() && label->second.name == name) _labels.erase(label);
    }
    _placeholders.erase(name);
    if (!sprite) {
        _sprites.erase(name);
        return;
    }
    _placeholders[name] = false;
    // The name is moved from here, so this has to stay the last use of it.
    _sprites[std::move(name)] = std::move(sprite);
}

const SpriteLibrary::PlaceholderLabel* SpriteLibrary::LabelOf(const Texture* texture) const {
    const auto found = _labels.find(texture);
    return found != _labels.end() ? &found->second.label : nullptr;
}

std::shared_ptr<Texture> SpriteLibrary::PlainOf(const Texture* texture) {
    const auto found = _labels.find(texture);
    if (found == _labels.end()) return nullptr;
    LabelledPicture& picture = found->second;
    if (!picture.plain) picture.plain = PlaceholderArt::DrawPlain(picture.name, {texture->Width(), texture->Height()});
    return picture.plain;
}

// Before the first Get the answer rests on whether the file exists, without decoding it;
// afterwards it is what Get really produced.
bool SpriteLibrary::IsPlaceholder(std::string_view name) const {
    const std::string key(name);
    if (auto found = _placeholders.find(key); found != _placeholders.end()) return found->second;
    const std::filesystem::path file = PictureFile(name);
    return file.empty() || !Engine::Files::FileExists(file);
}

}  // namespace Render
