/*
 * Pushes each sample event from two tables through its analytics client and compares the queued
 * row and the uploaded body with the expected JSON text. The tables hold placeholders for the
 * parts that differ between runs: Named puts placeholders into a real row, and Spelled turns a
 * table row into the text that was stored. TwsArray and TallyEnvelope then wrap the rows the way
 * each client sends them. A third test writes rows into the databases before the clients start and
 * expects the same texts at the server. Rows and cases are matched by index, so the order of the
 * tables matters.
 */
#include <gtest/gtest.h>
#include "tests/support/TempFolder.h"

#include <functional>
#include <string>
#include <vector>

#include "AnalyticsTestClients.h"
#include "AnalyticsTestServer.h"
#include "online/TWSAnalytics/BoosterUseEvent.h"
#include "online/TWSAnalytics/GameClickEvent.h"
#include "online/TWSAnalytics/GameEventStageEvent.h"
#include "online/TWSAnalytics/LevelLoseEvent.h"
#include "online/TWSAnalytics/LevelStartEvent.h"
#include "online/TWSAnalytics/LevelWinEvent.h"
#include "online/TWSAnalytics/PaymentEvent.h"
#include "online/TWSAnalytics/TransactionEvent.h"
#include "online/TWSAnalytics/TutorialStepEvent.h"
#include "online/Tallybird/ContentOutcomeEvent.h"
#include "online/Tallybird/ContentStartEvent.h"
#include "online/Tallybird/GameEndEvent.h"
#include "online/Tallybird/GameStageEvent.h"
#include "online/Tallybird/InstallEvent.h"
#include "online/Tallybird/LoginEvent.h"
#include "online/Tallybird/PaymentEvent.h"
#include "online/Tallybird/TransactionEvent.h"
#include "platform/engine/Log.h"

