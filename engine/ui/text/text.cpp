/*
 * Feeds the text block's quads into the canvas mesh and reports its preferred size to the layout,
 * so a change of text marks both dirty. Switching the component on or off asks for a new layout
 * too.
 */
#include "engine/ui/text/text.h"

#include <array>

#include "engine/base/strings.h"

namespace plumbay {
namespace {

constexpr std::array Columns{HorizontalAlignment::Left, HorizontalAlignment::Center,
                             HorizontalAlignment::Right};
constexpr std::array Rows{VerticalAlignment::Top, VerticalAlignment::Middle, VerticalAlignment::Bottom};

template <class Place>
int IndexOrMiddle(const std::array<Place, 3>& places, Place place) {
  return place == places.front() ? 0 : place == places.back() ? 2 : 1;
}

}  // namespace

void TextGraphic::Describe(TypeBuilder<TextGraphic>& type) { type.Base<Graphic>().Base<TextBlock>(); }

LayoutSizes TextGraphic::Measure(Axis axis) {
  // With a minimum of zero, the text never claims room that the layout cannot spare.
  return {.Min = 0, .Preferred = axis == AxisX ? PreferredWidth() : PreferredHeight()};
}

void TextGraphic::OnEnabled() {
  Graphic::OnEnabled();
  SetLayoutSwitched();
}

void TextGraphic::OnDisabled() {
  Graphic::OnDisabled();
  SetLayoutSwitched();
}

void TextGraphic::OnTextChanged() {
  SetVerticesDirty();
  SetLayoutDirty();
}

void TextGraphic::PopulateMesh(UiMesh& mesh) {
  const auto& [page, quads] = Mesh(GetColor());
  // MainTexture hands out this page, so it has to come from the same Mesh call as the quads.
  _page = page;
  for (size_t i = 0; i < quads.size(); i += 4)
    mesh.AddQuad(quads[i], quads[i + 1], quads[i + 2], quads[i + 3]);
}

Alignment PlainText::Anchor() const {
  const auto [column, row] = GetAlignment();
  // Places count row by row: middle row and right column give 3 * 1 + 2 = 5, which SetAnchor
  // splits back into row 1 and column 2.
  return static_cast<Alignment>(3 * IndexOrMiddle(Rows, row) + IndexOrMiddle(Columns, column));
}

void PlainText::SetAnchor(Alignment anchor) {
  const auto place = static_cast<size_t>(anchor);
  // A place past 8 throws here, since 9 / 3 asks for a fourth row.
  SetAlignment({Columns.at(place % 3), Rows.at(place / 3)});
}

int PlainText::AdvanceOf(char32_t character) const {
  const ShapedText shaped = ShapeText(ToUtf8(std::u32string(1, character)), Faces(), false, 0);
  return static_cast<int>(std::lround(shaped.WidthOf({0, shaped.Characters.size()}) * FontSize()));
}

}  // namespace plumbay
