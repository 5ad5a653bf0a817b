/*
 * Runs the game's library inside a real JVM and checks the calls that cross between C++ and Java
 * in both directions. Outgoing calls are recorded on the Java side by the probe class as text such
 * as "setCustomDimension[3, x]", and takeCalls fetches them. Incoming ones start as static Java
 * methods, which callJava invokes, and are judged by their effect on the game's state, messages
 * and log. The JVM is shared by the tests of a process, while each test has an engine of its own.
 */
#include <gmock/gmock.h>
#include <jni.h>

#include "platform_ext/SkeletonDataCache.h"
#include "shell/Globals.h"
#include "shell/GoogleAnalytics.h"
#include "shell/demoClass.h"
#include "support/HeadlessEngine.h"
#include "support/SceneSearch.h"

namespace game::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kProbe = "probe/Probe";
constexpr const char* kBridge = "com/fernhollow/lumenkit/jni/AndroidJNI";

/// A process can only ever have one. It aborts on any misuse of JNI.
JNIEnv* startJvm() {
    std::string classPath = "-Djava.class.path=" JAVA_SIDE;
    std::string strict = "-Xcheck:jni";
    // JavaVMOption holds plain char pointers, so both strings are named locals that live until the
    // JVM has been created.
    std::array<JavaVMOption, 2> options{{{classPath.data()}, {strict.data()}}};
    JavaVMInitArgs arguments{.version = JNI_VERSION_1_8, .nOptions = options.size(), .options = options.data()};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) throw std::runtime_error("the JVM does not start");
    return static_cast<JNIEnv*>(env);
}

/// The engine as a platform has it ready, and a JVM that has loaded the game's library.
class JniBridge : public testing::Test {
protected:
    // The engine member is constructed before this body runs, so it is ready when the library
    // loads.
    JniBridge() { callJava(kProbe, "load", LIBRARY); }
    // Runs before the engine member is destroyed, so the cached skeleton data goes while the
    // engine still exists.
    ~JniBridge() override { SkeletonDataCache::release(); }

    static JNIEnv* env() {
        // Created on the first call and kept for later tests. A JNIEnv belongs to the thread that
        // created the JVM, so the tests must stay on that thread.
        static JNIEnv* const kEnv = startJvm();
        return kEnv;
    }

    // Calls a static void method that takes either one String or nothing; whether text is null
    // decides which signature is looked up.
    static void callJava(const char* classPath, const char* name, const char* text = nullptr) {
        jclass owner = env()->FindClass(classPath);
        jmethodID method = env()->GetStaticMethodID(owner, name, text != nullptr ? "(Ljava/lang/String;)V" : "()V");
        env()->CallStaticVoidMethod(owner, method, text != nullptr ? env()->NewStringUTF(text) : nullptr);
        EXPECT_FALSE(env()->ExceptionCheck()) << name;
        // Prints the stack trace of a pending exception and clears it, so that the next JNI call
        // is allowed again. Without an exception it does nothing.
        env()->ExceptionDescribe();
    }

    // Empties the probe's record, so a second call returns just what has arrived since the first.
    // Null marks the end.
    static std::vector<std::string> takeCalls() {
        jclass probe = env()->FindClass(kProbe);
        jmethodID takeCall = env()->GetStaticMethodID(probe, "takeCall", "()Ljava/lang/String;");
        std::vector<std::string> calls;
        while (true) {
            auto* call = static_cast<jstring>(env()->CallStaticObjectMethod(probe, takeCall));
            // The exception check has to come first: -Xcheck:jni objects to further JNI calls made
            // without one.
            if (env()->ExceptionCheck() || call == nullptr) return calls;
            const char* text = env()->GetStringUTFChars(call, nullptr);
            calls.emplace_back(text);
            env()->ReleaseStringUTFChars(call, text);
            // This thread never returns to Java, which would free local references by itself, so a
            // long record would pile them up.
            env()->DeleteLocalRef(call);
        }
    }

    // Launches the game, runs one step and hands over the calls made by then, so that a later
    // takeCalls does not see them.
    std::vector<std::string> launch() {
        EXPECT_TRUE(Application::current()->launch());
        game.step();
        return takeCalls();
    }

    HeadlessEngine game;
};

TEST_F(JniBridge, LoadingTheLibraryMakesAnApplicationThatLaunches) {
    ASSERT_NE(Application::current(), nullptr);
    EXPECT_THAT(game.debugLog, ElementsAre("main: createApplication"));
    game.host.language = "zh";
    EXPECT_THAT(launch(), ElementsAre("call_multilang[54]", HasSubstr("setTrackerWithTrackingId["), "hideMore[]"));
    EXPECT_NE(findPicture("Splash.png"), nullptr);
}

