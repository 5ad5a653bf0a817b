#pragma once

#include "level/GlassCleaning.h"

// The dressing table's mirror is cleaned in two passes.
namespace game::bedroom {

class SprayMirror : public SprayingView {
public:
    explicit SprayMirror(LevelLayer& level);
};

class SpongeMirror : public SpongingView {
public:
    explicit SpongeMirror(LevelLayer& level);
};

}  // namespace game::bedroom
