/*
 * Rasterises outlines into a float RGBA buffer and turns it into an 8-bit texture at the end. The
 * shapes functions only build point lists; the fill calls pass them through coverage, which gives
 * each pixel a share, and blend composites the colour by that share. Masks skip coverage and go
 * straight to blend. Order matters, since each call paints over the earlier ones, while finish
 * only reads, so painting may go on after it.
 */
#include "platform/engine/ui/PicturePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine::ui {

namespace {

constexpr int subRows = 4;  // sample rows per pixel row; across a row coverage is exact per span
constexpr float pi = std::numbers::pi_v<float>;

// Segments for a full circle: radius 20 gives 30, while radius 4 would give 6 and is raised to 12.
int segmentsFor(float radius) { return std::clamp(static_cast<int>(radius * 1.5f), 12, 96); }

// Appends steps + 1 points, both ends included. The steps follow the angle: a quarter turn at
// radius 20 gets 30 / 4, cut to 7.
void addArcPoints(Outline& out, glm::vec2 centre, float radius, float from, float to) {
  const int steps = std::max(2, static_cast<int>(segmentsFor(radius) * std::abs(to - from) / (2.0f * pi)));
  for (int i = 0; i <= steps; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    out.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
  }
}

// Adds the span [x0, x1) of one sample row to the row's coverage, weighing partial pixels.
void addSpan(float* row, int width, float x0, float x1, float weight) {
  x0 = std::max(x0, 0.0f);
  x1 = std::min(x1, static_cast<float>(width));
  if (x1 <= x0) return;
  const int first = static_cast<int>(x0);
  // x1 may equal width after the clamp, which would index one past the row. Held on the final
  // pixel, the last share then comes out as a full 1.
  const int last = std::min(static_cast<int>(x1), width - 1);
  // The span 1.25 to 3.5 adds 0.75 of the weight to pixel 1, all of it to pixel 2 and 0.5 to pixel
  // 3.
  if (first == last) {
    row[first] += (x1 - x0) * weight;
    return;
  }
  row[first] += (static_cast<float>(first + 1) - x0) * weight;
  for (int x = first + 1; x < last; ++x) row[x] += weight;
  row[last] += (x1 - static_cast<float>(last)) * weight;
}

}  // namespace

namespace shapes {

Shape polygon(Outline points) { return {std::move(points)}; }

Shape rect(glm::vec2 min, glm::vec2 max) { return {{min, {max.x, min.y}, max, {min.x, max.y}}}; }

Shape roundedRect(glm::vec2 min, glm::vec2 max, float radius) {
  // Held to half the shorter side so that the corner arcs cannot cross: a 10 x 4 box asked for
  // radius 5 gets 2.
  radius = std::min({radius, (max.x - min.x) / 2.0f, (max.y - min.y) / 2.0f});
  if (radius <= 0.0f) return rect(min, max);
  Outline out;
  addArcPoints(out, {max.x - radius, min.y + radius}, radius, -pi / 2.0f, 0.0f);
  addArcPoints(out, {max.x - radius, max.y - radius}, radius, 0.0f, pi / 2.0f);
  addArcPoints(out, {min.x + radius, max.y - radius}, radius, pi / 2.0f, pi);
  addArcPoints(out, {min.x + radius, min.y + radius}, radius, pi, 1.5f * pi);
  return {out};
}

Shape circle(glm::vec2 centre, float radius) {
  Outline out;
  addArcPoints(out, centre, radius, 0.0f, 2.0f * pi);
  // After a full turn the last point repeats the first, and outlines close by themselves.
  out.pop_back();
  return {out};
}

Shape stroke(const std::vector<glm::vec2>& points, float width, bool closed) {
  Shape out;
  const float half = width / 2.0f;
  const std::size_t n = points.size();
  // A closed line has one more segment, joining the last point to the first through the modulo
  // below. The zero case keeps the unsigned n - 1 from wrapping.
  const std::size_t segments = closed ? n : (n == 0 ? 0 : n - 1);
  for (std::size_t i = 0; i < segments; ++i) {
    const glm::vec2 a = points[i];
    const glm::vec2 b = points[(i + 1) % n];
    const glm::vec2 d = b - a;
    // Coinciding points give no direction and would divide by zero; the discs below still cover
    // them.
    if (glm::length(d) <= 0.0f) continue;
    const glm::vec2 side = glm::vec2(-d.y, d.x) / glm::length(d) * half;
    out.push_back({a + side, b + side, b - side, a - side});
  }
  for (const glm::vec2& p : points) out.push_back(circle(p, half).front());
  return out;
}

Shape arc(glm::vec2 centre, float radius, float from, float to, float width) {
  Outline out;
  addArcPoints(out, centre, radius + width / 2.0f, from, to);
  Outline inner;
  addArcPoints(inner, centre, radius - width / 2.0f, from, to);
  // The outer edge runs forwards and the inner one backwards, so both join into one closed band.
  out.insert(out.end(), inner.rbegin(), inner.rend());
  return {out};
}

Shape merged(std::vector<Shape> parts) {
  Shape out;
  for (Shape& part : parts) out.insert(out.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
  return out;
}

}  // namespace shapes

PicturePainter::PicturePainter(int width, int height) : width_(width), height_(height) {
  if (width < 1 || height < 1) throw std::invalid_argument("a picture needs at least one pixel each way");
  rgba_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0.0f);
}

