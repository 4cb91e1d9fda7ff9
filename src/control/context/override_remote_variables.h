#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/object.h"

namespace Varkel::Kolvark {

/// Lets a tester replace the remote configuration by a named document from a server, from the next start on.
class OverrideRemoteVariables {
    VARKEL_RECORD(OverrideRemoteVariables);

    /// The document's key among the stored settings.
    static constexpr std::string_view kSettingKey = "save_overridedRemoteSet";

    /// Where the documents are listed, and what a document's name is appended to. The build's settings supply them
    /// unless the scene does.
    std::string serverRemoteTagsAddress;
    std::string serverPreAddress;

    /// Puts a stored document in force. Answers are dropped once `context` is gone.
    void Init(Object& context);
    /// These log a failure and do not call back.
    void GetKeys(std::function<void(std::vector<std::string>)> callback) const;
    void OverrideServerSet(const std::string& keyName, std::function<void()> onSuccess) const;

private:
    void Download(const std::string& address, std::function<void(const std::string& body)> onBody) const;

    Ref<Object> _context;
};

}  // namespace Varkel::Kolvark
