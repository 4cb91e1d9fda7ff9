/*
 * Checks remote values, stored settings, the event log and the web client against real files and a
 * local server. Each test starts a TestEngine, damages or fills files in its folders or calls a
 * service, then compares results, file contents and logged errors. TakeErrors is given a piece of
 * the message, so a test states which complaint it expects as well as how many. Web answers arrive
 * through a callback, so Fetch keeps running frames until one has come.
 */
#include <future>

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/services/event_sink.h"
#include "platform/services/grindle.h"
#include "platform/services/http_client.h"
#include "platform/services/stored_settings.h"
#include "support/as_stranger.h"
#include "support/http_server.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

using testing::HasSubstr;

class RemoteValuesTest : public testing::Test {
protected:
    RemoteValuesTest() {
        assets.Write("remote.json",
                     R"({ "lives": 3, "speed": "1.5", "on": 1, "empty": "", "gone": 1, "quests": { "a": [1] } })");
    }

    TemporaryFolder assets;
    TemporaryFolder data;
    // Declared after the folders because it is built from their paths, and so destroyed before
    // them. The constructor body writes remote.json once the engine exists, so the values must be
    // read later than engine start.
    TestEngine engine{{.assetFolder = assets.path, .dataFolder = data.path}};
};

TEST_F(RemoteValuesTest, TheDataFolderOverridesKeyByKeyAndAbsentIsNotEmpty) {
    data.Write("remote.json", R"({ "lives": "5", "gone": null })");
    // The data folder's "5" wins over the asset's 3 although it is text; speed is missing there
    // and still comes from the assets.
    EXPECT_EQ(Grindle::GetRemoteInt("lives", 0), 5);
    EXPECT_EQ(Grindle::GetRemoteFloat("speed", 0), 1.5f);
    EXPECT_TRUE(Grindle::GetRemoteBool("on", false));
    EXPECT_EQ(Grindle::GetRemoteString("quests"), R"({"a":[1]})");
    EXPECT_EQ(Grindle::GetRemoteString("empty", "default"), "");
    // A null in the data folder takes the asset's value away, which differs from the empty string
    // above: that one counts as present and beats the default.
    EXPECT_EQ(Grindle::GetRemoteString("gone"), std::nullopt);

    EXPECT_TRUE(Grindle::InitializeRemote(R"({ "lives": 9 })"));
    EXPECT_EQ(Grindle::GetRemoteInt("lives", 0), 9);
    // InitializeRemote replaces the whole set instead of merging into it, so the asset's speed is
    // gone.
    EXPECT_EQ(Grindle::GetRemoteString("speed"), std::nullopt);
}

TEST_F(RemoteValuesTest, NonsenseIsLoggedOnceAndLeavesWhatWasThere) {
    data.Write("remote.json", R"({ "lives": )");
    EXPECT_FALSE(Grindle::InitializeRemote("[1]"));
    EXPECT_EQ(Grindle::GetRemoteInt("lives", 0), 3);
    // One error is for the data file that breaks off, the other for "[1]", which is valid JSON but
    // not an object.
    EXPECT_EQ(engine.TakeErrors("remote"), 2);

    Grindle::InitializeRemote(R"({ "a": 1.5, "b": 99999999999, "c": "NaN", "d": "yes" })");
    // 1.5 is not whole and 99999999999 is above the int limit of 2147483647, so both give the
    // fallback. "a" is read twice but complained about once, which makes four errors for four
    // keys.
    for (const char* key : {"a", "a", "b"}) EXPECT_EQ(Grindle::GetRemoteInt(key, 7), 7);
    EXPECT_EQ(Grindle::GetRemoteFloat("c", 7), 7);
    EXPECT_TRUE(Grindle::GetRemoteBool("d", true));
    EXPECT_EQ(engine.TakeErrors("Remote value"), 4);
}

