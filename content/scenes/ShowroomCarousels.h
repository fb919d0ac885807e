#pragma once
// The showroom's two rows at the bottom of the screen, each in a frame that clips it, with its
// arrows: the driver cards (arcade::SlideCharactor, ten cards 478 units apart; the row starts with
// the first card in the middle) and the wheel strip (arcade::SlideWheel, two choices at 0 and
// -482). The carousels decide which arrow takes a press.
namespace engine {
class SceneObject;
}

namespace content {

void addShowroomCarousels(engine::SceneObject& canvas);

}  // namespace content
