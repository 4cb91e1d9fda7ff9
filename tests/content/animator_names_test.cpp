#include "level/runtime/level.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

using testing::HasSubstr;

/// The game's assets, with one file of a test's own among them, in "test/".
class AssetsWith {
public:
    AssetsWith(const std::string& file, std::string_view text) {
        const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
        for (const auto& entry : std::filesystem::directory_iterator(game))
            std::filesystem::create_symlink(entry.path(), _folder.path / entry.path().filename());
        // Any other folder is the game's own, behind a link.
        if (!file.starts_with("test/") || std::filesystem::exists(_folder.path / "test"))
            throw ArgumentError("A test's file goes in a folder of its own.");
        _folder.Write(file, text);
    }

    const std::filesystem::path& Path() const { return _folder.path; }

private:
    TemporaryFolder _folder;
};

// A state that a component names must be one of its own animator's: the mud puddle's, here, which has "wave" and
// "disturbed". The figure's animator has "run", and a name that some other animator has is no less a mistake.
TEST(AnimatorNames, AStateThatItsAnimatorLacksFailsTheLoadAtItsPlace) {
    const struct {
        const char* file;
        const char* text;
        const char* complaint;
    } cases[] = {
        {"test/puddle.json", R"({ "extends": "templates/hazards/mud_puddle",
            "components": { "MudPuddle": { "disturbed": "disturbd" } } })",
         "test/puddle.json:2: \"disturbed\": the animator of \"puddle\" has no state or parameter 'disturbd'"},
        {"test/puddle.json", R"({ "extends": "templates/hazards/mud_puddle",
            "components": { "MudPuddle": { "wave": "run" } } })",
         "test/puddle.json:2: \"wave\": the animator of \"puddle\" has no state or parameter 'run'"},
        {"test/level.json", R"({ "$type": "Level", "components": {
            "mud": { "template": "templates/hazards/mud_puddle",
                     "components": { "MudPuddle": { "still": "wave", "heavilyDisturbed": "stirred" } } } } })",
         "test/level.json:3: \"heavilyDisturbed\": the animator of \"mud_puddle\" has no state or parameter 'stirred'"},
    };
    for (const auto& [file, text, complaint] : cases) {
        const AssetsWith assets(file, text);
        TestEngine engine({.assetFolder = assets.Path()});
        const std::string path = std::filesystem::path(file).replace_extension().string();
        EXPECT_THAT([&] { Assets::LoadObject(path); }, ThrowsMessage<ContentError>(HasSubstr(complaint))) << file;
    }
}

}  // namespace
}  // namespace Varkel
