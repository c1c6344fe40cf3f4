/*
 * Fills the language grid and passes picks on. InitializeByMediator sets up the grid, then walks
 * the locales and hooks each entry's Selected to OnSelected, which raises LocaleChanged. It is
 * meant to run once per window, since nothing here empties _entries or _selections.
 */
#include "lobby/Windows/LocaleWindow.h"

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<LocaleWindow> registration;
}  // namespace

void LocaleWindow::InitializeByMediator(const std::string& currentLocale,
                                        const std::vector<LocalizationSettings::Locale>& locales) {
    const std::size_t count = locales.size();
    if (count >= 3) {
        _gridLayoutGroup->SetConstraintCount(GridConstraintCount);
        // Starts from the layout's own padding, so with exactly three languages its top and bottom
        // values survive.
        UI::Padding padding = _gridLayoutGroup->GetPadding();
        padding.left = GridMargin;
        padding.right = GridMargin;
        if (count >= 4) {
            padding.top = GridMargin;
            padding.bottom = GridMargin;
        }
        _gridLayoutGroup->SetPadding(padding);
    }

    Engine::Node& first = _languageView->GetNode();
    for (std::size_t i = 0; i < count; ++i) {
        LocaleWindowLanguageView* entry = nullptr;
        if (i == 0) {
            entry = &*_languageView;
        } else if (_layouts) {
            UI::LayoutResult made = _layouts->Copy(first, first.Parent());
            entry = made.RootComponent<LocaleWindowLanguageView>();
            if (entry == nullptr) Engine::Log::Error("The language entry cannot be copied: {0}", made.Error());
        } else {
            Engine::Log::Error("The language window has no layout loader to copy its entries");
        }
        // Stopping at the first failed copy keeps _entries in step with the start of the locale
        // list; without a loader only the first language gets an entry.
        if (entry == nullptr) break;
        const LocalizationSettings::Locale& locale = locales[i];
        entry->GetNode().SetName("Language_" + locale.Code);
        entry->Initialize(locale.Code, locale.Name, locale.Code == currentLocale);
        // The listener holds a Ref and tests it before use, so a pick whose entry is gone is
        // ignored.
        Engine::Ref<LocaleWindowLanguageView> ref(entry);
        _selections.Add(entry->Selected.Add([this, ref] {
            if (ref) OnSelected(*ref);
        }));
        _entries.push_back(ref);
    }
}

void LocaleWindow::OnSelected(const LocaleWindowLanguageView& entry) { LocaleChanged.Raise(entry.Code); }

// Entries that have since gone are skipped, so the result can be shorter than the locale list.
std::vector<LocaleWindowLanguageView*> LocaleWindow::Entries() const {
    std::vector<LocaleWindowLanguageView*> entries;
    for (const auto& entry : _entries)
        if (entry) entries.push_back(entry.Get());
    return entries;
}

}  // namespace Tidewell::Meta
