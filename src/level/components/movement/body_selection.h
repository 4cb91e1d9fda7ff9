#pragma once

#include <iterator>

namespace Varkel {

/// Which of a mover's bodies its inputs act on.
struct BodySelection {
    /// Negative for all of them; one past the end selects none.
    int index = -1;

    bool IsAll() const { return index < 0; }

    template <class Bodies, class Action>
    void ForEach(Bodies& bodies, Action action) const {
        if (IsAll()) {
            for (auto& body : bodies) action(body);
        } else if (index < std::ssize(bodies)) {
            action(bodies[index]);
        }
    }
};

}  // namespace Varkel
