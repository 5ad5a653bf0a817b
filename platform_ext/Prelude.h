#pragma once

#include "engine/Api.h"

namespace game {

using namespace engine;

}  // namespace game
