#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// The clouds and sparkles behind the level selection's house, whose tree hides the spot where a cloud sets out.
class Sky : public Node {
public:
    Sky();

private:
    void addCloud();
};

}  // namespace game
