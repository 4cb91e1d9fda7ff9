#include "kits/input/character_mapping_scheme.h"
#include "platform/animation/animator_id.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

/// A scheme's names stand for animations as an animator's states do.
void NoteSchemeNames(const CharacterMappingScheme& scheme) {
    for (const auto& mapping : scheme.animations) AnimatorId::NoteDefined(mapping.Hash());
    for (const auto& mapping : scheme.animationAttachments) AnimatorId::NoteDefined(mapping.Hash());
    for (const auto& mapping : scheme.modules) AnimatorId::NoteDefined(mapping.Hash());
}

TEST(Content, EveryFileLoads) {
    TestEngine engine;
    for (const std::string& path : Assets::List()) {
        try {
            if (const auto* scheme = dynamic_cast<CharacterMappingScheme*>(&Assets::LoadObject(path)))
                NoteSchemeNames(*scheme);
        } catch (const ContentError& error) {
            ADD_FAILURE() << path << " does not load: " << error.what();
        }
    }
    // A name that no animator has is a typo: what it asks for would never play.
    for (const AnimatorId::ContentName& name : AnimatorId::UndefinedContentNames()) ADD_FAILURE() << name.mistake;
}

}  // namespace
}  // namespace Varkel
