#pragma once

#include "decoration/DecorationLayer.h"
#include "level/BubbleField.h"

namespace game::decoration {

/// The girl cheers in the painted room while ten heart bubbles are popped.
class CollectHearts : public View {
public:
    explicit CollectHearts(DecorationLayer& layer);

    void touchBegan(Vec2 point) override;

private:
    BubbleField hearts_;
};

}  // namespace game::decoration
