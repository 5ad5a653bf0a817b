#pragma once

// The pictures that several views of the bed show.
namespace game::bedroom {

constexpr const char* kBedCloseUp = "Phs2_BedView_Bg2.png";
constexpr const char* kFirstPillow = "Phs2_BedView_Pillow1.png";
constexpr const char* kSecondPillow = "Phs2_BedView_Pillow2.png";
constexpr const char* kClock = "Phs2_BedView_Clock.png";
constexpr const char* kWallPattern = "Phs2_BedView_Wall_Color.png";
constexpr const char* kPatternShine = "Phs2_BedView_Wall_Color_Shine.png";

}  // namespace game::bedroom
