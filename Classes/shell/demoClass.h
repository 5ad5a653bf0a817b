#pragma once

#include <string>

namespace game {

/// The picture in the writable folder that the Java side shares, or saves to the gallery.
constexpr const char* kShareImage = "Image_Save.png";

/// What the game asks of the Java side, and what it does when the Java side calls.
class demoClass {
public:
    demoClass() = delete;

    static void getInstance();
    static void ORVPromotion_ShowMoreButton();
    static void ORVPromotion_HideMoreButton();
    static void ORVPromotion_ShowHomeScreenPopup(bool show);
    static void My_LanguageCodeIs(int languageId);
    /// Saves a picture of the writable folder to the gallery.
    static void saveToGallry(const std::string& path);
    static void Open_Share_Sheet();
    static void setMultiTouchOn(bool on);
    static void Show_Banner();
    static void Hide_Banner();
    static void ShowAdColonyAd();
    static bool isAdcolonyAdAvailable();

    /// Squeezes the running scene to `ScalePixels` percent of its height, and has later scenes come in like that.
    static void ScaleMyView_Global();

    // Behind the native entries

    /// `text` begins with the percentage of the window's height that the banner leaves, less one.
    static void onScaleMyView(const std::string& text);
    static void onVideoAdAvailable();
    static void onVideoAdShown();
    static void onSharingDone();

    // The Java side sees to these by itself.

    static bool isAdVisible() { return false; }
    static bool isValidForAdColonyAd() { return false; }
    static bool CheckInternetConnection() { return false; }
    static bool isGameAvailable(const char* /*name*/) { return false; }
    static void LoadORVPromotion() {}
    static void Initialize_AdmobBanner() {}
    static void StartAnimation() {}
    static void StopAnimation() {}
    static void ConfigureAdColony() {}
};

}  // namespace game
