/*
 * Lets tests of the books window drive it by touch and read the outcome from plain members. The
 * constructor fills the profile and subscribes the recorders, and InstallScene binds those same
 * objects into the scene's container, so a signal the window fires there reaches saves and placed.
 * A test that needs another starting state changes player first, then calls OpenBooks, acts
 * through Press or DragOnto, and checks the nodes by path.
 */
#pragma once
// A lobby scene with the window manager and the books, rate-us, support, dialog and Facebook-fail windows
// from their layouts; a real profile (three collected books, one per school) on a clock set by hand, the
// lobby's book and save signals counted, and the store-page opener a script that writes what it was given.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Items/BookItemView.h"
#include "core/Platform/LinkOpener.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Signals/ProfileSignals.h"
#include "lobby/Hero/PlayerBooksWindow.h"
#include "platform/dialogs/UrlOpener.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/render/Input.h"
#include "platform/ui/Label.h"
#include "tests/core/ProfileClock.h"
#include "tests/core/WindowSceneFixture.h"
#include "tests/platform/dialogs/StandInOpener.h"

namespace Tidewell::Testing {

class BooksWindowFixture : public WindowSceneFixture {
protected:
    static constexpr const char* Books = "/UI/WindowsManager/PlayerBooksWindow";

    BooksWindowFixture() {
        // Member initialisers run before this body, so player and both signals already exist
        // although they are declared further down.
        player->BookItemsCollection = {Book(MagicSchool::Fire, "Fire book", "Sets the foe on fire."),
                                       Book(MagicSchool::Earth, "Earth book", "Shakes the ground."),
                                       Book(MagicSchool::Air, "Air book", "Three arrows of wind.")};
        _records.Add(saveSignal->Subscribe([this] { ++saves; }));
        _records.Add(bookSignal->Subscribe([this](BattleMagicBook* book) { placed.push_back(book); }));
    }

    static BookItem Book(MagicSchool school, std::string name, std::string description) {
        BookItem book;
        book.BookType = school;
        book.Type = InventoryItemType::Book;
        // Keeps the name up to its first space, so "Fire book" gives "book_Fire"; without a space
        // the whole name is used. It has to come before the move on the next line, which leaves
        // name unspecified.
        book.ItemFullName = "book_" + name.substr(0, name.find(' '));
        book.ItemViewName = std::move(name);
        book.Description = std::move(description);
        book.Rare = school == MagicSchool::Air ? ItemRare::epic : ItemRare::rare;
        return book;
    }

    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        (void)scene;
        // The empty deleter lets the container share an object it does not own; the loader, like
        // settings below, must outlive the container.
        container.BindInstance(std::shared_ptr<UI::LayoutLoader>(loader.get(), [](UI::LayoutLoader*) {}));
        container.BindInstance(player);
        container.BindInstance(std::shared_ptr<ApplicationSettings>(&settings, [](ApplicationSettings*) {}));
        container.BindInstance(saveSignal);
        container.BindInstance(bookSignal);
        container.BindInstance(std::make_shared<LinkOpener>(opener));
    }

    void SetUp() override {
        Meta::BookItemView::MovedItemData.reset();  // shared by every book view, so left over from earlier tests
        WindowSceneFixture::SetUp();
    }

    void TearDown() override {
        WindowSceneFixture::TearDown();
        opener.WaitForChildren();
    }

    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    // A missing node and an inactive one, or one under an inactive parent, all give false.
    bool Shown(const std::string& path) {
        Engine::Node* node = Find(path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    std::string Text(const std::string& path) { return Find(path)->GetComponent<UI::Label>()->Text(); }
    template <class T>
    T& At(const std::string& path) {
        Engine::Node* node = Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node->GetComponent<T>();
    }

    // A finger pressed on one element, moved onto another and lifted there, over a few frames.
    void DragOnto(const std::string& from, const std::string& to) {
        // Drag wants a displacement, not an end point, so both points are looked up first: from
        // (100, 300) to (400, 250) the delta is (300, -50).
        UI::EventSystem& events = app->Events();
        auto start = events.ScreenPointOf(from);
        auto end = events.ScreenPointOf(to);
        ASSERT_TRUE(start && end) << from << " → " << to;
        const Render::Vector2 delta{end->x - start->x, end->y - start->y};
        ASSERT_TRUE(events.Drag(from, delta));
        app->GetRuntime().RunFrames(1);
    }
    void Press(const std::string& path) {
        ASSERT_TRUE(app->Events().Press(path));
        // A frame runs between press and release, so the two never fall into the same frame, and
        // another lets the window react before the test looks.
        app->GetRuntime().RunFrames(1);
        ASSERT_TRUE(app->Events().Release(path));
        app->GetRuntime().RunFrames(1);
    }
    void OpenBooks() {
        Push<Meta::PlayerBooksWindow>();
        Settle();
        ASSERT_TRUE(Shown(Books));
    }

    ApplicationSettings settings;
    ProfileClock clock;
    std::shared_ptr<Player> player = std::make_shared<Player>(settings, clock);
    std::shared_ptr<SavePlayerProfileSignal> saveSignal = std::make_shared<SavePlayerProfileSignal>();
    std::shared_ptr<SetNewActiveBookSignal> bookSignal = std::make_shared<SetNewActiveBookSignal>();
    // Stays above opener, whose initialiser calls standIn.Program(); likewise settings and clock
    // stay above player.
    Dialogs::Testing::StandInOpener standIn;
    Dialogs::UrlOpener opener{standIn.Program()};
    int saves = 0;
    // One entry per signal in firing order, repeats included; the pointers are not owned here.
    std::vector<BattleMagicBook*> placed;

private:
    // Declared last and so destroyed first, while the signals and the members its callbacks write
    // to still exist.
    Engine::ConnectionSet _records;
};

}  // namespace Tidewell::Testing
