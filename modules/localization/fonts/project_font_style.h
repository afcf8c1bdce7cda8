/*
 * Defines the text styles by which fonts are looked up, and a name for each. Names are matched to
 * styles by position, so the enum and the list in NamesOf must change together.
 */
#pragma once

#include "engine/base/enum_names.h"

namespace plumbay {

// A role with a weight; each group of languages says which font and size that is.
enum class ProjectFontStyle {
  // Value 0, and the style that a TextFont has until another is set.
  BodyDefault,
  BodyBold,
  BodyItalic,
  BodyBoldItalic,
  BodyBlack,
  CalloutDefault,
  CalloutBold,
  CalloutItalic,
  CalloutBoldItalic,
  CalloutBlack,
  // Roles differ in their weights, so a style can't be computed by offset: BodyBlack is 4 past
  // BodyDefault, but 4 past Caption1Default is Caption2Default.
  Caption1Default,
  Caption1Bold,
  Caption1Italic,
  Caption1BoldItalic,
  Caption2Default,
  Caption2Bold,
  Caption2Italic,
  Caption2BoldItalic,
  Caption3Medium,
  FootnoteDefault,
  FootnoteBold,
  FootnoteItalic,
  FootnoteBoldItalic,
  FootnoteMedium,
  LargeTitleDefault,
  LargeTitleBold,
  ExtraTitleBold,
  HeadlineBold,
  HeadlineBoldItalic,
  SubheadlineDefault,
  SubheadlineBold,
  SubheadlineItalic,
  SubheadlineBoldItalic,
  Title1Default,
  Title1Bold,
  Title2Default,
  Title2Bold,
  Title3Default,
  // Has the value 38. A style inserted further up shifts the values of those after it.
  Title3Bold
};

// The argument's value is not used; its type alone selects this overload.
constexpr auto NamesOf(ProjectFontStyle) {
  // Same order as the enum: "CalloutDefault" is sixth here and has the value 5 there. Swapping two
  // names would give each style the other's name.
  return NamesInOrder<ProjectFontStyle>(
      "BodyDefault", "BodyBold", "BodyItalic", "BodyBoldItalic", "BodyBlack", "CalloutDefault", "CalloutBold",
      "CalloutItalic", "CalloutBoldItalic", "CalloutBlack", "Caption1Default", "Caption1Bold",
      "Caption1Italic", "Caption1BoldItalic", "Caption2Default", "Caption2Bold", "Caption2Italic",
      "Caption2BoldItalic", "Caption3Medium", "FootnoteDefault", "FootnoteBold", "FootnoteItalic",
      "FootnoteBoldItalic", "FootnoteMedium", "LargeTitleDefault", "LargeTitleBold", "ExtraTitleBold",
      "HeadlineBold", "HeadlineBoldItalic", "SubheadlineDefault", "SubheadlineBold", "SubheadlineItalic",
      "SubheadlineBoldItalic", "Title1Default", "Title1Bold", "Title2Default", "Title2Bold", "Title3Default",
      "Title3Bold");
}

}  // namespace plumbay
