/*
 * Wires the buttons of the about window to its controller and names the fields that the template
 * fills. The connections made in OnSubscribe are kept in one list, which OnUnsubscribe empties.
 */
#include "game/screens/about/about_content.h"

#include "game/screens/about/about_window_controller.h"

namespace plumbay {

void AboutLink::Describe(TypeBuilder<AboutLink>& type) {
  type.Field("row", &AboutLink::Row).Field("address", &AboutLink::Address);
}

void AboutContent::Describe(TypeBuilder<AboutContent>& type) {
  type.Base<Behaviour>()
      .Field("versionText", &AboutContent::_versionText)
      .Field("links", &AboutContent::_links)
      .Field("backButton", &AboutContent::_backButton)
      .Field("doneButton", &AboutContent::_doneButton);
}

void AboutContent::OnSubscribe(AboutWindowController& controller) {
  // The actions outlive this call and refer to the controller and to the elements of _links, so
  // _links must not change while they are connected.
  const auto onClick = [&](const Ref<Button>& button, Action action) {
    _subscriptions.push_back(button->Clicked.Connect(Guarded(&controller, std::move(action))));
  };
  for (const AboutLink& link : _links) onClick(link.Row, [&] { controller.OnLinkButton(link.Address); });
  onClick(_backButton, [&] { controller.OnBackButton(); });
  for (const Ref<Button>& done : _doneButton) {
    // A done button that is inactive at this moment gets no connection, and activating it later
    // does not add one before the next OnSubscribe.
    if (done->IsActiveAndEnabled()) onClick(done, [&] { controller.OnDoneButton(); });
  }
}

void AboutWindowView::Describe(TypeBuilder<AboutWindowView>& type) {
  type.Base<AbstractWindowView>().Field("aboutContent", &AboutWindowView::_aboutContent);
}

}  // namespace plumbay
