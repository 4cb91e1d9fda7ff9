#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "platform/assets/asset.h"

namespace Varkel {

/// The build's version, and the client of the web service that hands versions out.
class VersionSetting : public Asset {
    VARKEL_TYPE(VersionSetting, Asset);

    /// A request that fails, or whose answer cannot be read, raises the patch version by one instead.
    using Callback = std::function<void(bool success, VersionSetting& setting)>;

    /// The record that requests update, in memory only. Without that file each request makes a default record.
    static constexpr std::string_view kPath = "VarkelVersionSetting";

    int majorVersion = 1;
    int minorVersion = 0;
    int patchVersion = 0;
    /// Added to `DateNumber`.
    int minorVersionOffset = 0;

    /// These return the record at once, and call back in a later frame.
    static VersionSetting& GetNewSetting(Callback callback);
    static VersionSetting& GetCurrentSetting(Callback callback);

    /// The service's address from the build's settings, ending in a slash; empty when there is no service.
    static std::string BaseURI();
    static std::string CombineURI(std::initializer_list<std::string_view> parts);

    std::string MajorVersion() const { return std::to_string(majorVersion); }
    std::string MinorVersion() const { return std::to_string(minorVersion); }
    std::string PatchVersion() const { return std::to_string(patchVersion); }
    std::string BasicVersionString() const { return MajorVersion() + "." + MinorVersion(); }
    std::string FullVersionString() const { return BasicVersionString() + "." + PatchVersion(); }

    /// For build labels: whole days since 5 November 2020, and the time as in "0905", both in UTC.
    std::string DateNumber() const;
    static std::string HourMinuteNumber();

private:
    enum class Answer { IsVersion, HoldsVersion };

    void Request(const std::string& address, Answer layout, Callback callback);
    bool TryRead(std::string_view body, Answer layout);
};

}  // namespace Varkel
