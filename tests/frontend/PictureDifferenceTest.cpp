// How far two pictures are apart.
#include <gtest/gtest.h>

#include "platform/frontend/PictureDifference.h"

namespace {

frontend::Picture grey(int width, int height) {
  frontend::Picture p;
  p.width = width;
  p.height = height;
  p.rgba.assign(static_cast<std::size_t>(width * height * 4), 100);
  return p;
}

TEST(PictureDifference, LargestMeanAndShareOfPixelsApartAlphaLeftOut) {
  const frontend::Picture a = grey(2, 2);
  frontend::Picture b = a;
  EXPECT_EQ(frontend::compare(a, b)->largest, 0);
  b.rgba[3] = 0;    // alpha of the first pixel
  b.rgba[5] = 110;  // green of the second, 10 apart
  b.rgba[8] = 103;  // red of the third, 3 apart
  const auto d = frontend::compare(a, b);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->largest, 10);
  EXPECT_DOUBLE_EQ(d->mean, 13.0 / 12.0);
  EXPECT_DOUBLE_EQ(d->shareAbove8, 0.25);
  EXPECT_FALSE(frontend::compare(a, grey(4, 1)));
}

}  // namespace