// Every kind of event as each client queues, stores and uploads it, byte for byte: the keys, their order, the
// numbers, and which unset values go out as null and which are left out. A row's id and the session key are
// new in every run, so the rows here name them "{id}" and "{session}".
namespace Tidewell {
namespace {

using namespace Testing;
using LiveEventStage = TWSAnalytics::GameEventStageEvent::Stage;
using Outcome = Tallybird::ContentOutcomeEvent::Outcome;
using GameStage = Tallybird::GameStageEvent::Stage;

// One fixed time for all samples, so that the rows can be written out in full.
constexpr const char* Stamp = "2021-02-03 04:05:06";

// Overwrites the event's time just before queueing it, which keeps the real clock out of the row.
// The event is taken by non-const reference for this reason, and so each case needs a named local
// to pass.
template <class Client, class E>
void Push(Client& client, E& event) {
    event.Stamp = Stamp;
    client.PushEvent(event);
}

// One sample for a client: a name that shows up in failure traces, an action that builds and
// queues the event, and the row expected from it with placeholders.
template <class Client>
struct BodyCase {
    const char* name;
    // The lambdas in the tables take auto&, and this signature fixes their parameter to the client
    // that the table belongs to.
    std::function<void(Client&)> push;
    // Points at a string literal, which lives as long as the program, so nothing has to own it.
    const char* row;
};
using TwsCase = BodyCase<TWSAnalytics::TWSAnalyticsEvents>;
using TallyCase = BodyCase<Tallybird::TallybirdEvents>;

// Built on the first call and then reused, so repeated calls inside the loops return the same
// cases in the same order. A new case can go anywhere in the list, since the expected body is put
// together from the list itself.
const std::vector<TwsCase>& TwsCases() {
    static const std::vector<TwsCase> cases{
        {"booster use, no booster",
         [](auto& tws) {
             // The booster is not set, and its key still appears with null. The row calls it
             // "reference", not by the member's name.
             TWSAnalytics::BoosterUseEvent ev;
             ev.LevelId = 12;
             ev.LevelPattern = 3;
             Push(tws, ev);
         },
         R"({"type":"booster_use","stamp":"2021-02-03 04:05:06","level":12,"level_pattern":3,"reference":null,"api_type":11,"api_uid":"device-1","session_id":"{session}","version":"1.2.3","__id":"{id}"})"},
        {"booster use",
         [](auto& tws) {
             TWSAnalytics::BoosterUseEvent ev;
             // Level and pattern are not set here and go out as 0. The pattern of this kind is
             // written even when unset, unlike that of a click.
             ev.BoosterType = "BOOSTER_BOMB";
             Push(tws, ev);
         },
         R"({"type":"booster_use","stamp":"2021-02-03 04:05:06","level":0,"level_pattern":0,"reference":"BOOSTER_BOMB","api_type":11,"api_uid":"device-1","session_id":"{session}","version":"1.2.3","__id":"{id}"})"},
        {"click, nothing set",
         [](auto& tws) {
             // An unset subtype becomes null and an unset level or amount becomes 0, but the level
             // pattern is missing from the row altogether.
             TWSAnalytics::GameClickEvent ev;
             Push(tws, ev);
         },
         R"({"type":"click_event","stamp":"2021-02-03 04:05:06","subtype":null,"level":0,"amount":0,"api_type":11,"api_uid":"device-1","session_id":"{session}","version":"1.2.3","__id":"{id}"})"},
        {"click",
         [](auto& tws) {
             TWSAnalytics::GameClickEvent ev;
             ev.EventSubType = "settings_click";
             ev.LevelId = 7;
             // Set to 0 on purpose: the key now appears, so a pattern of 0 is different from one
             // that was not set.
             ev.LevelPattern = 0;
             ev.Amount = 5;
             Push(tws, ev);
         },
         R"({"type":"click_event","stamp":"2021-02-03 04:05:06","subtype":"settings_click","level":7,"level_pattern":0,"amount":5,"api_type":11,"api_uid":"device-1","session_id":"{session}","version":"1.2.3","__id":"{id}"})"},
        {"live event start, nothing set",
         [](auto& tws) {
             // The constructor's stage selects the type text, here "event_start"; the Finish case
             // below gives "event_finish" with the same keys.
             TWSAnalytics::GameEventStageEvent ev(LiveEventStage::Start);
             Push(tws, ev);
         },
         R"({"type":"event_start","stamp":"2021-02-03 04:05:06","category":null,"category_id":null,"api_type":11,"api_uid":"device-1","session_id":"{session}","version":"1.2.3","__id":"{id}"})"},
        {"live event start",
         [](auto& tws) {
             TWSAnalytics::GameEventStageEvent ev(LiveEventStage::Start);
             ev.Category = "moneybox";
             ev.CategoryId = "mb-1";
             Push(tws, ev);
         },
         R"({"type":"event_start","stamp":"2021-02-03 04:05:06","category":"moneybox","category_id":"mb-1","api_type":11,"api_uid":"device-1","session_id":"{session}","version":"1.2.3","__id":"{id}"})"},
        {"live event finish",
         [](auto& tws) {
             TWSAnalytics::GameEventStageEvent ev(LiveEventStage::Finish);
             // Only one of the two texts is set, which shows that each turns to null on its own.
             ev.Category = "star_tournament";
             Push(tws, ev);
         },
         R"({"type":"event_finish","stamp":"2021-02-03 04:05:06","category":"star_tournament","category_id":null,"api_type":11,"api_uid":"device-1","session_id":"{session}","version":"1.2.3","__id":"{id}"})"},
        {"level lose, nothing set",
         [](auto& tws) {
             // Unlike a click, a lost level writes its pattern as 0 when nothing was set, and it
             // has no amount.
             TWSAnalytics::LevelLoseEvent ev;
             Push(tws, ev);
         },
         R"({"type":"level_lose","stamp":"2021-02-03 04:05:06","subtype":null,"level":0,"level_pattern":0,"api_type":11,"api_uid":"device-1","session_id":"{session}","version":"1.2.3","__id":"{id}"})"},
        {"level lose",
         [](auto& tws) {
             TWSAnalytics::LevelLoseEvent ev;
             ev.EventSubType = "regular_lose";
             ev.LevelId = 40;
             ev.LevelPattern = 2;
             Push(tws, ev);
         },
         R"({"type":"level_lose","stamp":"2021-02-03 04:05:06","subtype":"regular_lose","level":40,"level_pattern":2,"api_type":11,"api_uid":"device-1","session_id":"{session}","version":"1.2.3","__id":"{id}"})"},
        {"level start",
         [](auto& tws) {
             // This kind has no subtype key, so even a complete row goes straight from the stamp
             // to the level.
             TWSAnalytics::LevelStartEvent ev;
             ev.LevelId = 5;
             ev.LevelPattern = 1;
             Push(tws, ev);
         },
         R"({"type":"level_start","stamp":"2021-02-03 04:05:06","level":5,"level_pattern":1,"api_type":11,"api_uid":"device-1","session_id":"{session}","version":"1.2.3","__id":"{id}"})"},
        {"level win, nothing set",
         [](auto& tws) {
             // Two ways of being unset in one row: the subtype is null, while amount and reference
             // are left out.
             TWSAnalytics::LevelWinEvent ev;
             Push(tws, ev);
         },
         R"({"type":"level_win","stamp":"2021-02-03 04:05:06","subtype":null,"level":0,"level_pattern":0,"api_type":11,"api_uid":"device-1","session_id":"{session}","version":"1.2.3","__id":"{id}"})"},
        {"level win",
         [](auto& tws) {
             TWSAnalytics::LevelWinEvent ev;
             ev.EventSubType = "regular_win";
             ev.LevelId = 9;
             ev.LevelPattern = 4;
             // An amount of 0 is written because it was set; only an unset one is left out.
             ev.Amount = 0;
             // A number for this kind, so it goes out without quotes, whereas the reference of a
             // booster use is a text.
             ev.Reference = -3;
             Push(tws, ev);
         },
         R"({"type":"level_win","stamp":"2021-02-03 04:05:06","subtype":"regular_win","level":9,"level_pattern":4,"amount":0,"reference":-3,"api_type":11,"api_uid":"device-1","session_id":"{session}","version":"1.2.3","__id":"{id}"})"},
        {"payment, nothing set",
         [](auto& tws) {
             // The four texts of a payment stay in the row as null, where a transaction would
             // leave out the unset ones.
             TWSAnalytics::PaymentEvent ev;
             Push(tws, ev);
         },
         R"({"type":"payment","stamp":"2021-02-03 04:05:06","subtype":null,"amount":null,"currency":null,"product_id":null,"api_type":11,"api_uid":"device-1","session_id":"{session}","version":"1.2.3","__id":"{id}"})"},
        {"payment, texts that need escaping",
         [](auto& tws) {
             TWSAnalytics::PaymentEvent ev;
             ev.EventSubType = "bank_purchase";
             // The amount of a payment is a text and keeps its quotes and its digits exactly as
             // given.
             ev.Amount = "4.99";
             // An empty currency goes out as "" and so remains different from an unset one, which
             // is null.
             ev.Currency = "";
             // Quotes, the line break, the backslash and the tab must be escaped, while the slash
             // and the non-ASCII letters pass through as they are. The expected row is a raw
             // string, so the backslashes in it are real characters of the JSON.
             ev.ProductId = "pack \"ünï\"\n\\/\t";
             Push(tws, ev);
         },
         R"({"type":"payment","stamp":"2021-02-03 04:05:06","subtype":"bank_purchase","amount":"4.99","currency":"","product_id":"pack \"ünï\"\n\\/\t","api_type":11,"api_uid":"device-1","session_id":"{session}","version":"1.2.3","__id":"{id}"})"},
        {"transaction, nothing set",
         [](auto& tws) {
             // Only level and amount appear, as 0; the subtype, the pattern and the other texts
             // are left out.
             TWSAnalytics::TransactionEvent ev;
             Push(tws, ev);
         },
         R"({"type":"transaction","stamp":"2021-02-03 04:05:06","level":0,"amount":0,"api_type":11,"api_uid":"device-1","session_id":"{session}","version":"1.2.3","__id":"{id}"})"},
        {"transaction, empty texts",
         [](auto& tws) {
             TWSAnalytics::TransactionEvent ev;
             // An empty subtype is still written as "", but the five empty texts below are left
             // out just as if they were unset. The order of these assignments has no influence on
             // the row.
             ev.EventSubType = "";
             ev.Currency = "";
             ev.Category = "";
             ev.CategoryId = "";
             ev.Reference = "";
             ev.ProductId = "";
             Push(tws, ev);
         },
         R"({"type":"transaction","stamp":"2021-02-03 04:05:06","subtype":"","level":0,"amount":0,"api_type":11,"api_uid":"device-1","session_id":"{session}","version":"1.2.3","__id":"{id}"})"},
        {"transaction",
         [](auto& tws) {
             TWSAnalytics::TransactionEvent ev;
             ev.EventSubType = "bank_purchase";
             // The largest 32-bit integer; together with the smallest one below it shows that
             // neither end is cut or rounded.
             ev.LevelId = 2147483647;
             ev.LevelPattern = 1;
             // Written as a subtraction because 2147483648 does not fit an int, so putting a minus
             // sign in front of it would begin from a wider type.
             ev.Amount = -2147483647 - 1;
             ev.Currency = "HARD";
             ev.Category = "c";
             ev.CategoryId = "7";
             ev.Reference = "r";
             ev.ProductId = "p";
             Push(tws, ev);
         },
         R"({"type":"transaction","stamp":"2021-02-03 04:05:06","subtype":"bank_purchase","level":2147483647,"level_pattern":1,"amount":-2147483648,"currency":"HARD","category":"c","category_id":"7","reference":"r","product_id":"p","api_type":11,"api_uid":"device-1","session_id":"{session}","version":"1.2.3","__id":"{id}"})"},
        {"tutorial step, nothing set",
         [](auto& tws) {
             // Subtype, level and amount are present even when unset, and there is no pattern key
             // for this kind.
             TWSAnalytics::TutorialStepEvent ev;
             Push(tws, ev);
         },
         R"({"type":"tutorial_step","stamp":"2021-02-03 04:05:06","subtype":null,"level":0,"amount":0,"api_type":11,"api_uid":"device-1","session_id":"{session}","version":"1.2.3","__id":"{id}"})"},
        {"tutorial step",
         [](auto& tws) {
             TWSAnalytics::TutorialStepEvent ev;
             ev.EventSubType = "intro";
             ev.LevelId = 2;
             ev.Amount = 3;
             Push(tws, ev);
         },
         R"({"type":"tutorial_step","stamp":"2021-02-03 04:05:06","subtype":"intro","level":2,"amount":3,"api_type":11,"api_uid":"device-1","session_id":"{session}","version":"1.2.3","__id":"{id}"})"},
    };
    return cases;
}

// Same arrangement for the other client, whose rows differ in shape: id and type come first, the
// fields sit in a nested "data" object, and there is no session key.
const std::vector<TallyCase>& TallyCases() {
    static const std::vector<TallyCase>
        cases{
            {"login",
             [](auto& tally) {
                 Tallybird::LoginEvent ev;
                 ev.Cohort = 4;
                 ev.AbTest = 1;
                 Push(tally, ev);
             },
             R"({"id":"{id}","type":"login","data":{"stamp":"2021-02-03 04:05:06","cohort":4,"ab_test":1,"api_type":11,"api_uid":"device-1","version":"1.2.3"}})"},
            {"install, nothing set",
             [](auto& tally) {
                 // The source starts as an empty text and not as null, unlike most unset texts in
                 // these tables.
                 Tallybird::InstallEvent ev;
                 Push(tally, ev);
             },
             R"({"id":"{id}","type":"install","data":{"stamp":"2021-02-03 04:05:06","cohort":0,"source":"","ab_test":0,"api_type":11,"api_uid":"device-1","version":"1.2.3"}})"},
            {"install without a source",
             [](auto& tally) {
                 Tallybird::InstallEvent ev;
                 ev.Cohort = 3;
                 // Clearing the source gives null, so this field has three outcomes: "" by
                 // default, null when cleared, and the text when set.
                 ev.Source = std::nullopt;
                 ev.AbTest = 2;
                 Push(tally, ev);
             },
             R"({"id":"{id}","type":"install","data":{"stamp":"2021-02-03 04:05:06","cohort":3,"source":null,"ab_test":2,"api_type":11,"api_uid":"device-1","version":"1.2.3"}})"},
            {"install",
             [](auto& tally) {
                 Tallybird::InstallEvent ev;
                 ev.Source = "non-organic";
                 Push(tally, ev);
             },
             R"({"id":"{id}","type":"install","data":{"stamp":"2021-02-03 04:05:06","cohort":0,"source":"non-organic","ab_test":0,"api_type":11,"api_uid":"device-1","version":"1.2.3"}})"},
            {"content start, nothing set",
             [](auto& tally) {
                 // The chain is null when unset, while the ids and times are plain numbers that
                 // start at 0.
                 Tallybird::ContentStartEvent ev;
                 Push(tally, ev);
             },
             R"({"id":"{id}","type":"content_start","data":{"stamp":"2021-02-03 04:05:06","ab_test":0,"content_id":0,"content_chain":null,"content_time":0,"slot_id":0,"slot_time":0,"api_type":11,"api_uid":"device-1","version":"1.2.3"}})"},
            {"content start",
             [](auto& tally) {
                 Tallybird::ContentStartEvent ev;
                 // Each field gets a different value, so two fields written under each other's
                 // keys would be noticed.
                 ev.AbTest = 1;
                 ev.ContentId = 2;
                 ev.ContentChain = "chain";
                 ev.ContentTime = 30;
                 ev.SlotId = 4;
                 ev.SlotTime = 50;
                 Push(tally, ev);
             },
             R"({"id":"{id}","type":"content_start","data":{"stamp":"2021-02-03 04:05:06","ab_test":1,"content_id":2,"content_chain":"chain","content_time":30,"slot_id":4,"slot_time":50,"api_type":11,"api_uid":"device-1","version":"1.2.3"}})"},
            {"content win, nothing set",
             [](auto& tally) {
                 // The outcome picks the type text, and the two lists are null until they are
                 // given.
                 Tallybird::ContentOutcomeEvent ev(Outcome::Win);
                 Push(tally, ev);
             },
             R"({"id":"{id}","type":"content_win","data":{"stamp":"2021-02-03 04:05:06","ab_test":0,"boosters":null,"content_id":0,"content_chain":null,"content_time":0,"elapsed":null,"slot_id":0,"slot_time":0,"api_type":11,"api_uid":"device-1","version":"1.2.3"}})"},
            {"content win",
             [](auto& tally) {
                 Tallybird::ContentOutcomeEvent ev(Outcome::Win);
                 ev.AbTest = 1;
                 // Deliberately not in ascending order, to show that the list is written as given
                 // and not sorted.
                 ev.Boosters = std::vector<int>{6, 4};
                 ev.ContentId = 2;
                 // An empty chain stays "" here, in contrast to the null of an unset one.
                 ev.ContentChain = "";
                 ev.ContentTime = 30;
                 // The -1 is an ordinary entry for the row and goes out with the others.
                 ev.Elapsed = std::vector<int>{5, 10, -1};
                 ev.SlotId = 4;
                 ev.SlotTime = 50;
                 Push(tally, ev);
             },
             R"({"id":"{id}","type":"content_win","data":{"stamp":"2021-02-03 04:05:06","ab_test":1,"boosters":[6,4],"content_id":2,"content_chain":"","content_time":30,"elapsed":[5,10,-1],"slot_id":4,"slot_time":50,"api_type":11,"api_uid":"device-1","version":"1.2.3"}})"},
            {"content fail",
             [](auto& tally) {
                 Tallybird::ContentOutcomeEvent ev(Outcome::Fail);
                 // A list that was set but has no entries becomes [], while the unset elapsed list
                 // in the same row is null.
                 ev.Boosters = std::vector<int>{};
                 ev.ContentId = 8;
                 Push(tally, ev);
             },
             R"({"id":"{id}","type":"content_fail","data":{"stamp":"2021-02-03 04:05:06","ab_test":0,"boosters":[],"content_id":8,"content_chain":null,"content_time":0,"elapsed":null,"slot_id":0,"slot_time":0,"api_type":11,"api_uid":"device-1","version":"1.2.3"}})"},
            {"content exit",
             [](auto& tally) {
                 Tallybird::ContentOutcomeEvent ev(Outcome::Exit);
                 // Round brackets make ten entries of -1; with braces the list would hold just the
                 // two numbers 10 and -1.
                 ev.Elapsed = std::vector<int>(10, -1);
                 // Negative times are passed on and not raised to 0.
                 ev.SlotTime = -5;
                 Push(tally, ev);
             },
             R"({"id":"{id}","type":"content_exit","data":{"stamp":"2021-02-03 04:05:06","ab_test":0,"boosters":null,"content_id":0,"content_chain":null,"content_time":0,"elapsed":[-1,-1,-1,-1,-1,-1,-1,-1,-1,-1],"slot_id":0,"slot_time":-5,"api_type":11,"api_uid":"device-1","version":"1.2.3"}})"},
            {"game start, nothing set",
             [](auto& tally) {
                 // The type text comes from the stage given here, and the booster list is null
                 // until it is set.
                 Tallybird::GameStageEvent ev(GameStage::Start);
                 Push(tally, ev);
             },
             R"({"id":"{id}","type":"game_start","data":{"stamp":"2021-02-03 04:05:06","level_id":0,"level_time":0,"cohort":0,"conversion":0,"boosters":null,"ab_test":0,"api_type":11,"api_uid":"device-1","version":"1.2.3"}})"},
            {"game start",
             [](auto& tally) {
                 Tallybird::GameStageEvent ev(GameStage::Start);
                 ev.LevelId = 31;
                 ev.LevelTime = 120;
                 ev.Cohort = 2;
                 ev.Conversion = 1;
                 ev.AbTest = 3;
                 // Assigned last but written before "ab_test", since the key order belongs to the
                 // event and not to the caller. The repeated 50 stays in the list twice.
                 ev.Boosters = std::vector<int>{50, 50, 4};
                 Push(tally, ev);
             },
             R"({"id":"{id}","type":"game_start","data":{"stamp":"2021-02-03 04:05:06","level_id":31,"level_time":120,"cohort":2,"conversion":1,"boosters":[50,50,4],"ab_test":3,"api_type":11,"api_uid":"device-1","version":"1.2.3"}})"},
            {"game fail",
             [](auto& tally) {
                 // Level time, cohort and conversion are left alone and still appear as 0 beside
                 // the fields that were set.
                 Tallybird::GameStageEvent ev(GameStage::Fail);
                 ev.LevelId = 31;
                 ev.AbTest = 3;
                 ev.Boosters = std::vector<int>{6};
                 Push(tally, ev);
             },
             R"({"id":"{id}","type":"game_fail","data":{"stamp":"2021-02-03 04:05:06","level_id":31,"level_time":0,"cohort":0,"conversion":0,"boosters":[6],"ab_test":3,"api_type":11,"api_uid":"device-1","version":"1.2.3"}})"},
            {"game end, nothing set",
             [](auto& tally) {
                 // Carries the same fields as a game start, but with "ab_test" before "boosters",
                 // so the two rows cannot share one expected key order.
                 Tallybird::GameEndEvent ev;
                 Push(tally, ev);
             },
             R"({"id":"{id}","type":"game_end","data":{"stamp":"2021-02-03 04:05:06","level_id":0,"level_time":0,"cohort":0,"conversion":0,"ab_test":0,"boosters":null,"api_type":11,"api_uid":"device-1","version":"1.2.3"}})"},
            {"game end",
             [](auto& tally) {
                 Tallybird::GameEndEvent ev;
                 ev.LevelId = 31;
                 ev.LevelTime = 120;
                 ev.Cohort = 2;
                 ev.Conversion = 1;
                 ev.AbTest = 3;
                 ev.Boosters = std::vector<int>{5};
                 Push(tally, ev);
             },
             R"({"id":"{id}","type":"game_end","data":{"stamp":"2021-02-03 04:05:06","level_id":31,"level_time":120,"cohort":2,"conversion":1,"ab_test":3,"boosters":[5],"api_type":11,"api_uid":"device-1","version":"1.2.3"}})"},
            {"payment, nothing set",
             [](auto& tally) {
                 // Amount and currency are texts and become null when unset; the references are
                 // numbers and become 0.
                 Tallybird::PaymentEvent ev;
                 Push(tally, ev);
             },
             R"({"id":"{id}","type":"payment","data":{"stamp":"2021-02-03 04:05:06","cohort":0,"ref":0,"ref_id":0,"amount":null,"currency":null,"ab_test":0,"api_type":11,"api_uid":"device-1","version":"1.2.3"}})"},
            {"payment",
             [](auto& tally) {
                 Tallybird::PaymentEvent ev;
                 ev.Cohort = 4;
                 ev.Ref = 2;
                 ev.RefId = 17;
                 ev.Amount = "0.99";
                 // Quotes inside the currency are escaped, and the currency sign passes through
                 // unescaped.
                 ev.Currency = "R\"U\"B ₽";
                 ev.AbTest = 1;
                 Push(tally, ev);
             },
             R"({"id":"{id}","type":"payment","data":{"stamp":"2021-02-03 04:05:06","cohort":4,"ref":2,"ref_id":17,"amount":"0.99","currency":"R\"U\"B ₽","ab_test":1,"api_type":11,"api_uid":"device-1","version":"1.2.3"}})"},
            {"transaction",
             [](auto& tally) {
                 // Each field gets its own number, among them a negative amount, so a mix-up
                 // between neighbouring keys changes the row.
                 Tallybird::TransactionEvent ev;
                 ev.LevelId = 3;
                 ev.LevelTime = 4;
                 ev.Cohort = 5;
                 ev.Debit = 1;
                 ev.Type = 20;
                 ev.Amount = -25;
                 ev.Ref = 8;
                 ev.RefId = 9;
                 ev.AbTest = 10;
                 ev.Server = 11;
                 Push(tally, ev);
             },
             R"({"id":"{id}","type":"transaction","data":{"stamp":"2021-02-03 04:05:06","level_id":3,"level_time":4,"cohort":5,"debit":1,"type":20,"amount":-25,"ref":8,"ref_id":9,"ab_test":10,"server":11,"api_type":11,"api_uid":"device-1","version":"1.2.3"}})"},
        };
    return cases;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty search text is found at every position, so the loop below would not end. The
    // Tallybird tests do pass an empty session, and for them this line makes the call do nothing.
    if (from.empty()) return;
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again: "a" to "aa" turns "ba" into "baa" and stops.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A row's text with its id and the session key named instead of spelled.
std::string Named(std::string text, const std::string& id, const std::string& session) {
    // The text was taken by value, so the caller's row keeps its real id, which is needed later
    // for the expected body.
    ReplaceAll(text, id, "{id}");
    ReplaceAll(text, session, "{session}");
    return text;
}