TEST(StoredSettings, SurviveARestartButNotDamage) {
    TestEngine engine;
    Engine::Get<StoredSettings>().SetInt("sound", 0);
    Engine::Get<StoredSettings>().SetString("text", "\"quoted\"\n");
    Engine::Get<StoredSettings>().SetInt("gone", 1);
    Engine::Get<StoredSettings>().DeleteKey("gone");
    engine.Restart();
    EXPECT_EQ(Engine::Get<StoredSettings>().GetInt("sound", 1), 0);
    EXPECT_EQ(Engine::Get<StoredSettings>().GetString("text"), "\"quoted\"\n");
    // A value of another type counts as missing: the text is not turned into a number, and the
    // fallback 4 comes back.
    EXPECT_EQ(Engine::Get<StoredSettings>().GetInt("text", 4), 4);
    EXPECT_FALSE(Engine::Get<StoredSettings>().HasKey("gone"));

    Files::WriteAtomically(Engine::Settings().dataFolder / "preferences.json", "{\"sound\": 0");
    engine.Restart();
    EXPECT_EQ(Engine::Get<StoredSettings>().GetInt("sound", 1), 1);
    EXPECT_EQ(engine.TakeErrors("preferences.json"), 1);
}

TEST(StoredSettings, AFileThatCannotBeReadIsKeptAsideBeforeTheNextChange) {
    using Spoil = std::function<void(const std::filesystem::path&)>;
    const auto write = [](std::string text) {
        // The text is captured by value because the returned function runs long after the
        // parameter of the outer one is gone.
        return [text](const std::filesystem::path& path) { Files::WriteAtomically(path, text); };
    };
    const auto unreadable = [&](const std::filesystem::path& path) {
        write("{\"sound\": 0}")(path);
        std::filesystem::permissions(path, std::filesystem::perms::none);
    };
    // What is claimed of the error shows that the damaged bytes are not quoted as they are.
    const std::tuple<const char*, Spoil, const char*> cases[] = {
        {"cut short", write("{\"sound\": 0, \"vibra"), "preferences.json"},
        {"garbage", write("\xFF\x1B[2J"), "\\xFF"},
        {"a folder", [](const std::filesystem::path& path) { create_directories(path / "x"); }, "preferences.json"},
        {"a link to itself", [](const std::filesystem::path& path) { create_symlink(path.filename(), path); },
         "preferences.json"},
        {"not ours to read", unreadable, "Permission denied"},
    };
    for (const auto& [name, spoil, error] : cases) {
        SCOPED_TRACE(name);
        TestEngine engine;
        const std::filesystem::path path = Engine::Settings().dataFolder / "preferences.json";
        // Others may pass through the folder but not list or write it, so the stranger can reach
        // the file and is stopped by the file's own permissions.
        std::filesystem::permissions(Engine::Settings().dataFolder,
                                     std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
        spoil(path);
        // symlink_status looks at the link itself; following the link that points to itself would
        // fail.
        const std::filesystem::file_status spoiled = std::filesystem::symlink_status(path);
        std::optional<StoredSettings> settings;
        {
            // The scope ends before SetInt, because the stranger has no right to write in this
            // folder.
            const AsStranger stranger;  // Which only a file's own permissions keep out.
            settings.emplace();
        }
        EXPECT_EQ(engine.TakeErrors(error), 1);
        EXPECT_EQ(settings->GetInt("sound", 1), 1);
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), spoiled.type()) << "nothing is touched before a change";
        settings->SetInt("music", 0);
        settings.reset();  // Waits for the write.
        // The same type under the new name shows that the folder, link or file was moved as it
        // was, not copied or recreated.
        EXPECT_EQ(std::filesystem::symlink_status(path.string() + ".unreadable").type(), spoiled.type());
        EXPECT_EQ(engine.Count("is kept as"), 1);
        EXPECT_EQ(Files::Read(path), "{\"music\":0}\n");
    }
}

