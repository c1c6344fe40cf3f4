/*
 * Drives LocalDialogs through its whole cycle: a Show call returns an id, an outcome is fixed in
 * advance or given by Resolve, and Pump delivers the answers to whoever is listening. Recorder
 * collects those answers in order of arrival, so the cases can compare complete lists. Nothing
 * arrives without a Pump, which is why each check on answers follows one.
 */
#include "platform/dialogs/LocalDialogs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Dialogs {
namespace {

using Answers = std::vector<std::pair<std::string, bool>>;  // (id, closed)

// The callback captures this, so a Recorder must stay at the address where it was built; the case
// that ends one early keeps it behind a unique_ptr.
struct Recorder {
    explicit Recorder(INativeDialogs& dialogs)
        : listening(dialogs.Listen([this](const std::string& id, DialogAnswer answer) {
              answers.emplace_back(id, answer == DialogAnswer::Closed);
          })) {}
    // Declared before the connection so that it is built first and destroyed last, and the
    // callback never meets a dead list.
    Answers answers;
    Engine::Connection listening;
};

TEST(LocalDialogs, ChosenOutcomeAnswersOnTheNextPumpNeverInsideShow) {
    struct Case {
        DialogOutcome outcome;
        bool oneButtonClosed;
        bool twoButtonsClosed;
    };
    // A dialog with one button reports closed even under Cancel, since it has no other answer;
    // only the two-button dialog tells the outcomes apart.
    for (const Case& c : {Case{DialogOutcome::Confirm, true, true}, Case{DialogOutcome::Cancel, true, false}}) {
        LocalDialogs dialogs(c.outcome);
        Recorder recorder(dialogs);
        const int one = dialogs.ShowOneButton("One", "text", "OK", false);
        const int two = dialogs.ShowTwoButtons("Two", "text", "OK", "Cancel", true);
        EXPECT_NE(one, two);
        EXPECT_TRUE(recorder.answers.empty());
        dialogs.Pump();
        EXPECT_EQ(recorder.answers,
                  (std::vector<std::pair<std::string, bool>>{{std::to_string(one), c.oneButtonClosed},
                                                             {std::to_string(two), c.twoButtonsClosed}}));
        // An answer is delivered once: a second Pump adds nothing to the two already recorded.
        dialogs.Pump();
        EXPECT_EQ(recorder.answers.size(), 2u);
    }
}

TEST(LocalDialogs, PendingDialogsWaitForResolve) {
    LocalDialogs dialogs(DialogOutcome::Pending);
    Recorder recorder(dialogs);
    const int first = dialogs.ShowTwoButtons("A", "", "Yes", "No", false);
    const int second = dialogs.ShowOneButton("B", "", "OK", false);
    dialogs.Pump();
    EXPECT_TRUE(recorder.answers.empty());
    EXPECT_EQ(dialogs.OpenDialogs(), (std::vector<int>{first, second}));
    EXPECT_TRUE(dialogs.Resolve(first, false));
    // The first Resolve settled this id, so a second is refused and its different answer does not
    // replace the earlier one.
    EXPECT_FALSE(dialogs.Resolve(first, true));
    EXPECT_TRUE(dialogs.Resolve(second, false));  // one button: closed whatever was asked
    dialogs.Pump();
    EXPECT_EQ(recorder.answers, (std::vector<std::pair<std::string, bool>>{{std::to_string(first), false},
                                                                           {std::to_string(second), true}}));
    // Titles are kept after their dialogs are resolved, in the order shown.
    EXPECT_EQ(dialogs.ShownTitles(), (std::vector<std::string>{"A", "B"}));
}

TEST(LocalDialogs, AnAnswerReachesTheListenersWhoseConnectionsLastAndIsDroppedWithoutAny) {
    LocalDialogs dialogs(DialogOutcome::Cancel);
    const int unheard = dialogs.ShowTwoButtons("Nobody", "", "Yes", "No", false);
    dialogs.Pump();  // nobody listens: dropped, not kept for later
    auto staying = std::make_unique<Recorder>(dialogs);
    auto leaving = std::make_unique<Recorder>(dialogs);
    const int first = dialogs.ShowTwoButtons("A", "", "Yes", "No", false);
    dialogs.Pump();
    EXPECT_EQ(leaving->answers, (Answers{{std::to_string(first), false}}));
    leaving.reset();  // its connection goes with it
    const int second = dialogs.ShowOneButton("B", "", "OK", false);
    dialogs.Pump();
    // The remaining recorder has both later answers but not the one for "Nobody", which was pumped
    // before it connected.
    EXPECT_EQ(staying->answers, (Answers{{std::to_string(first), false}, {std::to_string(second), true}}));
    EXPECT_NE(unheard, first);
}

TEST(LocalDialogs, OutcomeSettingIsReadFromTheEnvironment) {
    ::setenv(LocalDialogs::OutcomeVariable, "cancel", 1);
    EXPECT_EQ(LocalDialogs::OutcomeFromEnvironment(), DialogOutcome::Cancel);
    ::setenv(LocalDialogs::OutcomeVariable, "sideways", 1);
    // An unknown word yields the fallback passed in, here Pending; with the variable unset and no
    // argument the result is Confirm. The variable belongs to the whole process, so the case ends
    // with it unset.
    EXPECT_EQ(LocalDialogs::OutcomeFromEnvironment(DialogOutcome::Pending), DialogOutcome::Pending);
    ::unsetenv(LocalDialogs::OutcomeVariable);
    EXPECT_EQ(LocalDialogs::OutcomeFromEnvironment(), DialogOutcome::Confirm);
}

}  // namespace
}  // namespace Dialogs
