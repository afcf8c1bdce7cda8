// The version and the links of the about window. Phone and tablet put the same content into different frames.
#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "modules/ui/windows/window_view.h"

namespace plumbay {

class AboutWindowController;

struct AboutLink {
  static void Describe(TypeBuilder<AboutLink>& type);

  Ref<Button> Row;
  std::string Address;  // A URL, or the path of a shipped page.
};

class AboutContent : public Behaviour {
 public:
  static void Describe(TypeBuilder<AboutContent>& type);

  void OnSubscribe(AboutWindowController& controller);
  void OnUnsubscribe() { _subscriptions.clear(); }
  void SetVersionText(std::string text) { _versionText->SetText(std::move(text)); }

 private:
  Ref<Text> _versionText;
  std::vector<AboutLink> _links;
  Ref<Button> _backButton;
  std::vector<Ref<Button>> _doneButton;

  std::vector<Connection> _subscriptions;
};

class AboutWindowView : public AbstractWindowView {
 public:
  static void Describe(TypeBuilder<AboutWindowView>& type);

  AboutContent& Content() const { return *_aboutContent; }

 private:
  void OnUnsubscribe() override { _aboutContent->OnUnsubscribe(); }

  Ref<AboutContent> _aboutContent;
};

}  // namespace plumbay
