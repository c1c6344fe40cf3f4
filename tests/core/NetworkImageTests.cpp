/*
 * Checks how pictures are fetched over HTTP, cached, shown and refused, against a real server on
 * the local machine. A view is given an address, the web client is pumped as frames step, and the
 * result shows up in the view's sprite and in a cache common to all views. The slow address is
 * answered only after Release, so a test can act while its request is surely in flight. The last
 * two tests use the decoder and the cache directly, with no server.
 */
#include "core/Widgets/Images/NetworkImage.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PictureServer.h"
#include "core/Widgets/Images/NetworkImageCache.h"
#include "core/Widgets/Images/TextureDownload.h"
#include "platform/engine/Node.h"
#include "platform/engine/RoutineHost.h"
#include "platform/engine/Time.h"
#include "platform/render/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/UiHarness.h"

namespace Tidewell {
namespace {

using namespace std::chrono_literals;

// Saves a picture of one colour and returns the file's bytes. The file name holds only the size,
// so a second picture of the same size overwrites the first file, while bytes already returned are
// unaffected.
std::string PngBytes(const std::filesystem::path& folder, int width, int height, Render::Color32 color) {
    const auto file = folder / ("picture-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
    Render::Image image(width, height, std::vector<Render::Color32>(static_cast<std::size_t>(width * height), color));
    EXPECT_TRUE(image.SavePng(file).Ok());
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

constexpr Render::Color32 Red{220, 20, 20, 255};
constexpr Render::Color32 Blue{20, 20, 220, 255};

// A loopback picture server (real PNGs, an oversized body, a huge picture, text, a 404, a reply held back),
// an interface world and a web client pumped each frame.
class NetworkImageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Limits, cache and time scale are static and outlive a test, so each is set here whatever
        // ran before.
        NetworkImage::SetLimits(limits);
        NetworkImage::Cache().Clear();
        Engine::Time::SetTimeScale(1);
        const auto red = PngBytes(folder.Path(), 8, 6, Red);
        const auto blue = PngBytes(folder.Path(), 4, 4, Blue);
        // One pixel high, so its file stays far below the 64 KiB download limit and its width is
        // what gets it refused.
        const auto huge = PngBytes(folder.Path(), 3000, 1, Blue);
        // The big reply starts with a valid picture and is padded past 65536 bytes, so its length,
        // not its beginning, is the reason to refuse it.
        std::map<std::string, Testing::PictureServer::Reply> replies = {
            {"/red.png", {red}},
            {"/blue.png", {blue}},
            {"/huge.png", {huge}},
            {"/big.png", {red + std::string(limits.MaxDownloadBytes + 1, '\0')}},
            {"/text", {"not a picture", "text/plain"}},
            {"/missing", {"", "text/plain", 404}},
        };
        server = std::make_unique<Testing::PictureServer>(std::move(replies), "/slow.png",
                                                          Testing::PictureServer::Reply{red});
        port = server->Port();
        http = std::make_unique<Net::HttpClient>();
        pump = ui.GetRuntime().AddPump([this] { http->Pump(); });
    }

    void TearDown() override {
        server->Release();
        // The pump calls through http on each frame, so it is disconnected before the client is
        // destroyed; a frame stepped in between would follow a null pointer.
        pump.Disconnect();
        http.reset();
        server->Stop();
        NetworkImage::Cache().Clear();
        NetworkImage::SetLimits({});
    }

    int Hits(const std::string& path) const { return server->Hits(path); }
    std::string Url(const std::string& path) const { return server->Url(path); }

    NetworkImage& View(const std::string& name) {
        auto& rect = UI::RectTransform::CreateChild(ui.Root(), name);
        auto& view = rect.GetNode().AddComponent<NetworkImage>();
        view.SetHttpClient(http.get());
        return view;
    }
    // Frames until `done` holds or no request is left in flight (then a few more for routines to see it).
    template <class F>
    void RunUntil(F done) {
        // The count keeps a reply that never comes from hanging the test. The server answers in
        // real time, so each frame with a request pending sleeps a millisecond; without that the
        // 4000 frames could be used up before the reply arrives.
        for (int i = 0; i < 4000 && !done(); ++i) {
            ui.Step();
            if (http->PendingCount() > 0) std::this_thread::sleep_for(1ms);
        }
    }
    // With nothing pending on entry this steps just the three closing frames, so a request has to
    // be started before the call to be waited for.
    void RunUntilIdle() {
        RunUntil([this] { return http->PendingCount() == 0; });
        ui.Step(3);
    }

    NetworkImageLimits limits = [] {
        NetworkImageLimits l;
        l.MaxDownloadBytes = 64 * 1024;
        return l;
    }();
    TestKit::TempFolder folder{"widgets"};
    std::unique_ptr<Testing::PictureServer> server;
    int port = 0;
    UI::UiHarness ui;
    std::unique_ptr<Net::HttpClient> http;
    Engine::Connection pump;
};

TEST_F(NetworkImageFixture, SecondViewShowsTheCachedPictureWithoutARequest) {
    NetworkImage& first = View("First");
    first.LoadImage(Url("/red.png"));
    RunUntil([&] { return first.LoadedURL().has_value(); });
    ASSERT_EQ(first.LoadedURL(), Url("/red.png"));
    const Render::SpritePtr shown = first.OverrideSprite();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->PixelSize().x, 8);
    EXPECT_EQ(shown->PixelSize().y, 6);
    EXPECT_EQ(shown->Pivot().x, 0.5f);
    EXPECT_EQ(shown->Pivot().y, 0.5f);
    EXPECT_EQ(shown->PixelsPerUnit(), 100);
    EXPECT_EQ(shown->GetTexture()->GetPixel(3, 3), Red);

