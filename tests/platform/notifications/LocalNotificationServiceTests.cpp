/*
 * Checks the bookkeeping of the notification service: scheduling returns a positive id, and that
 * id finds or cancels the entry later. Each test builds its own service, and the constructor
 * argument stands for a separate run where ids have to differ. No test waits for a delay to pass.
 */
#include "platform/notifications/LocalNotificationService.h"

#include <gtest/gtest.h>

#include <set>

namespace Notify {
namespace {

NotificationRequest Request(std::string title, std::int64_t delay) {
    NotificationRequest request;
    request.Title = std::move(title);
    request.Message = "text";
    request.DelaySeconds = delay;
    return request;
}

TEST(LocalNotificationService, KeepsWhatIsScheduledUntilItIsCancelled) {
    LocalNotificationService service;
    auto request = Request("first", 60);
    request.SmallIconColor = {0.0f, 0.6f, 1.0f};
    const int first = service.Schedule(request);
    const int second = service.Schedule(Request("second", 120));
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    EXPECT_NE(first, second);
    ASSERT_EQ(service.Scheduled().size(), 2u);
    EXPECT_EQ(service.Scheduled()[0].Id, first);
    // An assertion that ends the test, because the lines below dereference the result.
    ASSERT_NE(service.Find(first), nullptr);
    EXPECT_EQ(service.Find(first)->Request.DelaySeconds, 60);
    EXPECT_FLOAT_EQ(service.Find(first)->Request.SmallIconColor.G, 0.6f);

    service.Cancel(first);
    EXPECT_EQ(service.Find(first), nullptr);
    ASSERT_EQ(service.Scheduled().size(), 1u);
    EXPECT_EQ(service.Scheduled()[0].Request.Title, "second");

    service.CancelAll();
    EXPECT_TRUE(service.Scheduled().empty());
}

TEST(LocalNotificationService, CancellingAnUnknownOrCancelledIdChangesNothing) {
    LocalNotificationService service;
    const int id = service.Schedule(Request("kept", 10));
    // Only one id has been handed out, so its successor, a negative number and zero all name
    // nothing.
    service.Cancel(id + 1);
    service.Cancel(-1);
    service.Cancel(0);
    ASSERT_EQ(service.Scheduled().size(), 1u);
    service.Cancel(id);
    service.Cancel(id);
    EXPECT_TRUE(service.Scheduled().empty());
}

TEST(LocalNotificationService, IdsAreNeverReusedInARunEvenAfterCancelling) {
    // Each entry is cancelled at once, so an id freed by cancelling would have 499 chances at most
    // to come back; the set's insert reports false on the first repeat.
    LocalNotificationService service(7);
    std::set<int> ids;
    for (int i = 0; i < 500; ++i) {
        const int id = service.Schedule(Request("n", i));
        EXPECT_GT(id, 0);
        EXPECT_TRUE(ids.insert(id).second);
        service.Cancel(id);
    }
}

TEST(LocalNotificationService, AnotherRunDrawsOtherIds) {
    // A run cancels the ids the run before stored; they must not name its own notifications.
    LocalNotificationService earlier(1), later(2);
    std::set<int> earlierIds;
    for (int i = 0; i < 6; ++i) earlierIds.insert(earlier.Schedule(Request("n", i)));
    // Six draws from the second service are looked up among the first one's six.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(earlierIds.count(later.Schedule(Request("n", i))), 0u);
}

}  // namespace
}  // namespace Notify
