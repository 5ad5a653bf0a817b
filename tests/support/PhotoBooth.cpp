/*
 * Poses as the bathroom level, and lays a fresh album over itself on each save, taking away one
 * still there.
 */
#include "support/PhotoBooth.h"

#include "shell/Design.h"
#include "shell/Routes.h"

namespace game::test {

PhotoBooth::PhotoBooth() {
    which_level = kBathroom;
    I5_Width = 120;
    setScaleX(kWideLayerScale);
}

void PhotoBooth::Save_Navigate() {
    if (Node* album = childByTag(albumLayerTag)) album->removeFromParent();
    addChild(routes.album(), albumLayerZ)->setTag(albumLayerTag);
}

}  // namespace game::test