// Scan conversion: for each sample row, finds where an outline's edges cross it and fills between
// the crossings. The result spans the whole picture, but only firstRow to lastRow can be non-zero.
// An empty shape yields firstRow = height_ and lastRow = 0, so the callers' loops do not run.
std::vector<float> PicturePainter::coverage(const Shape& shape, int& firstRow, int& lastRow) const {
  float top = static_cast<float>(height_);
  float bottom = 0.0f;
  for (const Outline& o : shape) {
    for (const glm::vec2& p : o) {
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
  }
  firstRow = std::max(0, static_cast<int>(std::floor(top)));
  lastRow = std::min(height_ - 1, static_cast<int>(std::ceil(bottom)));
  std::vector<float> cover(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0.0f);
  struct Bounds {
    glm::vec2 min{1e9f};
    glm::vec2 max{-1e9f};
  };
  std::vector<Bounds> bounds(shape.size());
  for (std::size_t i = 0; i < shape.size(); ++i) {
    for (const glm::vec2& p : shape[i]) {
      bounds[i].min = glm::min(bounds[i].min, p);
      bounds[i].max = glm::max(bounds[i].max, p);
    }
  }
  std::vector<float> outlineRow(static_cast<std::size_t>(width_));
  std::vector<std::pair<float, int>> crossings;
  for (int y = firstRow; y <= lastRow; ++y) {
    float* row = &cover[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)];
    // Outlines fill one by one (non-zero winding each) and the union keeps the larger coverage.
    for (std::size_t k = 0; k < shape.size(); ++k) {
      const Outline& o = shape[k];
      if (bounds[k].max.y < static_cast<float>(y) || bounds[k].min.y > static_cast<float>(y + 1)) continue;
      // The scratch row is shared by all outlines, so the cleared range has to take in each pixel
      // this outline's spans can touch.
      const int x0 = std::clamp(static_cast<int>(bounds[k].min.x), 0, width_ - 1);
      const int x1 = std::clamp(static_cast<int>(bounds[k].max.x) + 1, 0, width_ - 1);
      std::fill(outlineRow.begin() + x0, outlineRow.begin() + x1 + 1, 0.0f);
      for (int s = 0; s < subRows; ++s) {
        // Samples lie in the middle of each quarter: row 10 is sampled at 10.125, 10.375, 10.625
        // and 10.875.
        const float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / subRows;
        crossings.clear();
        for (std::size_t i = 0; i < o.size(); ++i) {
          const glm::vec2 a = o[i];
          const glm::vec2 b = o[(i + 1) % o.size()];
          // The half-open test counts a vertex lying exactly on the sample row once where the
          // outline passes through it. It also drops horizontal edges, so the division below never
          // meets a zero height.
          if ((a.y <= sy) == (b.y <= sy)) continue;
          const float x = a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x);
          crossings.emplace_back(x, b.y > a.y ? 1 : -1);
        }
        std::sort(crossings.begin(), crossings.end());
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
          // Going left to right, the edge directions add up to the winding number; the stretch up
          // to the next crossing is inside while it is not zero.
          winding += crossings[i].second;
          if (winding != 0) addSpan(outlineRow.data(), width_, crossings[i].first, crossings[i + 1].first, 1.0f / subRows);
        }
      }
      // Two outlines that each cover half a pixel leave 0.5, not 1, which keeps overlapping stroke
      // pieces from showing.
      for (int x = x0; x <= x1; ++x) row[x] = std::max(row[x], std::min(outlineRow[static_cast<std::size_t>(x)], 1.0f));
    }
  }
  return cover;
}

