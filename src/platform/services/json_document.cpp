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

std::optional<Json> TryReadOptionalDocument(const std::filesystem::path& path) {
    std::error_code ignored;  // Only a name that leads nowhere is missing; a link that loops or a file that may not be
                              // looked at cannot be read, and reading says why.
    if (std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::not_found)
        return Json::Object();
    try {
        return TryParseDocument(Files::Read(path), path.string());
    } catch (const IoError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

Json ReadOptionalDocument(const std::filesystem::path& path) {
    return TryReadOptionalDocument(path).value_or(Json::Object());
}

}  // namespace Varkel