TEST_F(JniBridge, EveryCallArrivesWithItsArguments) {
    // Lambdas fit this table as long as they capture nothing, since they must convert to plain
    // function pointers. The umlaut checks the text encoding, 70000 needs more than 16 bits, and
    // 1L << 40 does not fit a Java int and arrives as the largest one, 2147483647.
    const std::pair<void (*)(), const char*> cases[] = {
        {demoClass::getInstance, "getInstance[]"},
        {demoClass::ORVPromotion_ShowMoreButton, "showMore[]"},
        {[] { demoClass::ORVPromotion_ShowHomeScreenPopup(true); }, "mainScreenTrue[]"},
        {[] { demoClass::ORVPromotion_ShowHomeScreenPopup(false); }, "mainScreenFalse[]"},
        {[] { demoClass::saveToGallry("Küche.png"); }, "SaveImageToGallery[Küche.png]"},
        {demoClass::Open_Share_Sheet, "SaveImageAndroidJNI[Image_Save.png]"},
        {[] { demoClass::setMultiTouchOn(true); }, "multitouchon[]"},
        {[] { demoClass::setMultiTouchOn(false); }, "multitouchoff[]"},
        {demoClass::Show_Banner, "adshow[]"},
        {demoClass::Hide_Banner, "adhide[]"},
        {demoClass::ShowAdColonyAd, "showAdColonyVideoAd[]"},
        {[] { GoogleAnalytics::sendScreen("Tolvenhurst : Phase2"); }, "sendScreen[Tolvenhurst : Phase2]"},
        {[] { GoogleAnalytics::setTrackUncaughtExceptions(true); }, "setTrackUncaughtExceptions[true]"},
        {[] { GoogleAnalytics::setDispatchInterval(-30); }, "setDispatchInterval[-30]"},
        {[] { GoogleAnalytics::setCustomDimension(3, "x"); }, "setCustomDimension[3, x]"},
        {[] { GoogleAnalytics::sendEvent("a", "b", "c", 70000); }, "sendEvent[a, b, c, 70000]"},
        {[] { GoogleAnalytics::sendEvent("a", "b", "c", 1L << 40); }, "sendEvent[a, b, c, 2147483647]"},
    };
    for (const auto& [call, expected] : cases) {
        call();
        EXPECT_THAT(takeCalls(), ElementsAre(expected));
    }
}

TEST_F(JniBridge, TheNativeEntriesTakeEffect) {
    launch();
    callJava(kBridge, "ScaleMyView", "90");
    EXPECT_EQ(ScalePixels, 91);
    EXPECT_FLOAT_EQ(settings().getFloat("Scale_Ratio"), 0.91f);

    // Announced twice and shown once: the advert is then gone, so availability is a flag and not a
    // count.
    callJava(kBridge, "isAdColonyAdAvailable");
    callJava(kBridge, "isAdColonyAdAvailable");
    EXPECT_TRUE(demoClass::isAdcolonyAdAvailable());
    callJava(kBridge, "AdColonyVideoShown");
    EXPECT_FALSE(demoClass::isAdcolonyAdAvailable());
    EXPECT_THAT(game.host.messages,
                ElementsAre("AdColony ad Available", "AdColony ad Available", "AdColony Video Compelte"));

    callJava(kBridge, "saveShareCallback");
    EXPECT_THAT(game.debugLog, Contains("Sharing Done"));
}

TEST_F(JniBridge, AFailureOverThereIsLoggedAndTheGameGoesOn) {
    JavaSide& java = JavaSide::current();
    EXPECT_FALSE(java.call({"no/Such", "method", "()V"}, {}));
    EXPECT_FALSE(java.call({kProbe, "missing", "(I)V"}, {1}));
    // True although the method fails: the result tells that the method was found and called, and
    // the failure goes to the log.
    EXPECT_TRUE(java.call({kProbe, "fail", "()V"}, {}));
    java.callOnResult({"org/lumenkit/cpp/AppActivity", "getAd", "()Lorg/lumenkit/cpp/AppActivity;"}, "adspin");
    // Leaves neither an error nor a recorded call, which is why five calls give four errors below.
    java.callOnResult({kProbe, "nobody", "()Lprobe/Probe;"}, "adshow");

    // A Java exception left pending would spoil the next JNI call, such as the hideMore at the
    // end.
    EXPECT_FALSE(env()->ExceptionCheck());
    EXPECT_THAT(game.takeErrors(),
                ElementsAre(HasSubstr("no/Such"), HasSubstr("missing"), HasSubstr("fail"), HasSubstr("adspin")));
    EXPECT_THAT(takeCalls(), IsEmpty());
    demoClass::ORVPromotion_HideMoreButton();
    EXPECT_THAT(takeCalls(), ElementsAre("hideMore[]"));
}

}  // namespace
}  // namespace game::test