// A row of the table as it is stored: the id and session spelled out.
std::string Spelled(std::string row, const std::string& id, const std::string& session) {
    // The reverse of Named. Tallybird rows have no session placeholder, so the empty session
    // passed for them has nothing to replace.
    ReplaceAll(row, "{id}", id);
    ReplaceAll(row, "{session}", session);
    return row;
}

// Wraps the rows in the object that Tallybird uploads, with the device fields stated once more
// around the list.
std::string TallyEnvelope(const std::vector<std::string>& rows) {
    std::string body = R"({"api_type":11,"api_uid":"device-1","source":"mobile","data":[)";
    // The comma goes in front of each row but the first, so there is none at the end, and an empty
    // list gives "data":[].
    for (std::size_t i = 0; i < rows.size(); ++i) body += (i > 0 ? "," : "") + rows[i];
    return body + "]}";
}

// The TWS upload is a bare array without an envelope, because its rows already carry the device,
// session and version themselves.
std::string TwsArray(const std::vector<std::string>& rows) {
    std::string body = "[";
    for (std::size_t i = 0; i < rows.size(); ++i) body += (i > 0 ? "," : "") + rows[i];
    return body + "]";
}

struct AnalyticsBodies : ::testing::Test {
    TestKit::TempFolder folder{"analytics"};
    AnalyticsTestServer server;
    AnalyticsSettings settings;
    void SetUp() override {
        Engine::Log::SetConsole(false);
        // The two clients get different paths on one server, which is how the last test tells
        // their requests apart.
        settings.TWSAnalyticsURL = server.Url("v1");
        settings.TWSAnalyticsKey = TwsKey;
        settings.TallybirdURL = server.Url("v2");
        settings.TallybirdKey = TallyKey;
        settings.SignaturePrefix = Prefix;
    }
    // The console switch is global to the log, so it is turned back on for the tests that follow.
    void TearDown() override { Engine::Log::SetConsole(true); }
};

