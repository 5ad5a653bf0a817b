/*
 * Scales the font by box width over label width, rounded down.
 */
#include "platform_ext/LabelFit.h"

namespace game {

void wrapText(Label& label, Size box) {
    const float width = label.size().width;
    // A label 150 wide at size 20 in a box of 100 gets 13.
    if (width > box.width) label.setFontSize(std::floor(box.width / width * label.font().size));
}

}  // namespace game
