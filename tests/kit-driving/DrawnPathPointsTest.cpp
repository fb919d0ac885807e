#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "platform/kit/TrackBuilder.h"
#include "platform/kit/TrackPath.h"

namespace {

// A stadium loop: two straights of `straight` points a metre apart joined by half circles of
// `bend` points each.
kit::TrackPath stadium(int straight, int bend) {
  std::vector<glm::vec3> points;
  const float radius = 20.0f;
  const float length = static_cast<float>(straight);
  for (int i = 0; i < straight; ++i) points.push_back({radius, 0.0f, static_cast<float>(i)});
  for (int i = 0; i < bend; ++i) {
    const float a = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(bend);
    points.push_back({radius * std::cos(a), 0.0f, length + radius * std::sin(a)});
  }
  for (int i = 0; i < straight; ++i) points.push_back({-radius, 0.0f, length - static_cast<float>(i)});
  for (int i = 0; i < bend; ++i) {
    const float a = std::numbers::pi_v<float> * (1.0f + static_cast<float>(i) / static_cast<float>(bend));
    points.push_back({radius * std::cos(a), 0.0f, radius * std::sin(a)});
  }
  return kit::TrackPath(points);
}

TEST(DrawnPathPoints, AStraightKeepsItsEndsAndABendEveryPoint) {
  const kit::TrackPath path = stadium(40, 30);
  // Along the first straight, away from the bends at either end (their mitres bend the edges).
  EXPECT_EQ(kit::drawnPathPoints(path, 5.0f, 6.0f, 2, 30), (std::vector<int>{2, 32}));
  // Round the first bend every point stays.
  const std::vector<int> bend = kit::drawnPathPoints(path, 5.0f, 6.0f, 42, 20);
  ASSERT_EQ(bend.size(), 21u);
  for (int k = 0; k <= 20; ++k) EXPECT_EQ(bend[static_cast<std::size_t>(k)], 42 + k);
}

// The distance from p to the segment from a to b.
float offChord(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
  const float t = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
  return glm::distance(p, a + t * (b - a));
}

TEST(DrawnPathPoints, AGentleCurveKeepsThePointsWhereTheChordWouldStrayOverTwoAndAHalfCentimetres) {
  // A circle of 200 m radius with points two metres apart: a chord over two segments strays about
  // 1 cm from the arc, over three 2.2 cm, over four 4 cm.
  constexpr int count = 628;
  std::vector<glm::vec3> circle;
  for (int i = 0; i < count; ++i) {
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
    circle.push_back({200.0f * std::cos(a), 0.0f, 200.0f * std::sin(a)});
  }
  const kit::TrackPath path(circle);
  constexpr int first = 10, segments = 60;
  const std::vector<int> kept = kit::drawnPathPoints(path, 5.0f, 6.0f, first, segments);
  ASSERT_GE(kept.size(), 2u);
  EXPECT_EQ(kept.front(), first);
  EXPECT_EQ(kept.back(), first + segments);
  EXPECT_EQ(kept.size(), 21u) << "one quad every three segments";
  // Every point left out lies within 2.5 cm of its chord on both edges, and each chord is as long
  // as it may be: one more segment would stray too far.
  const physics::CollisionMesh full = kit::stripMesh(path, 5.0f, 6.0f, 0.0f, first, segments);
  const auto edge = [&](int point, int side) { return full.vertices[static_cast<std::size_t>(2 * (point - first) + side)]; };
  const auto worst = [&](int from, int to) {
    float most = 0.0f;
    for (int side = 0; side < 2; ++side) {
      for (int k = from + 1; k < to; ++k) most = std::max(most, offChord(edge(k, side), edge(from, side), edge(to, side)));
    }
    return most;
  };
  for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
    EXPECT_LE(worst(kept[k], kept[k + 1]), 0.025f) << "chord from " << kept[k];
    if (kept[k + 1] < first + segments) {
      EXPECT_GT(worst(kept[k], kept[k + 1] + 1), 0.025f) << "chord from " << kept[k];
    }
  }
}

TEST(DrawnPathPoints, ARunAcrossTheLoopsStartWrapsAndTheStripStaysOnTheEdges) {
  const kit::TrackPath path = stadium(40, 30);
  const int n = path.segmentCount();
  const std::vector<int> points = kit::drawnPathPoints(path, -1.0f, 1.0f, n - 10, 40);
  ASSERT_GE(points.size(), 2u);
  EXPECT_EQ(points.front(), n - 10);
  EXPECT_EQ(points.back(), 30);
  EXPECT_LT(points.size(), 41u);  // the straight after the start is one quad
  // The drawn strip's corners are the full strip's at the kept points.
  const physics::CollisionMesh full = kit::stripMesh(path, -1.0f, 1.0f, 0.0f, n - 10, 40);
  const physics::CollisionMesh drawn = kit::stripMesh(path, -1.0f, 1.0f, 0.0f, points);
  ASSERT_EQ(drawn.vertices.size(), 2 * points.size());
  ASSERT_EQ(drawn.indices.size(), 6 * (points.size() - 1));
  for (std::size_t k = 0; k < points.size(); ++k) {
    const auto at = static_cast<std::size_t>((points[k] - (n - 10) + n) % n);
    EXPECT_EQ(drawn.vertices[2 * k], full.vertices[2 * at]);
    EXPECT_EQ(drawn.vertices[2 * k + 1], full.vertices[2 * at + 1]);
  }
}

TEST(DrawnPathPoints, ABandWithoutItsFarFaceKeepsTheFaceTowardsTheRoadOnEitherSide) {
  const kit::TrackPath path = stadium(40, 30);
  // Along the first straight the centre line runs along +z at x = 20, right is +x.
  for (const auto& [from, to] : {std::pair{1.0f, 2.0f}, std::pair{-2.0f, -1.0f}}) {
    const physics::CollisionMesh band = kit::bandMesh(path, from, to, 0.5f, std::vector<int>{5, 10}, false);
    ASSERT_EQ(band.indices.size(), 12u) << from;  // the near face and the top
    bool nearFoot = false;
    for (const std::uint32_t i : band.indices) {
      const glm::vec3 corner = band.vertices[i];
      const float lateral = std::abs(corner.x - 20.0f);
      EXPECT_FALSE(lateral > 1.5f && corner.y < 0.25f) << "the far face's foot is drawn, side " << from;
      nearFoot = nearFoot || (lateral < 1.5f && corner.y < 0.25f);
    }
    EXPECT_TRUE(nearFoot) << "the face towards the road is missing, side " << from;
  }
}

}  // namespace
