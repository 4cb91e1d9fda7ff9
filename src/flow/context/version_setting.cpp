/*
 * Asks a web service for a version and copies its three numbers into a `VersionSetting` record.
 * Both public requests differ in address and answer layout and share `Request`, which reads the
 * answer through `TryRead` and then calls back. The record they return at once still holds the old
 * numbers; the callback is the place to read the new ones.
 */
#include "flow/context/version_setting.h"

#include "platform/assets/assets.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/scene/time.h"
#include "platform/services/app_settings.h"
#include "platform/services/http_client.h"

namespace Varkel {
namespace {

VersionSetting& Record() {
    VersionSetting* stored = Assets::TryLoad<VersionSetting>(VersionSetting::kPath);
    return stored ? *stored : New<VersionSetting>();
}

std::string BundleId() {
    return "bundleId=" + Engine::Get<AppSettings>().GetString("applicationId");
}

/// The service's answers are read by position, whether they are objects or arrays.
const Json& At(const Json& json, size_t position) {
    if (position >= (json.IsObject() ? json.Members().size() : json.Items().size())) json.Fail("too few members");
    return json.IsObject() ? json.Members()[position].value : json.Items()[position];
}

// A number may arrive as text or as a plain number: "7" and 7 both give 7.
int NumberAt(const Json& json, size_t position) {
    const Json& member = At(json, position);
    return member.IsString() ? ParseInt(member.AsString()) : member.AsInt();
}

}  // namespace

VARKEL_FIELDS(VersionSetting, majorVersion, minorVersion, patchVersion, minorVersionOffset);

VersionSetting& VersionSetting::GetNewSetting(Callback callback) {
    Log::Info("...Requesting new patch version...");
    VersionSetting& record = Record();
    // For version 1.2.3 the address ends in "&currentVersion=1.2.3", after the bundle's
    // identifier.
    record.Request(CombineURI({"request-version?", BundleId(), "&", "currentVersion=", record.FullVersionString()}),
                   Answer::HoldsVersion, std::move(callback));
    return record;
}

VersionSetting& VersionSetting::GetCurrentSetting(Callback callback) {
    VersionSetting& record = Record();
    // The service expects the doubled slash.
    record.Request(CombineURI({"/request-current-version?", BundleId()}), Answer::IsVersion, std::move(callback));
    return record;
}

std::string VersionSetting::BaseURI() {
    return Engine::Get<AppSettings>().GetString("versionServiceAddress");
}

std::string VersionSetting::CombineURI(std::initializer_list<std::string_view> parts) {
    std::string address = BaseURI();
    for (const std::string_view part : parts) address += part;
    return address;
}

void VersionSetting::Request(const std::string& address, Answer layout, Callback callback) {
    const auto onDone = [self = Ref(this), layout, callback = std::move(callback)](const HttpResponse& response) {
        if (!self) return;
        const bool success = response.Succeeded() && self->TryRead(response.body, layout);
        // A failure turns 1.0.4 into 1.0.5. The limit keeps the addition from overflowing, so at
        // the largest `int` the version stays as it is.
        if (!success && self->patchVersion < std::numeric_limits<int>::max()) ++self->patchVersion;
        if (callback) callback(success, *self);
    };
    // Without a service the combined address would be a bare path, so an empty one is passed
    // instead.
    Engine::Get<HttpClient>().Get(BaseURI().empty() ? "" : address, onDone);
}

bool VersionSetting::TryRead(std::string_view body, Answer layout) {
    try {
        const Json answer = Json::Parse(body);
        // In the `HoldsVersion` layout the version is the second member, with its own three
        // numbers inside.
        const Json& version = layout == Answer::HoldsVersion ? At(answer, 1) : answer;
        // The three numbers are read into a temporary tuple before any is assigned, so an answer
        // with a bad third number leaves the record untouched.
        std::tie(majorVersion, minorVersion, patchVersion) =
            std::tuple(NumberAt(version, 0), NumberAt(version, 1), NumberAt(version, 2));
        return true;
    } catch (const Error&) {
        return false;
    }
}

std::string VersionSetting::DateNumber() const {
    // With an offset of 100, 7 November 2020 gives 102.
    return ToText(minorVersionOffset + (Calendar::UtcNow() - DateTime::From(2020, 11, 5)).Days());
}

std::string VersionSetting::HourMinuteNumber() {
    return Calendar::UtcNow().ToString("HHmm");
}

}  // namespace Varkel
