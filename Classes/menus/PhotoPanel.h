#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// A frame in the album, with a photo in it and a delete and a save button under that.
class PhotoPanel : public Sprite {
public:
    using Handler = std::function<void(PhotoPanel& sender)>;

    PhotoPanel(const Handler& onDelete, const Handler& onSave);

    void showPhoto(int id, const std::filesystem::path& file);
    /// Nothing for a panel whose photo is lost.
    [[nodiscard]] std::optional<int> photoId() const { return photoId_; }

    void enableButtons(bool canDelete, bool canSave);
    void bounce();
    /// The panel upright and without its buttons, in the middle of a white page as large as the window.
    [[nodiscard]] Image print();

private:
    MenuItem* addButton(const std::string& picture, float offset, const Handler& handler);

    MenuItem* deleteButton_;
    MenuItem* saveButton_;
    Sprite* photo_ = nullptr;
    std::optional<int> photoId_;
};

}  // namespace game
