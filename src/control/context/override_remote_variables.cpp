/*
 * Fetches a named set of remote values from a server and stores it for later. `GetKeys` downloads
 * the names on offer and `OverrideServerSet` one set; both go through `Download`, which passes a
 * body on only if the request succeeded and the context still exists. Storing a set does not apply
 * it: `Init` hands the stored text to `Grindle` the next time it runs.
 */
#include "control/context/override_remote_variables.h"

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/services/app_settings.h"
#include "platform/services/grindle.h"
#include "platform/services/http_client.h"
#include "platform/services/json_document.h"
#include "platform/services/stored_settings.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(OverrideRemoteVariables, serverRemoteTagsAddress, serverPreAddress);

void OverrideRemoteVariables::Init(Object& context) {
    // This has to be set before any download, since a response without a live context is dropped.
    _context = context;
    const AppSettings& build = Engine::Get<AppSettings>();
    if (serverRemoteTagsAddress.empty()) serverRemoteTagsAddress = build.GetString("remoteTagsAddress");
    if (serverPreAddress.empty()) serverPreAddress = build.GetString("remoteDocumentAddress");

    const StoredSettings& stored = Engine::Get<StoredSettings>();
    if (stored.HasKey(kSettingKey)) Grindle::InitializeRemote(stored.GetString(kSettingKey));
}

void OverrideRemoteVariables::GetKeys(std::function<void(std::vector<std::string>)> callback) const {
    Download(serverRemoteTagsAddress, [callback](std::string body) {
        // Strips the list's brackets and quotes instead of parsing it: ["a","b"] becomes a,b and
        // splits into two names. A comma inside a name would split it as well.
        std::erase_if(body, [](char c) { return c == '[' || c == '"' || c == ']'; });
        callback(Split(body, ','));
    });
}

void OverrideRemoteVariables::OverrideServerSet(const std::string& keyName, std::function<void()> onSuccess) const {
    // Escaping leaves dots alone, and these two would lead out of the folder.
    if (keyName == "." || keyName == "..") return Log::Info("\"{}\" cannot name a set of remote values.", keyName);
    // Without a prefix the address stays empty, so the key name is not requested as an address by
    // itself.
    const std::string address = serverPreAddress.empty() ? "" : serverPreAddress + HttpClient::Escape(keyName);
    Download(address, [keyName, onSuccess](const std::string& body) {
        // A body that does not parse is not stored, so the earlier set survives, and `onSuccess`
        // is not called.
        if (!TryParseDocument(body, keyName)) return;
        Engine::Get<StoredSettings>().SetString(kSettingKey, body);
        if (onSuccess) onSuccess();
    });
}

void OverrideRemoteVariables::Download(const std::string& address,
                                       std::function<void(const std::string& body)> onBody) const {
    // The callback captures the context's reference and not `this`, as the answer may come after
    // this object is gone.
    Engine::Get<HttpClient>().Get(address, [context = _context, onBody](const HttpResponse& response) {
        if (!response.Succeeded()) return Log::Info("{}", response.error);
        if (context) onBody(response.body);
    });
}

}  // namespace Varkel::Kolvark
