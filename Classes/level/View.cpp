#include "level/View.h"

#include <limits>

namespace game {
namespace {

/// Before every other child of the layer, as the layer's own timers come before them.
constexpr int kPlansZ = std::numeric_limits<int>::min();

/// Also keeps its view once that has been replaced, for as long as the engine keeps the node.
class ViewPlans : public Plans {
public:
    std::unique_ptr<View> retired;
};

}  // namespace

View::View(LevelLayer& level) : level_(level), plans_(level.addChild(make<ViewPlans>(), kPlansZ)) {}

void View::retire(std::unique_ptr<View> view) {
    auto& plans = static_cast<ViewPlans&>(view->plans());
    plans.retired = std::move(view);
    plans.removeFromParent();
}

}  // namespace game
