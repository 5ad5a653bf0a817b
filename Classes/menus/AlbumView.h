#pragma once

#include <vector>

#include "level/AlbumStore.h"
#include "toolkit/Sounds.h"

namespace game {

class PhotoLevel;
class PhotoPanel;

/// The photos of the level being played, on a strip that the finger drags. Its parent is a PhotoLevel.
class AlbumView : public Layer {
public:
    static Ref<AlbumView> create() { return make<AlbumView>(); }
    static Ref<Scene> scene() { return Scene::holding(create()); }

    AlbumView();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    static void Tap_Sound() { TapSound(); }

    void flash();
    Sprite* addButton(const std::string& picture, float x);
    void addPanels();
    /// Where the strip stands when the newest photo is in the middle.
    [[nodiscard]] float stripEnd() const;

    /// The delete button: the panel drops out, and `DeleteYES_Action` then takes its photo off the album.
    void CarDeleteAction(PhotoPanel& panel);
    void DeleteYES_Action();
    /// The save button: hands a print of the panel to the device's gallery.
    void CarShareAction(PhotoPanel& panel);
    /// Ends the save buttons' rest.
    void touch_enable();
    void refreshButtons();

    void close();
    void goHome();
    [[nodiscard]] PhotoLevel* level() const;

    AlbumStore store_;
    Node* strip_ = nullptr;
    Sprite* closeButton_ = nullptr;
    Sprite* homeButton_ = nullptr;
    std::vector<PhotoPanel*> panels_;
    std::size_t shownPhotos_ = 0;
    std::optional<int> photoBeingDeleted_;
    float lastDragX_ = 0;
    bool isClosePressed_ = false;
    bool hasJustSaved_ = false;
};

}  // namespace game
