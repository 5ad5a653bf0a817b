/*
 * Fills the tray with a shadow and a numbered star for each sticker not yet earned, and provides
 * the first places of the stickers themselves. setHomePointsOnce has to run before a Sticker is
 * built, because that reads its position from Point_Stickers.
 */
#include "menus/StickerTray.h"

#include "shell/Design.h"
#include "toolkit/Factories.h"
#include "toolkit/Lettering.h"

namespace game {
namespace {

struct Place {
    Vec2 sticker;
    Vec2 star;
};

constexpr std::array<Place, StickerTray::kStickerCount> kPlaces{{
    {.sticker = {817, 667}, .star = {821, 646}},
    {.sticker = {921, 540}, .star = {939, 521}},
    {.sticker = {852, 387}, .star = {846, 391}},
    {.sticker = {852, 252}, .star = {836, 251}},
    {.sticker = {962, 343}, .star = {963, 356}},
    {.sticker = {870, 78}, .star = {868, 79}},
    {.sticker = {940, 191}, .star = {939, 190}},
}};

constexpr int kStarZ = 1;
constexpr Color kNumberColor{255, 0, 0};

Place placeOf(int number) {
    // Sticker numbers start at 1 and this table at 0, so sticker 1 uses entry 0. A number outside
    // 1 to kStickerCount would read past the table.
    const Place& place = kPlaces[static_cast<std::size_t>(number - 1)];
    const Vec2 inset{sideInset(), 0};
    return {place.sticker + inset, place.star + inset};
}

}  // namespace

void StickerTray::setHomePointsOnce() {
    // One point other than zero means that the places are already set. Returning here keeps the
    // places where stickers were dropped.
    if (std::ranges::any_of(Point_Stickers, [](Vec2 point) { return point != Vec2{}; })) return;
    for (int number = 1; number <= kStickerCount; ++number) {
        // Unlike kPlaces, this array is indexed by the number itself, so slot 0 is not filled.
        Point_Stickers[static_cast<std::size_t>(number)] = placeOf(number).sticker;
    }
}

StickerTray::StickerTray(int earned) {
    // With 3 earned, the shadows 4 to 7 are drawn; with all 7 earned, none.
    for (int number = earned + 1; number <= kStickerCount; ++number) {
        const Place place = placeOf(number);
        addSprite(*this, format("Stricker_view_Object_main__shadow_%d.png", number), place.sticker);
        addStar(number, place.star);
    }
}

void StickerTray::addStar(int number, Vec2 position) {
    Sprite* star = addSprite(*this, "Stricker_view_Star.png", position, kStarZ);
    Label* label = star->addChild(make<Label>(std::to_string(number), systemFont(kRoundedFontName, 40)));
    label->setColor(kNumberColor);
    label->setPosition({32, 30});
}

}  // namespace game
