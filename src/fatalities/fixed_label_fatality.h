#pragma once

#include <string>

#include "fatalities/single_character_fatality.h"

namespace Varkel::Kolvark {

/// A single-character station that is always known by its own name and has no icons or priority: those belong to its
/// catalogue entry. Setting the name does nothing; reading or setting an icon or the priority throws
/// `NotSupportedError`.
class FixedLabelFatality : public SingleCharacterFatality {
    VARKEL_TYPE(FixedLabelFatality, SingleCharacterFatality);

public:
    const std::string& Name() const override { return _fixedName; }
    void SetName(std::string) override {}
    Sprite* Icon() const override;
    void SetIcon(Sprite*) override;
    Sprite* RoundedIcon() const override;
    void SetRoundedIcon(Sprite*) override;
    int Priority() const override;
    void SetPriority(int) override;

protected:
    /// `what` names the station in the error, "the sword box" say.
    FixedLabelFatality(std::string name, std::string what)
        : SingleCharacterFatality(name), _fixedName(std::move(name)), _what(std::move(what)) {}

private:
    [[noreturn]] void NoSuchProperty() const;

    std::string _fixedName;
    std::string _what;
};

}  // namespace Varkel::Kolvark
