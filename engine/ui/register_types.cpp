/*
 * Registers the component types of the interface after calling the registration of the render and
 * text types, so one call covers all three.
 */
#include "engine/ui/register_types.h"

#include "engine/render/register_types.h"
#include "engine/text/register_types.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_snap.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/text/text.h"

namespace plumbay {

void RegisterUiTypes() {
  RegisterRenderTypes();
  RegisterTextTypes();
  // Each type named in these lists must be declared by a header above. RectTransform has no
  // include of its own here and comes in through the others.
  RegisterTypes<RectTransform, LayoutElement, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup,
                ContentSizeFitter, AspectRatioFitter>();
  RegisterTypes<Canvas, CanvasScaler, CanvasGroup, GraphicRaycaster, RectMask, Mask>();
  RegisterTypes<Image, RawImage, EmptyGraphic, Text, PlainText, Button, ScrollView>();
  RegisterTypes<Toggle, Dropdown, TextInput, Scrollbar, ScrollSnap>();
}

}  // namespace plumbay
