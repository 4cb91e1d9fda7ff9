/*
 * Lets a level read a fixed list by element number. One template holds the array and answers
 * inputs, and four component kinds apply it to floats, vectors, colours and strings. A request
 * passes from `HandleInput` to `Trigger`, which checks the index and fires the element through the
 * output that the mode selects.
 */
#pragma once

#include <string>
#include <vector>

#include "level/runtime/component_definition.h"
#include "platform/math/color.h"

namespace Varkel {

/// What the four kinds of fixed list share. Any input not listed sends the element of that number.
struct BaseListComponent {
    // The fixed codes are negative so that 0 and up stay free for element numbers.
    enum Input { kCount = -11, kSendElement = -10 };
    enum Output { kAnyElement = -10 };

    /// `Single` sends every element through `kAnyElement`; `Multiple` sends element i through output i.
    enum class OutputMode { Single, Multiple };

    template <class T>
    class Data : public BaseComponent {
    public:
        using WorkType = T;

        LogicConnections connections;
        std::vector<T> keyArray;
        OutputMode outputMode = OutputMode::Single;

        // Nothing is sent at the start; elements go out only when asked for.
        void Start(const InitArgs&) override {}
        LogicConnections* Connections() override { return &connections; }

        Value HandleInput(ILogicComponent*, int index, const Value& input) override {
            // The count is returned to the sender as a float and is not fired.
            if (index == kCount) return static_cast<float>(Count());
            // Input 2 sends element 2, and so does `kSendElement` with an index of 2. An unlisted
            // negative such as -3 goes on to `Trigger` and throws there.
            Trigger(index == kSendElement ? InputIndex(input) : index);
            return {};
        }

        int Count() const { return static_cast<int>(keyArray.size()); }

        static bool HasInputChannel(int number) { return number == kCount || number == kSendElement; }
        static bool HasOutputChannel(int number) { return number == kAnyElement; }

        /// Sends one element.
        void Trigger(int index) {
            // With three elements, 0 to 2 pass and 3 throws; an empty list throws for every index.
            if (index < 0 || index >= Count()) throw IndexOutOfRangeError("The list has no such element.");
            if (outputMode == OutputMode::Single) Fire(kAnyElement, keyArray[index]);
            if (outputMode == OutputMode::Multiple) Fire(index, keyArray[index]);
        }
    };
};

class NumberListComponent : public ComponentKind<NumberListComponent> {
    VARKEL_TYPE(NumberListComponent, ComponentDefinition);

public:
    class Data : public BaseListComponent::Data<float> {
        VARKEL_TYPE(Data, BaseComponent);
    };
};

class Vector3ListComponent : public ComponentKind<Vector3ListComponent> {
    VARKEL_TYPE(Vector3ListComponent, ComponentDefinition);

public:
    class Data : public BaseListComponent::Data<Vector3> {
        VARKEL_TYPE(Data, BaseComponent);
    };
};

class ColorListComponent : public ComponentKind<ColorListComponent> {
    VARKEL_TYPE(ColorListComponent, ComponentDefinition);

public:
    class Data : public BaseListComponent::Data<Color> {
        VARKEL_TYPE(Data, BaseComponent);
    };
};

class StringListComponent : public ComponentKind<StringListComponent> {
    VARKEL_TYPE(StringListComponent, ComponentDefinition);

public:
    class Data : public BaseListComponent::Data<std::string> {
        VARKEL_TYPE(Data, BaseComponent);
    };
};

}  // namespace Varkel