TEST_F(AnalyticsBodies, TwsQueuesAndUploadsEveryEventKindByteForByte) {
    Clients clients(folder, settings);
    clients.Start();
    auto& tws = *clients.tws;
    // Well above the number of cases, so pushing them does not start an upload and all rows can be
    // read first.
    tws.SetMinCountToSend(1000);
    for (const auto& c : TwsCases()) c.push(tws);
    // Taken as a copy before the flush, since the ids and texts are still needed after the queue
    // has been emptied.
    const auto rows = tws.QueuedRows();
    // The loop below indexes the cases by row, so a different count has to stop the test here.
    ASSERT_EQ(rows.size(), TwsCases().size());
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(TwsCases()[i].name);
        // Comparing with placeholders keeps the failure message close to the table's text.
        EXPECT_EQ(Named(rows[i].SerializedDictionary, rows[i].Id, tws.SessionKey), TwsCases()[i].row);
        // Built from the table and not from the queued text, so the upload is compared with the
        // table as well.
        expected.push_back(Spelled(TwsCases()[i].row, rows[i].Id, tws.SessionKey));
    }
    tws.Flush();
    // Arrival at the server is not enough: the client must also have finished with the request, so
    // nothing is left in flight when the test ends.
    ASSERT_TRUE(clients.RunUntil([&] { return server.Count() == 1 && tws.InFlightCount() == 0; }));
    // All rows travel in one request and in the order they were pushed.
    EXPECT_EQ(server.Requests()[0].Body, TwsArray(expected));
}

