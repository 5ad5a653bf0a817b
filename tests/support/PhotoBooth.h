#pragma once

#include "level/PhotoLevel.h"

namespace game::test {

/// The least level that the album can lie over. It stands in for the bathroom.
class PhotoBooth : public Layer, public PhotoLevel {
public:
    PhotoBooth();

    void Save_Navigate() override;
    void onAlbumClosed() override { ++timesClosed; }

    int timesClosed = 0;
};

}  // namespace game::test