TEST(EventSink, WritesALineAnEventAndKeepsOnlyTheLatest) {
    TestEngine engine;
    engine.now = DateTime::From(2024, 1, 2, 3, 4, 5);
    EventSink& sink = Engine::Get<EventSink>();
    sink.capacity = 1000;
    // A line takes about 114 bytes, so 100 events make over 11000, far beyond the capacity.
    for (int i = 0; i < 100; ++i) Grindle::SendEvent("tap", i, {{"on", "two\nlines"}});

    // The expected text starts with a line break, so the last event must begin its own line. The
    // break inside "two\nlines" is escaped, which keeps one event to a line.
    EXPECT_THAT(Files::Read(sink.Path()), testing::EndsWith(R"(
{"time":"2024-01-02T03:04:05Z","service":"grindle","event":"tap","level":99,"parameters":{"on":"two\u000alines"}}
)"));
    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(sink.Path().parent_path())) total += file.file_size();
    // Counts the whole folder, so older events moved to another file are included; twice the
    // capacity is the limit.
    EXPECT_LE(total, 2000u);
}

TEST(EventSink, StartsTheFirstEventOnALineOfItsOwnWhenTheFileWasCutShort) {
    TestEngine engine;
    engine.now = DateTime::From(2024, 1, 2, 3, 4, 5);
    Files::WriteAtomically(Engine::Get<EventSink>().Path(), "{\"time\":\"2024-01-01T");
    Grindle::SendEvent("tap", 1, {});
    Grindle::SendEvent("tap", 2, {});
    EXPECT_EQ(Files::Read(Engine::Get<EventSink>().Path()), R"({"time":"2024-01-01T
{"time":"2024-01-02T03:04:05Z","service":"grindle","event":"tap","level":1,"parameters":{}}
{"time":"2024-01-02T03:04:05Z","service":"grindle","event":"tap","level":2,"parameters":{}}
)");
}

HttpResponse Fetch(TestEngine& engine, const std::string& url) {
    std::optional<HttpResponse> answer;
    // The callback writes to a local variable, which works because the loop below does not return
    // before the callback has run.
    Engine::Get<HttpClient>().Get(url, [&](const HttpResponse& response) { answer = response; });
    while (!answer) engine.RunFrame();
    return *answer;
}

TEST(HttpClient, FollowsRedirectsButNeverToAnythingButTheWeb) {
    TestEngine engine;
    const HttpServer server([](const std::string& target) {
        if (target == "/a%2F..%20b") return HttpServer::Response("found");
        return fmt::format("HTTP/1.1 302 -\r\nConnection: close\r\nLocation: {}\r\n\r\n",
                           target == "/moved" ? "/" + HttpClient::Escape("a/.. b") : "file:///etc/passwd");
    });
    // "/moved" answers with a relative address. Its escaped slash and space must arrive as %2F and
    // %20, or the server would not recognise the target.
    EXPECT_EQ(Fetch(engine, server.Address() + "moved").body, "found");
    // The file address is tried both as a redirect and directly. An empty address must also be
    // answered with a failure, or Fetch would wait forever.
    for (const std::string& url : {server.Address() + "trap", std::string("file:///etc/passwd"), std::string()}) {
        const HttpResponse response = Fetch(engine, url);
        EXPECT_FALSE(response.Succeeded()) << url;
        EXPECT_EQ(response.body, "");
    }
}

TEST(HttpClient, GivesUpOnASilentServerAndOnAnEndlessBody) {
    TestEngine engine;
    // 5 << 20 is 5242880 bytes, which has to exceed what the client accepts for a body.
    const HttpServer endless(HttpServer::Response(std::string(5 << 20, 'x')));
    EXPECT_FALSE(Fetch(engine, endless.Address()).Succeeded());

    // Declared before the server, whose handler waits on it. The handler can run once, since a
    // second get_future throws.
    std::promise<std::string> answer;
    const HttpServer silent([&](const std::string&) { return answer.get_future().get(); });
    Engine::Get<HttpClient>().timeoutSeconds = 0.05f;
    EXPECT_THAT(Fetch(engine, silent.Address()).error, HasSubstr("Timeout"));
    // Releases the handler, which would otherwise still be waiting when the server is destroyed.
    answer.set_value("");
}

}  // namespace
}  // namespace Varkel
