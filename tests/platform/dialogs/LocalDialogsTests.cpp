#include "platform/dialogs/LocalDialogs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <utility>
#include <vector>

namespace Dialogs {
namespace {

struct Recorder : IDialogListener {
    std::vector<std::pair<std::string, bool>> answers;  // (id, closed)
    void OnDialogClosed(const std::string& id) override { answers.emplace_back(id, true); }
    void OnDialogCanceled(const std::string& id) override { answers.emplace_back(id, false); }
};

TEST(LocalDialogs, ChosenOutcomeAnswersOnTheNextPumpNeverInsideShow) {
    struct Case {
        DialogOutcome outcome;
        bool oneButtonClosed;
        bool twoButtonsClosed;
    };
    for (const Case& c : {Case{DialogOutcome::Confirm, true, true}, Case{DialogOutcome::Cancel, true, false}}) {
        LocalDialogs dialogs(c.outcome);
        Recorder recorder;
        dialogs.SetListener(&recorder);
        const int one = dialogs.ShowOneButton("One", "text", "OK", false);
        const int two = dialogs.ShowTwoButtons("Two", "text", "OK", "Cancel", true);
        EXPECT_NE(one, two);
        EXPECT_TRUE(recorder.answers.empty());
        dialogs.Pump();
        EXPECT_EQ(recorder.answers,
                  (std::vector<std::pair<std::string, bool>>{{std::to_string(one), c.oneButtonClosed},
                                                             {std::to_string(two), c.twoButtonsClosed}}));
        dialogs.Pump();
        EXPECT_EQ(recorder.answers.size(), 2u);
    }
}

TEST(LocalDialogs, PendingDialogsWaitForResolve) {
    LocalDialogs dialogs(DialogOutcome::Pending);
    Recorder recorder;
    dialogs.SetListener(&recorder);
    const int first = dialogs.ShowTwoButtons("A", "", "Yes", "No", false);
    const int second = dialogs.ShowOneButton("B", "", "OK", false);
    dialogs.Pump();
    EXPECT_TRUE(recorder.answers.empty());
    EXPECT_EQ(dialogs.OpenDialogs(), (std::vector<int>{first, second}));
    EXPECT_TRUE(dialogs.Resolve(first, false));
    EXPECT_FALSE(dialogs.Resolve(first, true));
    EXPECT_TRUE(dialogs.Resolve(second, false));  // one button: closed whatever was asked
    dialogs.Pump();
    EXPECT_EQ(recorder.answers, (std::vector<std::pair<std::string, bool>>{{std::to_string(first), false},
                                                                           {std::to_string(second), true}}));
    EXPECT_EQ(dialogs.ShownTitles(), (std::vector<std::string>{"A", "B"}));
}

TEST(LocalDialogs, OutcomeSettingIsReadFromTheEnvironment) {
    ::setenv(LocalDialogs::OutcomeVariable, "cancel", 1);
    EXPECT_EQ(LocalDialogs::OutcomeFromEnvironment(), DialogOutcome::Cancel);
    ::setenv(LocalDialogs::OutcomeVariable, "sideways", 1);
    EXPECT_EQ(LocalDialogs::OutcomeFromEnvironment(DialogOutcome::Pending), DialogOutcome::Pending);
    ::unsetenv(LocalDialogs::OutcomeVariable);
    EXPECT_EQ(LocalDialogs::OutcomeFromEnvironment(), DialogOutcome::Confirm);
}

}  // namespace
}  // namespace Dialogs