TEST_F(AnalyticsBodies, TallybirdQueuesAndUploadsEveryEventKindByteForByte) {
    Clients clients(folder, settings);
    clients.Start();
    auto& tally = *clients.tally;
    tally.SetMinCountToSend(1000);
    for (const auto& c : TallyCases()) c.push(tally);
    const auto rows = tally.QueuedRows();
    ASSERT_EQ(rows.size(), TallyCases().size());
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(TallyCases()[i].name);
        // No session is given, and the empty text leaves the row as it is.
        EXPECT_EQ(Named(rows[i].SerializedDictionary, rows[i].Id, ""), TallyCases()[i].row);
        expected.push_back(Spelled(TallyCases()[i].row, rows[i].Id, ""));
    }
    tally.Flush();
    // One request in total also means that the TWS client, started alongside, has sent nothing.
    ASSERT_TRUE(clients.RunUntil([&] { return server.Count() == 1 && tally.InFlightCount() == 0; }));
    EXPECT_EQ(server.Requests()[0].Body, TallyEnvelope(expected));
}

// The database holds each row's text as it will be uploaded: rows an earlier version queued go out unchanged.
TEST_F(AnalyticsBodies, RowsStoredByAnEarlierRunUploadUnchanged) {
    std::vector<std::string> tws, tally;
    {
        // The repositories live in this inner block, so they are destroyed before the clients open
        // the same files.
        Analytics::SQLiteEventsDataRepository twsFile(folder / "twsanalytics_events.s3db");
        for (std::size_t i = 0; i < TwsCases().size(); ++i) {
            // Starting at 100000000000 keeps the last group at twelve digits, as in a real id: the
            // case at index 7 ends in 100000000007.
            const std::string id = "00000000-0000-4000-8000-" + std::to_string(100000000000 + i);
            // A fixed session from an imagined earlier run. If the client put its current session
            // into stored rows, the body would no longer match.
            tws.push_back(Spelled(TwsCases()[i].row, id, "4a5b6c7d-0000-4000-8000-000000000001"));
            twsFile.SaveEvent({id, tws.back()});
        }
        Analytics::SQLiteEventsDataRepository tallyFile(folder / "tallybird_events.s3db");
        for (std::size_t i = 0; i < TallyCases().size(); ++i) {
            // A different group in the middle keeps these ids apart from the ones in the other
            // file.
            const std::string id = "00000000-0000-4000-9000-" + std::to_string(100000000000 + i);
            tally.push_back(Spelled(TallyCases()[i].row, id, ""));
            tallyFile.SaveEvent({id, tally.back()});
        }
    }
    Clients clients(folder, settings);
    clients.Start();  // more rows than the count that sends at once
    ASSERT_TRUE(clients.RunUntil([&] {
        // One request is expected from each client, and both must be finished before the databases
        // are looked at.
        return server.Count() == 2 && clients.tws->InFlightCount() == 0 && clients.tally->InFlightCount() == 0;
    }));
    for (const auto& request : server.Requests()) {
        // The path decides which body to expect, because the two clients may reach the server in
        // either order.
        if (request.Path == "/v1/events/publish") {
            EXPECT_EQ(request.Body, TwsArray(tws));
        } else {
            EXPECT_EQ(request.Body, TallyEnvelope(tally));
        }
    }
    // Uploaded rows must also be gone from the files, or the next start would send them again.
    EXPECT_EQ(StoredRows(folder / "twsanalytics_events.s3db"), 0);
    EXPECT_EQ(StoredRows(folder / "tallybird_events.s3db"), 0);
}

}  // namespace
}  // namespace Tidewell
