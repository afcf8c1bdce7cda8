/*
 * Turns a glyph's outline into bytes that tell how far each texel centre is from the ink's edge.
 * Frame moves the outline into texel coordinates with a margin of Spread on every side, and the
 * later steps index without bounds checks because of that margin. Distance and sign are found
 * apart: LowerDistancesNear keeps the smallest squared distance, while WriteRow gets inside or
 * outside from the winding of the edges. Rows count upwards from the bottom until the texels are
 * stored.
 */
#include "engine/text/atlas/distance_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plumbay {
namespace {

constexpr float Spread = DistanceField::Spread;
constexpr float MaxEdgeTexels = 3;
constexpr float MaxReachTexels =
    3 * DistanceField::TexelsPerEm;  // No sound glyph goes farther from its origin.

// In texels. Plain floats, because these loops must be quick in unoptimised builds too.
struct Edge {
  float X0, Y0, X1, Y1;

  // One end counts and the other does not, so a corner shared by two edges is crossed once: at y =
  // 5, an edge from 2 to 5 does not cross but one from 5 to 8 does. A level edge never crosses,
  // which keeps XAt from dividing by zero.
  bool Crosses(float y) const { return (Y0 <= y) != (Y1 <= y); }
  float XAt(float y) const { return X0 + (y - Y0) * (X1 - X0) / (Y1 - Y0); }
  int Winding() const { return Y1 > Y0 ? 1 : -1; }
};

// The edges that touch each row of texels, so that a point is tested against a handful.
using EdgeRows = std::vector<std::vector<Edge>>;

EdgeRows SortIntoRows(const std::vector<Edge>& edges, int height) {
  EdgeRows rows(height);
  for (const Edge& edge : edges) {
    const auto [low, high] = std::minmax(edge.Y0, edge.Y1);
    // An edge from y = 7.2 to 9.1 is copied into rows 7, 8 and 9.
    for (int y = static_cast<int>(low); y <= static_cast<int>(high); ++y) rows[y].push_back(edge);
  }
  return rows;
}

// Sums the windings of the edges to the left of the point. Its own row is enough, since an edge
// that crosses y also touches that row.
bool IsInside(const EdgeRows& rows, float x, float y) {
  int winding = 0;
  for (const Edge& edge : rows[static_cast<int>(y)]) {
    if (edge.Crosses(y) && edge.XAt(y) < x) winding += edge.Winding();
  }
  return winding != 0;
}

// Where contours overlap, an edge has ink on both sides and would show as a seam.
bool IsBuried(const Edge& edge, const EdgeRows& rows) {
  constexpr float Probe = 0.05f;
  // Scales the edge's normal to a length of 0.05 texels, to probe just beside the midpoint on both
  // sides. The length cannot be zero, because Frame drops such edges.
  const float scale = Probe / std::hypot(edge.X1 - edge.X0, edge.Y1 - edge.Y0);
  const float sideX = (edge.Y0 - edge.Y1) * scale;
  const float sideY = (edge.X1 - edge.X0) * scale;
  const float x = (edge.X0 + edge.X1) / 2;
  const float y = (edge.Y0 + edge.Y1) / 2;
  return IsInside(rows, x + sideX, y + sideY) && IsInside(rows, x - sideX, y - sideY);
}

void LowerDistancesNear(const Edge& edge, int width, float* squaredDistances) {
  const float dx = edge.X1 - edge.X0;
  const float dy = edge.Y1 - edge.Y0;
  const float perSquaredLength = 1 / (dx * dx + dy * dy);
  // These bounds take in the texels whose centres lie within Spread of the edge's box. For x from
  // 10.2 to 12.4 they are 4 and 17, with centres at 4.5 and 17.5.
  const int left = static_cast<int>(std::lround(std::min(edge.X0, edge.X1) - Spread));
  const int right = static_cast<int>(std::max(edge.X0, edge.X1) + Spread - 0.5f);
  const int bottom = static_cast<int>(std::lround(std::min(edge.Y0, edge.Y1) - Spread));
  const int top = static_cast<int>(std::max(edge.Y0, edge.Y1) + Spread - 0.5f);
  for (int y = bottom; y <= top; ++y) {
    float* row = squaredDistances + static_cast<ptrdiff_t>(y) * width;
    const float py = static_cast<float>(y) + 0.5f - edge.Y0;
    for (int x = left; x <= right; ++x) {
      const float px = static_cast<float>(x) + 0.5f - edge.X0;
      const float along = (px * dx + py * dy) * perSquaredLength;
      // Clamped to the ends of the edge, so that the distance is to the segment and not to the
      // endless line through it.
      const float t = along < 0 ? 0 : (along > 1 ? 1 : along);
      const float squared = (px - t * dx) * (px - t * dx) + (py - t * dy) * (py - t * dy);
      row[x] = squared < row[x] ? squared : row[x];
    }
  }
}

void WriteRow(const std::vector<Edge>& edges, int y, int width, const float* squaredDistances,
              uint8_t* texels) {
  const float centre = static_cast<float>(y) + 0.5f;
  std::vector<int> windingSteps(width + 1);
  for (const Edge& edge : edges) {
    // The step falls on the first texel whose centre is right of the crossing: 10.3 gives texel
    // 10, and 10.7 gives texel 11. The running sum below then replaces a test for each texel.
    if (edge.Crosses(centre)) windingSteps[std::lround(edge.XAt(centre))] += edge.Winding();
  }
  int winding = 0;
  for (int x = 0; x < width; ++x) {
    winding += windingSteps[x];
    // One texel of distance is worth 21.25, so 2 texels inside gives 170 and 2 outside gives 85.
    // At the full Spread the results are 255 and 0, which still fit a byte.
    const float offset = std::sqrt(squaredDistances[x]) * (127.5f / Spread);
    texels[x] = static_cast<uint8_t>(127.99f + (winding != 0 ? offset : -offset));
  }
}

// Sizes the field around the outline and returns the outline in the field's own coordinates.
std::vector<Edge> Frame(const std::vector<OutlineEdge>& outline, DistanceField& field) {
  Vector2 low(std::numeric_limits<float>::max());
  Vector2 high = -low;
  for (const OutlineEdge& edge : outline) {
    low = glm::min(low, glm::min(edge.From, edge.To));
    high = glm::max(high, glm::max(edge.From, edge.To));
  }
  constexpr float Scale = DistanceField::TexelsPerEm;
  // Rounded outwards to whole texels, so that Left and Bottom are exact integers.
  low = glm::floor(low * Scale) - Spread;
  high = glm::ceil(high * Scale) + Spread;
  // The field stays at zero size here, which the caller turns into a glyph without texels. Other
  // fields are at most 384 texels a side.
  if (outline.empty() || std::min(low.x, low.y) < -MaxReachTexels ||
      std::max(high.x, high.y) > MaxReachTexels) {
    return {};
  }
  field = {static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x - low.x),
           static_cast<int>(high.y - low.y)};

