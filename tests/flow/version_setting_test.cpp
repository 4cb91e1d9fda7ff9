/*
 * Asks a local HTTP server for version numbers and checks how the answers, good or broken, change
 * the stored version record. Ask starts a request and runs frames until its callback has come, so
 * the requests of a test follow one another.
 */
#include "flow/context/version_setting.h"

#include "platform/services/app_settings.h"
#include "support/http_server.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

using testing::ElementsAre;

/// The version that a request ends with, after a "!" if it failed.
std::string Ask(TestEngine& engine, VersionSetting& (*request)(VersionSetting::Callback), const HttpServer* server) {
    Engine::Get<AppSettings>().Set("versionServiceAddress", server ? server->Address() : "");
    std::string outcome;
    request(
        [&](bool success, VersionSetting& version) { outcome = (success ? "" : "!") + version.FullVersionString(); });
    // The callback must not come from inside the request; an empty outcome means that it is still
    // pending.
    EXPECT_EQ(outcome, "");
    while (outcome.empty()) engine.RunFrame();  // The client's own time-out ends this.
    return outcome;
}

TEST(VersionSetting, AnswersAreReadByPositionIntoTheOneStoredRecord) {
    const TemporaryFolder assets;
    assets.Write("settings.json", R"({ "applicationId": "app.id" })");
    assets.Write("VarkelVersionSetting.json", R"({ "$type": "VersionSetting", "minorVersionOffset": 100 })");
    TestEngine engine({.assetFolder = assets.path});
    const HttpServer server([](const std::string& target) {
        // Names are ignored and the numbers taken in order, even quoted or nested: 2, "5" and 31
        // give 2.5.31, while true is passed over.
        return HttpServer::Response(target.starts_with("//") ? R"({ "z": 2, "y": "5", "x": 31 })"
                                                             : R"({ "ok": true, "a": [1, 4, 12] })");
    });

    EXPECT_EQ(Ask(engine, VersionSetting::GetCurrentSetting, &server), "2.5.31");
    EXPECT_EQ(Ask(engine, VersionSetting::GetNewSetting, &server), "1.4.12");
    // With no address the request fails and the patch of the stored 1.4.12 goes up by one; the
    // server does not see this request.
    EXPECT_EQ(Ask(engine, VersionSetting::GetNewSetting, nullptr), "!1.4.13");
    EXPECT_THAT(server.Requests(), ElementsAre("//request-current-version?bundleId=app.id",
                                               "/request-version?bundleId=app.id&currentVersion=2.5.31"));

    engine.now = DateTime::From(2020, 11, 6, 9, 5);
    EXPECT_EQ(Assets::Load<VersionSetting>(VersionSetting::kPath).DateNumber(), "101");
    EXPECT_EQ(VersionSetting::HourMinuteNumber(), "0905");
}

TEST(VersionSetting, GarbageCountsAsAFailureAndChangesOnlyThePatch) {
    TestEngine engine;
    // A good body under status 500 and a body shorter than its Content-Length both count as
    // failures, and no 7 reaches the record.
    std::vector<std::string> responses{HttpServer::Response("[7, 7, 7]", 500), "", "\xFF\xFE not HTTP",
                                       "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n[7, 7, 7]"};
    for (const char* body :
         {"", "<html>", "7", "[7, 7]", "[7, 7, null]", "[7, 7, 1.5]", "[7, 7, \"x\"]", "[7, 7, 1e30]"}) {
        responses.push_back(HttpServer::Response(body));
    }
    // Nesting this deep can overflow the stack of a parser that recurses without a limit.
    responses.push_back(HttpServer::Response(std::string(100'000, '[')));

    for (const std::string& response : responses) {
        const HttpServer server(response);
        // The expected version is the same for the whole list, so failures of this request do not
        // add up.
        EXPECT_EQ(Ask(engine, VersionSetting::GetCurrentSetting, &server), "!1.0.1") << response.substr(0, 80);
    }
}

}  // namespace
}  // namespace Varkel
