#pragma once

#include "platform/reflect/reflected.h"

namespace Varkel {

class ContentReader;
class Json;

/// The id of a component in its piece. In a level file it is written "@name".
struct ElementReference {
    VARKEL_RECORD(ElementReference);

    static constexpr int kNone = -1;

    ElementReference(int id = kNone) : id(id) {}
    operator int() const { return id; }

    void ReadContent(const Json& json, ContentReader& reader);

    int id;
};

}  // namespace Varkel
