// An asset is something loaded by name and shared: a picture, a font, a record of settings. The shipped
// folder or a bundle owns it, and everyone else holds a Ref. One made at run time is owned by its maker.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/type_table.h"

namespace plumbay {

// A subclass with a Describe is a data asset, written as {"type": "ItsClass", "field": ...}.
class Asset : public Object {
 public:
  static void Describe(TypeBuilder<Asset>& /*type*/) {}

  // Its file's name, without folders or extension.
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  // What else its name may stand for, as a sprite's name does for its texture.
  virtual std::vector<Object*> SubAssets() { return {}; }

 protected:
  // The fields are set. Throwing refuses the asset.
  virtual void OnLoaded() {}

 private:
  friend class AssetStore;
  std::string _name;
};

// A file that no loader claims, or JSON that is neither a template nor a data asset.
class TextAsset : public Asset {
 public:
  explicit TextAsset(std::string text) : _text(std::move(text)) {}
  const std::string& Text() const { return _text; }

 private:
  std::string _text;
};

// Names an asset without loading it. Assets that refer to each other need one of these to break the circle.
template <class T>
class LazyRef {
 public:
  LazyRef() = default;
  LazyRef(Ref<T> loaded) {
    if (loaded) _load = [loaded] { return dynamic_cast<Object*>(loaded.Get()); };
  }

  explicit operator bool() const { return static_cast<bool>(_load); }
  // Empty if it is unset, cannot be loaded, or its bundle has been unloaded.
  Ref<T> Load() const { return _load ? dynamic_cast<T*>(_load()) : nullptr; }

 private:
  friend struct Codec<LazyRef>;
  std::function<Object*()> _load;
};

template <class T>
struct Codec<LazyRef<T>> {
  static constexpr bool IsReference = true;
  static void Read(const JsonReader& in, LazyRef<T>& value) {
    value._load = in.IsNull() ? nullptr : in.Resolver().ResolveLater(in.String(), detail::IsInstance<T>);
  }
  static void Write(const LazyRef<T>& /*value*/, const JsonWriter& /*out*/) {}
};

}  // namespace plumbay
