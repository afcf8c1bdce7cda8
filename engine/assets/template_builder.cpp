/*
 * Builds a template's tree of objects in three passes over its JSON. Expander first puts the JSON
 * of nested templates in place of the references to them, so that what follows meets plain objects
 * only. Builder::Build then makes the objects and components and notes where each component's
 * fields are. Builder::ReadFields fills them in last, through a NearbyResolver that finds objects
 * in the same tree or asks the store. An error leaves as an exception, and the unfinished tree
 * goes with its unique_ptr.
 */
#include "engine/assets/template_builder.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_store.h"
#include "engine/scene/component.h"

namespace plumbay {
namespace {

// Templates can be downloaded, and a few small ones that nest each other can describe any number of objects.
constexpr int MaxDepth = 100;
constexpr int MaxObjects = 20'000;
constexpr std::size_t MaxNestedBytes = 16 << 20;

// Replaces every {"template": ...} by that template's own JSON, with the changes applied.
class Expander {
 public:
  explicit Expander(const AssetStore& store) : _store(store) {}

  void Expand(Json& node, int depth) {
    if (!node.is_object()) throw JsonError("an object must be written as {...}");
    if (depth > MaxDepth) throw JsonError("it is nested too deeply, or contains itself");
    // A reference and the root it brings in both count: {"template": "lamp"}, where the lamp has
    // one child, adds 3.
    if (++_objects > MaxObjects) throw JsonError("it has too many objects");
    // Children written beside "template" are expanded here, before Apply appends them to the
    // template's own.
    ExpandChildren(node, depth);
    if (!node.contains("template")) return;

    Json changes = std::move(node);
    const std::string name = JsonReader(changes["template"]).String();
    changes.erase("template");
    node = ReadNested(name);
    // The root just read may itself be a reference. A template that contains itself goes deeper
    // with each turn until MaxDepth stops it.
    Expand(node, depth + 1);
    // Done before Apply, so a name among the changes wins. "props/lamp" gives "lamp"; without a
    // slash, npos + 1 is 0 and the whole name is taken.
    if (!node.contains("name")) node["name"] = name.substr(name.rfind('/') + 1);
    Apply(std::move(changes), node, depth);
  }

 private:
  void ExpandChildren(Json& node, int depth) {
    if (!node.contains("children")) return;
    if (!node["children"].is_array()) throw JsonError("children must be a list");
    for (Json& child : node["children"]) Expand(child, depth + 1);
  }

  // Counted as often as it is nested, although it is read once.
  Json ReadNested(const std::string& name) {
    const AssetStore::ParsedTemplate& nested = _store.ReadTemplate(name);
    _nestedBytes += nested.fileBytes;
    if (_nestedBytes > MaxNestedBytes) throw JsonError("it is too large");
    // This is a copy, since the changes made to it must not reach the JSON that the store hands
    // out again for the next use.
    return *nested.json;
  }

  // Components are merged, children appended and overrides passed down, while any other key
  // replaces the template's value whole. Children in the changes must have been expanded already.
  void Apply(Json changes, Json& node, int depth) {
    for (auto& [key, value] : changes.get_ref<Json::object_t&>()) {
      if (key == "components") {
        ChangeComponents(value, node[key]);
      } else if (key == "children") {
        // node[key] is null if the template has no children, and push_back turns a null into a
        // list.
        for (Json& child : value) node[key].push_back(std::move(child));
      } else if (key == "overrides") {
        ChangeDescendants(value, node, depth);
      } else {
        node[key] = std::move(value);
      }
    }
  }

  // A null value removes a component. `components` is itself null if the template had none, and
  // erasing from a null would throw the library's own error, so that is tested first.
  static void ChangeComponents(Json& changes, Json& components) {
    for (auto& [type, fields] : changes.get_ref<Json::object_t&>()) {
      if (!fields.is_null()) {
        // Only the fields given change: {"seconds": 2} leaves a Lamp's "bulb" alone. A type not
        // there yet starts as null, which update treats as an empty object.
        components[type].update(fields);
      } else if (components.is_null() || components.erase(type) == 0) {
        throw JsonError(fmt::format("there is no {} to remove", type));
      }
    }
  }