    NetworkImage& second = View("Second");
    second.LoadImage(Url("/red.png"));
    // The same sprite object is expected, not an equal picture, and no frame has been stepped
    // since the call.
    EXPECT_EQ(second.OverrideSprite(), shown);  // at once
    first.LoadImage(Url("/red.png"));           // already shown: nothing
    RunUntilIdle();
    EXPECT_EQ(Hits("/red.png"), 1);
}

TEST_F(NetworkImageFixture, ViewGoesBackToAnEarlierAddressAndToItsOwnPicture) {
    NetworkImage& view = View("View");
    Engine::RoutineHost host;
    host.StartRoutine(NetworkImage::PrefetchImage(*http, Url("/blue.png"), 0));
    view.LoadImage(Url("/red.png"));
    RunUntilIdle();
    const Render::SpritePtr red = view.OverrideSprite();
    ASSERT_TRUE(red);
    ASSERT_TRUE(NetworkImage::Cache().Contains(Url("/blue.png")));

    view.LoadImage(Url("/blue.png"), true);
    EXPECT_EQ(view.OverrideSprite()->GetTexture()->GetPixel(1, 1), Blue);
    view.LoadImage(Url("/red.png"));
    EXPECT_EQ(view.OverrideSprite(), red);

    // An empty address takes the override off and forgets the loaded address, but leaves the cache
    // alone: red comes back below at once and its hit count stays at one.
    view.LoadImage("");
    EXPECT_EQ(view.OverrideSprite(), nullptr);
    EXPECT_FALSE(view.LoadedURL().has_value());
    view.LoadImage(Url("/red.png"));
    EXPECT_EQ(view.OverrideSprite(), red);
    EXPECT_EQ(Hits("/red.png"), 1);

    // Cache only: an address not cached is not fetched.
    view.LoadImage(Url("/missing"), true);
    RunUntilIdle();
    EXPECT_EQ(Hits("/missing"), 0);
    EXPECT_EQ(view.OverrideSprite(), red);
}

TEST_F(NetworkImageFixture, RefusedDownloadsLeaveTheViewAndTheCacheAlone) {
    auto given = Render::Sprite::FromTexture(Render::Texture::Create(2, 2));
    // In order: too many bytes, too wide, not a picture, an error status, then two other schemes
    // and an address with no scheme. The first four reach the server; the red picture's count of
    // zero below shows that the ftp address was not fetched over HTTP instead.
    for (const std::string& address :
         {Url("/big.png"), Url("/huge.png"), Url("/text"), Url("/missing"), std::string("file:///etc/passwd"),
          std::string("ftp://127.0.0.1:" + std::to_string(port) + "/red.png"), std::string("red.png")}) {
        SCOPED_TRACE(address);
        NetworkImage& view = View("View");
        view.LoadImage(given);
        view.LoadImage(address);
        RunUntilIdle();
        EXPECT_EQ(view.OverrideSprite(), given);
        EXPECT_FALSE(view.LoadedURL().has_value());
        EXPECT_FALSE(NetworkImage::Cache().Contains(address));
        // The next case makes another view of the same name, so this one is destroyed and a frame
        // is stepped before it.
        Engine::Destroy(view.GetNode());
        ui.Step();
    }
    EXPECT_EQ(Hits("/big.png"), 1);
    EXPECT_EQ(Hits("/huge.png"), 1);
    EXPECT_EQ(Hits("/red.png"), 0);  // not over ftp
    // A failure is not remembered: the address is tried again.
    View("Again").LoadImage(Url("/missing"));
    RunUntilIdle();
    EXPECT_EQ(Hits("/missing"), 2);
}

TEST_F(NetworkImageFixture, PrefetchGivesUpAfterItsWaitInScaledTimeOnly) {
    Engine::RoutineHost host;
    Engine::Time::SetTimeScale(0);
    auto handle = host.StartRoutine(NetworkImage::PrefetchImage(*http, Url("/slow.png"), 2));
    RunUntil([&] { return Hits("/slow.png") > 0; });
    // Five seconds is well past the two second wait, so a routine still running shows that the
    // wait follows scaled time. At scale 1 the 2.1 seconds below are just enough to end it.
    ui.RunFor(5);  // the game stands still: the wait does not advance
    EXPECT_TRUE(host.IsRunning(handle));
    Engine::Time::SetTimeScale(1);
    ui.RunFor(2.1);
    EXPECT_FALSE(host.IsRunning(handle));
    EXPECT_EQ(http->PendingCount(), 0u);  // released
    server->Release();
    RunUntilIdle();
    EXPECT_FALSE(NetworkImage::Cache().Contains(Url("/slow.png")));
}

TEST_F(NetworkImageFixture, PrefetchFillsTheCacheOnceWithoutShowingAnything) {
    Engine::RoutineHost host;
    NetworkImage& view = View("View");
    host.StartRoutine(NetworkImage::PrefetchImage(*http, Url("/red.png"), 0));
    RunUntilIdle();
    EXPECT_TRUE(NetworkImage::Cache().Contains(Url("/red.png")));
    EXPECT_EQ(view.OverrideSprite(), nullptr);
    host.StartRoutine(NetworkImage::PrefetchImage(*http, Url("/red.png"), 0));
    RunUntilIdle();
    EXPECT_EQ(Hits("/red.png"), 1);
}

TEST_F(NetworkImageFixture, DestroyedViewReleasesItsDownload) {
    NetworkImage& view = View("View");
    view.LoadImage(Url("/slow.png"));
    RunUntil([&] { return Hits("/slow.png") > 0; });
    // Makes sure that a request is in flight; otherwise the zero after the view is destroyed would
    // prove nothing.
    ASSERT_EQ(http->PendingCount(), 1u);
    Engine::Destroy(view.GetNode());
    ui.Step(2);
    EXPECT_EQ(http->PendingCount(), 0u);
    server->Release();
    RunUntilIdle();
    EXPECT_FALSE(NetworkImage::Cache().Contains(Url("/slow.png")));
}

TEST_F(NetworkImageFixture, GivenPictureIsNotCoveredByALateDownload) {
    auto given = Render::Sprite::FromTexture(Render::Texture::Create(2, 2));
    NetworkImage& view = View("View");
    view.LoadImage(Url("/slow.png"));
    RunUntil([&] { return Hits("/slow.png") > 0; });
    // The sprite takes the view over while the address is still loading. The reply released next
    // must neither replace it nor set a loaded address.
    view.LoadImage(given);
    server->Release();
    RunUntilIdle();
    EXPECT_EQ(view.OverrideSprite(), given);
    EXPECT_FALSE(view.LoadedURL().has_value());
}

TEST(TextureDownload, PictureSizeIsCheckedBeforeDecoding) {
    // Headers that claim enormous pictures: refused from the header alone.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\x00\x01\x86\xa0\x00\x01\x86\xa0\x08\x06\0\0\0", 29);
    // The length is passed for this string and the one above because both contain zero bytes,
    // where a plain C string would end.
    std::string jpeg("\xff\xd8\xff\xe0\x00\x04\x00\x00\xff\xc0\x00\x11\x08\xff\xff\xff\xff\x03", 18);
    for (const std::string& bytes : {png, jpeg, std::string("GIF89a"), std::string(), std::string("\x89PNG", 4)}) {
        auto result = TextureDownload::Decode(bytes, 2048);
        EXPECT_FALSE(result.Ok());
    }
    // The wording is checked because these bytes hold no picture data and would fail in decoding
    // as well; the message shows that the size was the reason.
    EXPECT_NE(TextureDownload::Decode(png, 2048).Error().find("too large"), std::string::npos);
    EXPECT_NE(TextureDownload::Decode(jpeg, 2048).Error().find("too large"), std::string::npos);
}

TEST(NetworkImageCache, LeastRecentlyUsedPicturesLeaveBeyondEitherBound) {
    auto picture = [](int side) { return Render::Sprite::FromTexture(Render::Texture::Create(side, side)); };
    NetworkImageCache byCount(2, 1 << 20);
    byCount.Put("a", picture(1));
    byCount.Put("b", picture(1));
    // Get counts as a use, which leaves "b" as the oldest entry, so the third picture pushes out
    // "b" although "a" was put in first.
    EXPECT_TRUE(byCount.Get("a"));
    byCount.Put("c", picture(1));
    EXPECT_TRUE(byCount.Contains("a"));
    EXPECT_FALSE(byCount.Contains("b"));
    EXPECT_TRUE(byCount.Contains("c"));

    NetworkImageCache byBytes(100, 1000);  // a 10×10 picture is 400 bytes
    byBytes.Put("a", picture(10));
    byBytes.Put("b", picture(10));
    byBytes.Put("b", picture(10));  // replaced, not counted twice
    EXPECT_EQ(byBytes.Bytes(), 800u);
    // A third picture would make 1200 bytes, over the bound of 1000, so the oldest, "a", leaves
    // and 800 remain.
    byBytes.Put("c", picture(10));
    EXPECT_FALSE(byBytes.Contains("a"));
    EXPECT_EQ(byBytes.Count(), 2u);
    // 20×20 pixels at four bytes each are 1600 bytes; making room by dropping others could never
    // be enough.
    byBytes.Put("huge", picture(20));  // larger than the whole bound: not kept, nothing dropped for it
    EXPECT_FALSE(byBytes.Contains("huge"));
    EXPECT_EQ(byBytes.Count(), 2u);
    // Lowering a bound takes effect at once: "b" is older than "c" and leaves without another Put.
    byBytes.SetBounds(1, 1000);
    EXPECT_EQ(byBytes.Count(), 1u);
    EXPECT_TRUE(byBytes.Contains("c"));
}

}  // namespace
}  // namespace Tidewell
