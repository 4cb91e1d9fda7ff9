#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/test_station.h"

namespace Varkel::Kolvark {

/// A test of the station `T` on its template, with keys and level components laid over it as `TestStation` takes
/// them.
template <class T>
class StationFixture : public testing::Test {
protected:
    explicit StationFixture(std::string path, std::string keys = {}, std::string components = {})
        : game({.path = std::move(path), .keys = std::move(keys), .components = std::move(components)}) {}

    T& Station() const { return game.GetStation<T>(); }
    /// Holds the finger down for `seconds`, whatever happens meanwhile.
    void Hold(float seconds) {
        (void)game.Play(
            TestStation::Input::Hold, [] { return false; }, seconds);
    }

    TestStation game;
};

/// The keys that lay `fields` over the component `type` of a station's template.
inline std::string ComponentKeys(std::string_view type, std::string_view fields) {
    return R"("components": { ")" + std::string(type) + R"(": { )" + std::string(fields) + " } }";
}

}  // namespace Varkel::Kolvark
