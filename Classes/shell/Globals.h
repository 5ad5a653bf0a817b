#pragma once

#include <array>

#include "platform_ext/Prelude.h"

// The game state that outlives a scene. None of it outlives the run: what must is kept in the settings.
namespace game {

class ParticleSetup;

/// The values of `which_level`.
enum LevelNumber : int { kNoLevel, kBathroom, kBedroom, kKitchen, kDecoration };

using StickerPlaces = std::array<Vec2, 10>;
using LevelFlags = std::array<bool, 10>;

// Every global once, as (type, name, the value that a run starts with). Both the definitions below and
// `resetGlobals` are made from this list.
#define GAME_GLOBALS(X)                                                                                    \
    /* Language, sound and banner */                                                                       \
    X(int, LanguageID, 10)                                                                                 \
    X(std::optional<PropertyList>, towerPositions, std::nullopt) /* the language table */                  \
    X(int, music, 1)                                             /* 1 on, 0 off */                         \
    X(int, effects, 1)                                           /* 1 on, 0 off */                         \
    X(float, ScalePixels, 100)           /* the share of the window's height left to scenes, in percent */ \
    X(bool, isLanguageByDevice, false)   /* a language was picked in the popup */                          \
    X(bool, IsScaleWithAnimation, false) /* the Java side has asked for a squeeze */                       \
                                                                                                           \
    /* Levels and progress */                                                                              \
    X(int, which_level, kNoLevel)                                                                          \
    X(int, Phase1_Level, 0)                  /* the bathroom view built last */                            \
    X(int, Phase2_Level, 0)                  /* the bedroom view built last */                             \
    X(int, RunningScreen, 1)                 /* the kitchen view to build */                               \
    X(int, phase_4_check_certain_view, 0)    /* the step of the curtain view */                            \
    X(int, phase_4_char_view, 0)             /* the pass of the girl's interlude */                        \
    X(int, check_progress_value, 0)          /* the progress bar's percentage */                           \
    X(int, Stricker_check, 0)                /* stickers earned */                                         \
    X(bool, Is_StickerView_Open_Once, false) /* this progress value has had its reward */                  \
    X(bool, Is_StickerView, false)           /* the sticker wall lies over a level */                      \
    X(StickerPlaces, Point_Stickers, {})     /* where stickers 1 to 7 hang */                              \
    X(LevelFlags, Is_Level_Finished, {})                                                                   \
                                                                                                           \
    /* The particle overlays of the decoration views, each valid while its view lives */                   \
    X(ParticleSetup*, phase_4, nullptr)                                                                    \
    X(ParticleSetup*, phase_4_wall, nullptr)                                                               \
    X(ParticleSetup*, phase_4_card, nullptr)                                                               \
    X(ParticleSetup*, pahse_4_chair, nullptr)                                                              \
    X(ParticleSetup*, phase_4_certain, nullptr)                                                            \
    X(ParticleSetup*, phase_4_window, nullptr)                                                             \
    X(ParticleSetup*, phase_4_dressup, nullptr)                                                            \
                                                                                                           \
    /* Album and menus */                                                                                  \
    X(bool, isAlbumViewOpen, false)                                                                        \
    X(bool, isDelete, false) /* the album is being rebuilt after a deletion */                             \
    X(int, Album_Page, 0)                                                                                  \
    X(bool, isMainScreen, false)                                                                           \
    X(bool, isLevelScreen, false) /* the music is playing already */                                       \
    X(bool, isMultiLanguagePopupOpen, false)                                                               \
                                                                                                           \
    /* The class of the screen */                                                                          \
    X(bool, isIphone, false)  /* a small phone */                                                          \
    X(bool, isIphone5, false) /* the wide-screen layout, which the launch chooses on every device */       \
    X(bool, isIphone6, false) /* a large phone */                                                          \
    X(int, I5_Width, 0)       /* how far the side buttons stand out in the wide-screen layout */           \
    X(int, I5_Height, 0)      /* the language popup's inset */                                             \
    X(float, GlobalSizeX, 0)  /* the window's pixels at launch */                                          \
    X(float, GlobalSizeY, 0)                                                                               \
    X(Size, My_ScreenSize, {})                                                                             \
                                                                                                           \
    /* Reserved */                                                                                         \
    X(bool, isOrvPromotionExist, false)                                                                    \
    X(float, AccelerometerX, 0)                                                                            \
    X(float, AccelerometerY, 0)                                                                            \
    X(float, AccelerometerZ, 0)                                                                            \
    X(int, Album_Which_Level, 0)

#define GAME_DEFINE_GLOBAL(type, name, initial) inline type name = initial;
GAME_GLOBALS(GAME_DEFINE_GLOBAL)
#undef GAME_DEFINE_GLOBAL

/// Gives every global above the value that a run starts with, as if the process were new: for a host that runs the
/// game more than once in one process.
void resetGlobals();

}  // namespace game
