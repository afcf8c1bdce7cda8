// The screens' buttons. Both stand beside a Button, and work before their object has ever been active.
#pragma once

#include <any>
#include <list>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace plumbay {

class MirelButton : public UiComponent {
 public:
  static void Describe(TypeBuilder<MirelButton>& type);

  // Every call adds a listener. One that is an owner's method ends with that owner.
  void Subscribe(Action onClick) { Listen({}, std::move(onClick)); }
  template <class Listener, class Method, class... Value>
  void Subscribe(Listener* owner, Method onClick, Value... value) {
    Listen(KeyOf(owner, onClick, value...), [owner = Ref<Listener>(owner), onClick, value...] {
      if (owner) (owner.Get()->*onClick)(value...);
    });
  }

  // Removes every listener that was subscribed with equal arguments.
  template <class Listener, class Method, class... Value>
  void Unsubscribe(Listener* owner, Method onClick, Value... value) {
    const auto key = KeyOf(owner, onClick, value...);
    _subscriptions.remove_if([&key](const Subscription& subscription) {
      const auto* other = std::any_cast<std::remove_const_t<decltype(key)>>(&subscription.Key);
      return other && *other == key;
    });
  }
  void UnsubscribeAll();

 protected:
  Ref<Button> GetButton() const { return GetComponent<Button>(); }

 private:
  struct Subscription {
    std::any Key;
    std::shared_ptr<Connection> Link;
  };

  template <class... Parts>
  static std::tuple<Parts...> KeyOf(Parts... parts) {
    return {parts...};
  }
  void Listen(std::any key, Action onClick);

  std::list<Subscription> _subscriptions;
};

// A button whose caption, look and size are set by code. Its background and label are optional, except that
// sizing by the text needs a label.
class ExtendedMirelButton : public MirelButton {
 public:
  static void Describe(TypeBuilder<ExtendedMirelButton>& type);

  Vector2 AnchoredPosition() const { return Rectangle().AnchoredPosition(); }
  void SetAnchoredPosition(Vector2 position) { Rectangle().SetAnchoredPosition(position); }
  bool Interactable() const { return GetButton()->IsInteractable(); }
  void SetInteractable(bool interactable) { GetButton()->SetInteractable(interactable); }
  void SetActive(bool active) { Owner().SetActive(active); }
  void SetSiblingIndex(int index) { Owner().SetSiblingIndex(index); }
  // Unlike an inactive button, an invisible one keeps its place in a layout.
  void SetVisible(bool isVisible);

  void SetSprite(const Ref<Sprite>& sprite);
  void SetBgColor(Color color);
  void SetTitle(std::string title);
  void SetTextColor(Color color);
  Rect GetTextBounds() const { return _label ? _label->TextBounds() : Rect(); }

  void SetSize(Vector2 size) { Rectangle().SetSizeDelta(size); }
  void SetWidth(float width) { SetSize({width, Rectangle().Height()}); }
  void SetHeight(float height) { SetSize({Rectangle().Width(), height}); }
  void SetWidthByText(float borderTextPadding);
  // A text too long for `maxWidth` shrinks.
  void SetWidthByTextConstrain(float borderTextPadding, float maxWidth);

 private:
  void AskForWidth(float width);

  Ref<Image> _bg;
  Ref<Text> _label;
};

}  // namespace plumbay