  // Each part of a path is sought at any depth below the part before it, so "Bulb" also reaches a
  // bulb several levels down. An empty path means the node itself.
  void ChangeDescendants(Json& overrides, Json& node, int depth) {
    for (auto& [path, changes] : overrides.get_ref<Json::object_t&>()) {
      Json* target = &node;
      for (const auto& name : std::filesystem::path(path))
        target = target ? FindBelow(*target, name) : nullptr;
      if (!target) throw JsonError(fmt::format("there is no \"{}\" to override", path));
      // Expand went through the node's own children, not through those written inside an override.
      ExpandChildren(changes, depth + 1);
      Apply(std::move(changes), *target, depth + 1);
    }
  }

  // Searches depth first: a child is tested before what lies below it, and the first match hides
  // later objects of the same name.
  static Json* FindBelow(Json& node, const std::string& name) {
    if (!node.contains("children")) return nullptr;
    for (Json& child : node["children"]) {
      if (child.value("name", "") == name) return &child;
      if (Json* found = FindBelow(child, name)) return found;
    }
    return nullptr;
  }

  const AssetStore& _store;
  int _objects = 0;
  std::size_t _nestedBytes = 0;
};

// The references of one object's components.
class NearbyResolver : public ReferenceResolver {
 public:
  NearbyResolver(SceneObject& from, const AssetStore& store) : _from(from), _store(store) {}

  // In "#A:Part" the path is "A" and the component is the one whose type is named Part. "#A"
  // leaves the choice of component to Pick, and "#" starts from the object itself.
  Object& Resolve(const std::string& reference, Accepts accepts) const override {
    if (!reference.starts_with('#')) return _store.Resolve(reference, accepts);
    const std::string_view text = std::string_view(reference).substr(1);
    const std::size_t colon = text.find(':');
    const Ref<SceneObject> target = FindNearest(text.substr(0, colon));
    if (!target) throw JsonError(fmt::format("there is no object \"{}\"", reference));
    Object* match = colon == std::string_view::npos ? AssetStore::Pick(*target, accepts)
                                                    : ComponentNamed(*target, text.substr(colon + 1));
    // ComponentNamed goes by the type's name alone, so whether the field can take the match is
    // tested here.
    if (!match || !accepts(*match))
      throw JsonError(fmt::format("\"{}\" lacks the component needed", reference));
    return *match;
  }

  std::function<Object*()> ResolveLater(const std::string& reference, Accepts accepts) const override {
    return _store.ResolveLater(reference, accepts);
  }

 private:
  // Searching outwards is what lets each copy of a nested template find its own parts.
  Ref<SceneObject> FindNearest(std::string_view path) const {
    if (path.empty()) return &_from;
    if (path.starts_with("..")) return _from.Find(path);
    const std::size_t slash = path.find('/');
    for (Ref<SceneObject> scope = &_from; scope; scope = scope->Parent()) {
      // The first scope with a match decides. For "A/B", B is looked for under that A only, and a
      // miss there does not widen the search.
      if (const Ref<SceneObject> first = scope->FindDescendant(path.substr(0, slash))) {
        return slash == std::string_view::npos ? first : first->Find(path.substr(slash + 1));
      }
    }
    return nullptr;
  }

  static Object* ComponentNamed(const SceneObject& object, std::string_view type) {
    for (const auto& component : object.Components()) {
      if (component->Type().Name() == type) return component.get();
    }
    return nullptr;
  }

