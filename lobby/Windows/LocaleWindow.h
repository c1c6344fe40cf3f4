#pragma once
// The languages of the game, one entry each in a grid (the first on the template entry, the others on
// copies of it beside it), the current one marked. A pick raises LocaleChanged with the entry's code. With
// three languages or more the grid holds three per constrained line with side margins of 35, with four or
// more margins of 35 all round; fewer keep the layout's grid.
// Layout members: _languageView, _gridLayoutGroup.
#include <memory>
#include <string>
#include <vector>

#include "core/Settings/LocalizationSettings.h"
#include "core/Windows/Window.h"
#include "lobby/Windows/LocaleWindowLanguageView.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/inject/Inject.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Meta {

class LocaleWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/LocaleWindow";
    static constexpr int GridMargin = 35;
    static constexpr int GridConstraintCount = 3;

    INJECT_METHOD(Inject::Optional<UI::LayoutLoader> layouts) { _layouts = std::move(layouts); }
    void InjectFrom(Inject::Container& container) override {
        Window::InjectFrom(container);
        container.Inject(static_cast<LocaleWindow&>(*this));
    }

    Engine::Event<std::string> LocaleChanged;

    void InitializeByMediator(const std::string& currentLocale,
                              const std::vector<LocalizationSettings::Locale>& locales);
    void OnSelected(const LocaleWindowLanguageView& entry);

    // The entries in list order.
    std::vector<LocaleWindowLanguageView*> Entries() const;

    JSON_FIELDS_DERIVED(Window, _languageView, _gridLayoutGroup)

private:
    std::shared_ptr<UI::LayoutLoader> _layouts;
    UI::LayoutMember<LocaleWindowLanguageView> _languageView;
    UI::LayoutMember<UI::GridLayoutGroup> _gridLayoutGroup;
    std::vector<Engine::Ref<LocaleWindowLanguageView>> _entries;
    Engine::ConnectionSet _selections;
};

}  // namespace Tidewell::Meta
