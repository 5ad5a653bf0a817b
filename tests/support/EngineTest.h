#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "support/HeadlessEngine.h"

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Color color, std::ostream* out) {
    *out << format("#%02x%02x%02x%02x", color.red, color.green, color.blue, color.alpha);
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << 'x' << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}

}  // namespace engine

namespace game::test {

using engine::writeFile;

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

MATCHER_P2(IsAt, x, y, "") {
    return distance(arg, {static_cast<float>(x), static_cast<float>(y)}) < 0.05f;
}

MATCHER_P4(IsBox, x, y, width, height, "") {
    return std::abs(arg.x - x) + std::abs(arg.y - y) + std::abs(arg.width - width) + std::abs(arg.height - height) <
           0.1;
}

/// The same colour but for rounding.
MATCHER_P(LooksLike, color, "") {
    return std::max({std::abs(arg.red - color.red), std::abs(arg.green - color.green), std::abs(arg.blue - color.blue),
                     std::abs(arg.alpha - color.alpha)}) <= 3;
}

/// The engine without the game: no packaged files but those that the test makes, and one pixel to a unit.
class EngineTest : public testing::Test, public HeadlessEngine {
protected:
    EngineTest() {
        host.assets = host.scratch.path() / "assets";
        host.frame = windowSize();
        stage = show(make<Layer>());
    }

    static void addFile(const std::string& name, std::string_view content) {
        ASSERT_TRUE(writeFile(assetPath(name), content));
    }
    static void addPicture(const std::string& name, const Image& image) { ASSERT_TRUE(image.savePng(assetPath(name))); }

    /// Red on the left, green on the right.
    static Image twoHalves(int width, int height) {
        Image image(width, height, kGreen);
        for (auto row = image.pixels.begin(); row != image.pixels.end(); row += width)
            std::fill_n(row, width / 2, kRed);
        return image;
    }

    static Ref<Sprite> block(Color color, Vec2 centre, int width = 100, int height = 100) {
        auto sprite = make<Sprite>(make<Texture>(Image(width, height, color.premultiplied())));
        sprite->setPosition(centre);
        return sprite;
    }

    /// A callback that adds the event to `events`.
    std::function<void()> note(const std::string& event) {
        return [this, event] { events.push_back(event); };
    }
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    /// Exactly one line was logged, and it names the file and the reason.
    void expectReport(const std::string& file, const std::string& reason) {
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr(file), HasSubstr(reason))));
    }

    Layer* stage = nullptr;  ///< of the first scene
    std::vector<std::string> events;
};

}  // namespace game::test