  std::vector<Edge> edges;
  for (const auto& [from, to] : outline) {
    const Edge edge{from.x * Scale - low.x, from.y * Scale - low.y, to.x * Scale - low.x,
                    to.y * Scale - low.y};
    if (edge.X0 != edge.X1 || edge.Y0 != edge.Y1) edges.push_back(edge);
  }
  return edges;
}

}  // namespace

DistanceField MakeDistanceField(const FontFace& face, GlyphId glyph) {
  DistanceField field;
  const std::vector<Edge> edges =
      Frame(face.OutlineOf(glyph, MaxEdgeTexels / DistanceField::TexelsPerEm), field);
  const EdgeRows rows = SortIntoRows(edges, field.Height);

  // Starting at the square of Spread caps the distance of texels that no edge comes near.
  std::vector<float> squaredDistances(static_cast<size_t>(field.Width) * field.Height, Spread * Spread);
  for (const Edge& edge : edges) {
    // Buried edges give no distances but stay in the rows, because the winding needs them.
    if (!IsBuried(edge, rows)) LowerDistancesNear(edge, field.Width, squaredDistances.data());
  }
  field.Texels.resize(squaredDistances.size());
  for (int y = 0; y < field.Height; ++y) {
    const size_t start = static_cast<size_t>(y) * field.Width;
    // Flips the rows to put the top one first: in a field 4 wide and 3 high, row 0 starts at texel
    // 8.
    WriteRow(rows[y], y, field.Width, &squaredDistances[start],
             &field.Texels[field.Texels.size() - start - field.Width]);
  }
  return field;
}

}  // namespace plumbay
