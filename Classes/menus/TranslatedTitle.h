#pragma once

#include "menus/Title.h"

namespace game {

/// A title in one picture, which spins in.
class TranslatedTitle : public Title {
public:
    explicit TranslatedTitle(const std::string& picture);

private:
    float replay() override;
    void spinInAfter(ActionRef leadIn);
};

}  // namespace game
