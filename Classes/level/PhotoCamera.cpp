/*
 * Turns a tap on the camera button into a picture of the level, stored in the album of the current
 * level. The button's tag marks it busy from the tap until its short action ends. A saved photo
 * leads on to the album after half a second; a failed one brings the buttons straight back with a
 * message.
 */
#include "level/PhotoCamera.h"

#include "level/AlbumStore.h"
#include "level/Motions.h"
#include "toolkit/Snapshot.h"
#include "toolkit/TimedActions.h"

namespace game {

PhotoCamera::PhotoCamera(LevelLayer& level, Vec2 position, const CameraSetup& setup, int z)
    : level_(level), setup_(setup), button_(level.addPicture("Setting_camera.png", position, z)) {
    level.camera_Button = button_;
    button_->run(beckon(2));
}

void PhotoCamera::tap(Vec2 point) {
    if (!button_->isVisible() || button_->tag() == kBusyTag || !button_->contains(point)) return;
    audio().playEffect("CAMERA CLICK.mp3");
    button_->setTag(kBusyTag);
    button_->stopAllActions();
    // The beckoning may have been stopped in mid-swell, so the scale is set back by hand.
    button_->setScale(1);
    button_->run(act::sequence(swell(0.1f), act::delay(0.5f), TagChange::create(kReadyTag)));

    // They stay hidden until the album closes.
    button_->setVisible(false);
    level_.progress_Bar->hide_Button();

    // The camera and the progress layer's buttons are hidden by now, which keeps them out of the
    // photo.
    if (const auto saved = AlbumStore(which_level).add(expose()); !saved) {
        level_.onAlbumClosed();
        platform().showMessage("Tolvenhurst", "The photo could not be saved. " + saved.why());
        return;
    }
    level_.lockInputApart("after the photo", setup_.lock);
    level_.scheduleOnce(&LevelLayer::SaveYES_Action, 0.5f);
}

Image PhotoCamera::expose() const {
    level_.progress_Bar->setVisible(setup_.showsProgressBar);
    Image photo = snapshotOf(level_);
    level_.progress_Bar->setVisible(true);
    return photo;
}

}  // namespace game
