#include "support/test_engine.h"

namespace Varkel {
namespace {

TEST(Content, EveryFileLoads) {
    TestEngine engine;
    for (const std::string& path : Assets::List()) {
        try {
            Assets::LoadObject(path);
        } catch (const ContentError& error) {
            ADD_FAILURE() << path << " does not load: " << error.what();
        }
    }
}

}  // namespace
}  // namespace Varkel