// Source-over with straight alpha, hence the division by the resulting alpha. White at 0.5 over
// black at 0.5: below is 0.25, out is 0.75 and each channel becomes 0.5 / 0.75, about 0.67. The
// early return keeps out above zero.
void PicturePainter::blend(std::size_t pixel, Color colour, float cover) {
  const float a = colour.a * std::clamp(cover, 0.0f, 1.0f);
  if (a <= 0.0f) return;
  float* p = &rgba_[pixel * 4];
  const float below = p[3] * (1.0f - a);
  const float out = a + below;
  for (int c = 0; c < 3; ++c) p[c] = (colour[c] * a + p[c] * below) / out;
  p[3] = out;
}

void PicturePainter::fill(const Shape& shape, Color colour) { fillGradient(shape, colour, colour); }

void PicturePainter::fillGradient(const Shape& shape, Color top, Color bottom) {
  int first = 0;
  int last = -1;
  const std::vector<float> cover = coverage(shape, first, last);
  // At least 1, so a single row does not divide by zero and takes the top colour. With rows 0 to 4
  // the span is 4 and row 2 gets the halfway colour.
  const float span = std::max(1.0f, static_cast<float>(last - first));
  for (int y = first; y <= last; ++y) {
    const Color colour = top + (bottom - top) * (static_cast<float>(y - first) / span);
    for (int x = 0; x < width_; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
      if (cover[i] > 0.0f) blend(i, colour, cover[i]);
    }
  }
}

void PicturePainter::background(Color top, Color bottom) {
  fillGradient(shapes::rect({0.0f, 0.0f}, {static_cast<float>(width_), static_cast<float>(height_)}), top, bottom);
}

void PicturePainter::blendMask(int x, int y, int w, int h, const std::uint8_t* mask, Color colour) {
  for (int row = 0; row < h; ++row) {
    const int py = y + row;
    // Clipped pixel by pixel, so the mask may hang over any side and x or y may be negative.
    if (py < 0 || py >= height_) continue;
    for (int col = 0; col < w; ++col) {
      const int px = x + col;
      if (px < 0 || px >= width_) continue;
      const float cover = static_cast<float>(mask[row * w + col]) / 255.0f;
      if (cover > 0.0f) blend(static_cast<std::size_t>(py) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(px), colour, cover);
    }
  }
}

// Needs x and y inside the picture; the values come back unrounded.
Color PicturePainter::at(int x, int y) const {
  const float* p = &rgba_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TexturePtr PicturePainter::finish(std::string name) const {
  std::vector<std::uint8_t> bytes(rgba_.size());
  // Clamped first so that nothing wraps in a byte; 0.5 becomes 127.5 and rounds to 128.
  for (std::size_t i = 0; i < rgba_.size(); ++i) bytes[i] = static_cast<std::uint8_t>(std::lround(std::clamp(rgba_[i], 0.0f, 1.0f) * 255.0f));
  return std::make_shared<Texture>(std::move(name), width_, height_, std::move(bytes));
}

}  // namespace engine::ui
