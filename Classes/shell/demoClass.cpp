/*
 * Links the game with its Java side in both directions. Outgoing calls name a class, method and
 * signature and go through `JavaSide::current()`, which must exist by then. Incoming events leave
 * their news in globals or settings: a video ad's state is stored for `isAdcolonyAdAvailable` to
 * read, and a banner's text becomes `ScalePixels`, from which `ScaleMyView_Global` squeezes the
 * running scene.
 */
#include "shell/demoClass.h"

#include <charconv>

#include "platform_ext/ScaledScenes.h"
#include "shell/Globals.h"
#include "shell/JavaSide.h"

namespace game {
namespace {

constexpr const char* kActivity = "org/lumenkit/cpp/AppActivity";
constexpr const char* kBridge = "com/fernhollow/lumenkit/jni/AndroidJNI";
constexpr const char* kSurfaceView = "org/lumenkit/lib/LumenkitGLSurfaceView";
constexpr const char* kVideoAdActivity = "org/lumenkit/lib/QuenlorActivityWithoutMoreRate";

// JNI finds a method by its return type too, so the signature has to name the activity even where
// the result is dropped.
constexpr const char* kReturnsActivity = "()Lorg/lumenkit/cpp/AppActivity;";
constexpr const char* kIsVideoAdAvailable = "isAdColonyAdAvailable";

void callActivity(const char* name) {
    JavaSide::current().call({kActivity, name, kReturnsActivity}, {});
}

void callWithText(const char* classPath, const char* name, const std::string& text) {
    JavaSide::current().call({classPath, name, "(Ljava/lang/String;)V"}, {text});
}

void callBanner(const char* name) {
    JavaSide::current().callOnResult({kActivity, "getAd", kReturnsActivity}, name);
}

void noteVideoAd(const char* message, bool isAvailable) {
    platform().showMessage(message, message);
    settings().setBool(kIsVideoAdAvailable, isAvailable);
    settings().flush();
}

int leadingNumber(const std::string& text) {
    int number = 0;
    // `from_chars` accepts neither leading blanks nor a plus sign, so they are skipped first. "
    // +42px" gives 42; text without a number, or with one too large for an int, leaves 0.
    const std::size_t first = std::min(text.find_first_not_of(" \t+"), text.size());
    std::from_chars(text.data() + first, text.data() + text.size(), number);
    return number;
}

}  // namespace

void demoClass::getInstance() {
    callActivity("getInstance");
}

void demoClass::ORVPromotion_ShowMoreButton() {
    callActivity("showMore");
}

void demoClass::ORVPromotion_HideMoreButton() {
    callActivity("hideMore");
}

void demoClass::ORVPromotion_ShowHomeScreenPopup(bool show) {
    callActivity(show ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::My_LanguageCodeIs(int languageId) {
    callWithText(kActivity, "call_multilang", std::to_string(languageId));
}

void demoClass::saveToGallry(const std::string& path) {
    callWithText(kBridge, "SaveImageToGallery", path);
}

void demoClass::Open_Share_Sheet() {
    callWithText(kBridge, "SaveImageAndroidJNI", kShareImage);
}

void demoClass::setMultiTouchOn(bool on) {
    JavaSide::current().call({kSurfaceView, on ? "multitouchon" : "multitouchoff", "()V"}, {});
}

void demoClass::Show_Banner() {
    callBanner("adshow");
}

void demoClass::Hide_Banner() {
    callBanner("adhide");
}

void demoClass::ShowAdColonyAd() {
    JavaSide::current().call({kVideoAdActivity, "showAdColonyVideoAd", "()V"}, {});
}

bool demoClass::isAdcolonyAdAvailable() {
    return settings().getBool(kIsVideoAdAvailable);
}

void demoClass::ScaleMyView_Global() {
    Scene* scene = director().runningScene();
    if (scene == nullptr) return;
    // The anchor is the edge away from the banner, so the squeeze frees room on the banner's side.
    scene->setAnchor({0.5f, settings().getBool(banner::kIsAtBottom) ? 1.0f : 0.0f});
    const float scale = ScalePixels / 100;
    logDebug("Scale : %f", scale);
    if (scene->scale().y == scale) return;

    // Each squeeze starts from full height: going from 0.9 to 0.8, the scene jumps to 1 and then
    // shrinks for half a second.
    scene->setScaleY(1);
    scene->run(act::scaleTo(0.5f, {1, scale}));
    settings().setFloat(banner::kScaleRatio, scale);
    settings().flush();
}

void demoClass::onScaleMyView(const std::string& text) {
    const int number = leadingNumber(text);
    IsScaleWithAnimation = true;
    // One percent is added to the number received: "89" gives 90, and so a scale of 0.9.
    ScalePixels = static_cast<float>(number) + 1;
    // Without an engine there is no scene to squeeze, so only the globals are set.
    if (Engine::exists()) ScaleMyView_Global();
    logDebug("%d View Scale", number);
}

void demoClass::onVideoAdAvailable() {
    noteVideoAd("AdColony ad Available", true);
}

void demoClass::onVideoAdShown() {
    // A shown video uses up the ad; the flag stays false until `onVideoAdAvailable` raises it
    // again.
    noteVideoAd("AdColony Video Compelte", false);
}

void demoClass::onSharingDone() {
    logDebug("Sharing Done");
}

}  // namespace game
