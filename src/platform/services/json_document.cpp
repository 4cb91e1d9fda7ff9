#include "platform/services/json_document.h"

#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

namespace Varkel {

std::optional<Json> TryParseDocument(std::string_view text, std::string source) {
    try {
        Json document = Json::Parse(text, std::move(source));
        if (!document.IsObject()) document.Fail("expected an object");
        return document;
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

Json ReadOptionalDocument(const std::filesystem::path& path) {
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return Json::Object();
    try {
        return TryParseDocument(Files::Read(path), path.string()).value_or(Json::Object());
    } catch (const IoError& error) {
        Log::Error("{}", error.what());
        return Json::Object();
    }
}

}  // namespace Varkel
