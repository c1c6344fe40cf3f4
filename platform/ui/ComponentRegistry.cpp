#include "platform/ui/ComponentRegistry.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace UI {

namespace {

template <class T>
void CopySpriteState(const T& from, T& to) {
    to.SetSpriteState(from.GetSpriteState());
}

}  // namespace

ComponentRegistry::ComponentRegistry() {
    Register<Canvas>("Canvas");
    Register<CanvasScaler>("CanvasScaler");
    Register<CanvasGroup>("CanvasGroup");
    Register<GraphicRaycaster>("GraphicRaycaster");
    Register<RectMask>("RectMask");
    Register<Image>("Image", [](const Image& from, Image& to) { to.CopySpritesFrom(from); });
    Register<Label>("Label");
    Register<Button>("Button", &CopySpriteState<Button>);
    Register<Toggle>("Toggle", &CopySpriteState<Toggle>);
    Register<Slider>("Slider", &CopySpriteState<Slider>);
    Register<Scrollbar>("Scrollbar", &CopySpriteState<Scrollbar>);
    Register<InputField>("InputField", &CopySpriteState<InputField>);
    Register<ScrollRect>("ScrollRect");
    Register<LayoutElement>("LayoutElement");
    Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    Register<GridLayoutGroup>("GridLayoutGroup");
    Register<ContentSizeFitter>("ContentSizeFitter");
}

void ComponentRegistry::Add(Entry entry) {
    auto shared = std::make_shared<const Entry>(std::move(entry));
    if (auto old = _byName.find(shared->name); old != _byName.end()) _byType.erase(old->second->type);
    _byType[shared->type] = shared;
    _byName[shared->name] = shared;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found != _byName.end() ? found->second.get() : nullptr;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::type_info& type) const {
    const auto found = _byType.find(std::type_index(type));
    return found != _byType.end() ? found->second.get() : nullptr;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : _byName) names.push_back(name);
    return names;
}

}  // namespace UI