  SceneObject& _from;
  const AssetStore& _store;
};

// Makes every object and component first, and reads fields afterwards, so that references can point anywhere.
class Builder {
 public:
  void Build(const JsonReader& node, SceneObject& object, int depth) {
    // Expander counts children added by an override from the overriding node, although they may
    // hang below a much deeper target, so the depth of the finished tree is tested again.
    if (depth > MaxDepth) throw JsonError("it is nested too deeply");
    const Json& json = node.Raw();
    // Named before the other members are read, so that an error in one of them reports the right
    // path.
    if (json.contains("name")) object.SetName(JsonReader(json["name"]).String());
    // The children are built outside this call, so an error gets the path of the object at fault
    // and not one more for each parent.
    At(object, [&] {
      node.ForEachMember([&](const std::string& key, const JsonReader& value) { Set(key, value, object); });
    });
    if (!json.contains("children")) return;
    for (const Json& childJson : json["children"]) {
      SceneObject& child = *SceneObject::Create("Object", &object);
      // The parent's members have been read by now, so its layer is final. A "layer" of the
      // child's own replaces this one in Build.
      child.SetLayer(object.Layer());
      Build(JsonReader(childJson), child, depth + 1);
    }
  }

  void ReadFields(const AssetStore& store) const {
    for (const Unread& unread : _unread) {
      Component& component = *unread.component;
      const NearbyResolver resolver(component.Owner(), store);
      At(component.Owner(), [&] {
        try {
          // Read takes an untyped pointer, and the cast gives it the start of the whole object,
          // not of its Component part.
          component.Type().Read(JsonReader(*unread.fields, &resolver), dynamic_cast<void*>(&component));
        } catch (const JsonError& error) {
          throw JsonError(fmt::format("{}: {}", component.Type().Name(), error.what()));
        }
      });
    }
  }

 private:
  // `fields` points into the JSON given to Build, which must stay alive and unchanged until
  // ReadFields is done.
  struct Unread {
    Ref<Component> component;
    const Json* fields;
  };

  // Also turns other exceptions, such as the JSON library's type errors, into a JsonError.
  template <class Step>
  static void At(const SceneObject& object, Step step) {
    try {
      step();
    } catch (const std::exception& error) {
      throw JsonError(fmt::format("object {}: {}", object.Path(), error.what()));
    }
  }

  template <class T>
  static T Read(const JsonReader& in) {
    T value{};
    Codec<T>::Read(in, value);
    return value;
  }

  // Build handles "name" and "children" itself. An "overrides" without a "template" is left in
  // place by Expander and is refused here.
  void Set(const std::string& key, const JsonReader& value, SceneObject& object) {
    if (key == "active") {
      object.SetActive(value.Bool());
    } else if (key == "layer") {
      object.SetLayer(Read<int>(value));
    } else if (key == "position") {
      object.SetLocalPosition(Read<Vector3>(value));
    } else if (key == "rotation") {
      object.SetLocalRotation(Read<Quaternion>(value));
    } else if (key == "scale") {
      object.SetLocalScale(Read<Vector3>(value));
    } else if (key == "components") {
      value.ForEachMember(
          [&](const std::string& type, const JsonReader& fields) { Add(type, fields, object); });
    } else if (key != "name" && key != "children") {
      throw JsonError("an object has no such property");
    }
  }

  // Whatever follows a space only tells two components of one type apart.
  void Add(std::string_view key, const JsonReader& fields, SceneObject& object) {
    // "Part 2" looks up "Part". Without a space, find gives npos and the whole key is the type.
    const TypeInfo* type = Types::Find(key.substr(0, key.find(' ')));
    if (!type) throw JsonError("no such type is registered");
    _unread.push_back({object.AddComponent(*type), &fields.Raw()});
  }

  std::vector<Unread> _unread;
};

}  // namespace

bool IsTemplate(const Json& json) {
  return json.contains("components") || json.contains("children") || json.contains("template");
}

std::unique_ptr<SceneObject> BuildTemplate(Json json, const std::string& defaultName,
                                           const AssetStore& store) {
  // Set before expanding, so that it counts as a change if the root is itself a reference: a
  // street.json holding {"template": "lamp"} is named "street", not "lamp".
  if (!json.contains("name")) json["name"] = defaultName;
  Expander(store).Expand(json, 0);
  std::unique_ptr<SceneObject> root = SceneObject::CreateTemplate(defaultName);
  Builder builder;
  builder.Build(JsonReader(json), *root, 0);
  builder.ReadFields(store);
  return root;
}

}  // namespace plumbay
