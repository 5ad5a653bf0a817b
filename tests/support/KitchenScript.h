/*
 * Gives the kitchen tools their pictures, tip offsets and, for three of them, a handle offset to
 * hold them by.
 */
#pragma once

#include "support/Player.h"

namespace game::test {

constexpr SeenTool kTrowel{"SecondView_Object3.png", {-100, -100}};
constexpr SeenTool kKitchenVacuum{"SecondView_Vacume.png", {-272, -185}, {-110, 0}};
constexpr SeenTool kSoapHand{"BassingView_Soaphand.png", {-104, 165}, {-70, 80}};
constexpr SeenTool kHandShower{"BassingView_Shower.png", {-110, -10}, {90, 30}};

}  // namespace game::test
