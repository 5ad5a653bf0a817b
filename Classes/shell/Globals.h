#pragma once

#include <array>

#include "platform_ext/Prelude.h"

// The game state that outlives a scene. None of it outlives the run: what must is kept in the settings.
namespace game {

class ParticleSetup;

/// The values of `which_level`.
enum LevelNumber : int { kNoLevel, kBathroom, kBedroom, kKitchen, kDecoration };

// Language, sound and banner

inline int LanguageID = 10;
inline std::optional<PropertyList> towerPositions;  ///< the language table
inline int music = 1;                               ///< 1 on, 0 off
inline int effects = 1;                             ///< 1 on, 0 off
inline float ScalePixels = 100;                     ///< the share of the window's height left to scenes, in percent
inline bool isLanguageByDevice = false;             ///< a language was picked in the popup
inline bool IsScaleWithAnimation = false;           ///< the Java side has asked for a squeeze

// Levels and progress

inline int which_level = kNoLevel;
inline int Phase1_Level = 0;                   ///< the bathroom view built last
inline int Phase2_Level = 0;                   ///< the bedroom view built last
inline int RunningScreen = 1;                  ///< the kitchen view to build
inline int phase_4_check_certain_view = 0;     ///< the step of the curtain view
inline int phase_4_char_view = 0;              ///< the pass of the girl's interlude
inline int check_progress_value = 0;           ///< the progress bar's percentage
inline int Stricker_check = 0;                 ///< stickers earned
inline bool Is_StickerView_Open_Once = false;  ///< this progress value has had its reward
inline bool Is_StickerView = false;            ///< the sticker wall lies over a level
inline std::array<Vec2, 10> Point_Stickers{};  ///< where stickers 1 to 7 hang
inline std::array<bool, 10> Is_Level_Finished{};

// The particle overlays of the decoration views, each valid while its view lives

inline ParticleSetup* phase_4 = nullptr;
inline ParticleSetup* phase_4_wall = nullptr;
inline ParticleSetup* phase_4_card = nullptr;
inline ParticleSetup* pahse_4_chair = nullptr;
inline ParticleSetup* phase_4_certain = nullptr;
inline ParticleSetup* phase_4_window = nullptr;
inline ParticleSetup* phase_4_dressup = nullptr;

// Album and menus

inline bool isAlbumViewOpen = false;
inline bool isDelete = false;  ///< the album is being rebuilt after a deletion
inline int Album_Page = 0;
inline bool isMainScreen = false;
inline bool isLevelScreen = false;  ///< the music is playing already
inline bool isMultiLanguagePopupOpen = false;

// The class of the screen

inline bool isIphone = false;   ///< a small phone
inline bool isIphone5 = false;  ///< the wide-screen layout, which the launch chooses on every device
inline bool isIphone6 = false;  ///< a large phone
inline int I5_Width = 0;        ///< how far the side buttons stand out in the wide-screen layout
inline int I5_Height = 0;       ///< the language popup's inset
inline float GlobalSizeX = 0;   ///< the window's pixels at launch
inline float GlobalSizeY = 0;
inline Size My_ScreenSize;

// Reserved

inline bool isOrvPromotionExist = false;
inline float AccelerometerX = 0;
inline float AccelerometerY = 0;
inline float AccelerometerZ = 0;
inline int Album_Which_Level = 0;

}  // namespace game
