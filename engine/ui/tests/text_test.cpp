/*
 * Checks text on a hand-built canvas: that its pixels follow changes of text and scale, and that
 * it reports its wrapped height to the layout.
 */
#include "engine/ui/text/text.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/register_types.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

class CanvasTextTest : public RenderTest {
 protected:
  CanvasTextTest() {
    RegisterUiTypes();
    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    text = SceneObject::Create("Text", &canvas->Owner())->AddComponent<PlainText>();
    text->Rectangle().SetAnchors({});
    text->SetFontSize(600);
  }

  Ref<PlainText> text;
};

TEST_F(CanvasTextTest, IsRedrawnWhenItsTextChangesAndWhenItIsMirrored) {
  text->SetText("<color=#00FF00>L");
  RunFrames();
  // A copy, so it stays valid when the text is laid out anew.
  const PlacedGlyph glyph = text->Layout().Glyphs.at(0);
  const Rect ink = glyph.Face->InkOf(glyph.Glyph);
  // Finds a point on the upright of the L, a tenth across its ink and four fifths up. Going
  // through the owner's transform makes the point follow the mirroring.
  const auto stem = [&] {
    const Vector2 local = glyph.Origin + (ink.Min() + Vector2(0.1f, 0.8f) * ink.Size()) * text->FontSize();
    return PixelAt(Vector2(text->Owner().TransformPoint(Vector3(local, 0))));
  };
  EXPECT_THAT(stem(), IsColor("#00ff00"));

  text->SetText("L");
  text->Owner().SetLocalScale({-1, 1, 1});
  EXPECT_THAT(stem(), IsColor("#ffffff"));
}

TEST_F(CanvasTextTest, AsksTheLayoutForTheHeightOfItsWrappedLines) {
  text->SetText("HI HI");
  const float width = Layout::Measure(text->Rectangle(), AxisX).Preferred;
  EXPECT_NEAR(width, 2 * text->AdvanceOf(U'H') + 2 * text->AdvanceOf(U'I') + text->AdvanceOf(U' '), 2.5);

  text->Rectangle().SetWidth(width);
  const float oneLine = Layout::Measure(text->Rectangle(), AxisY).Preferred;
  // Ten units too few for one line, so the text breaks at its space and needs exactly twice the
  // height.
  text->Rectangle().SetWidth(width - 10);
  EXPECT_FLOAT_EQ(Layout::Measure(text->Rectangle(), AxisY).Preferred, 2 * oneLine);

  text->SetAnchor(Alignment::BottomLeft);
  EXPECT_EQ(text->TextBounds().x, text->Rectangle().GetRect().x);
  EXPECT_EQ(text->Anchor(), Alignment::BottomLeft);
}

}  // namespace
}  // namespace plumbay
