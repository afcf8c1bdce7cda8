/*
 * Keeps the tree of scene objects: creation, cloning, activity, parents, destruction, lookup and
 * transforms. A parent owns its children and the world owns the roots, so an object changes place
 * by Detach and Attach, which run no hooks themselves. Waking, switching and reparenting first
 * bring the tree into its new state and then run component hooks, since these may look at the tree
 * or change it; destruction runs them while the tree is still whole. Activity and world matrices
 * are cached on each object and depend on its ancestors, so changes to them travel down the tree.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/base/prefetch.h"
#include "engine/scene/world.h"

namespace plumbay {
namespace {

constexpr int LayerCount = 32;

Vector3 DivideOrZero(Vector3 value, Vector3 by) {
  // An axis scaled to 0 cannot be undone and gives 0 instead of infinity: (6, 4, 2) by (2, 0, 1)
  // is (3, 0, 2).
  for (int axis = 0; axis < 3; ++axis) value[axis] = by[axis] == 0 ? 0 : value[axis] / by[axis];
  return value;
}

std::unique_ptr<Component> MakeComponent(const TypeInfo& type) {
  std::unique_ptr<Object> made = type.Create();
  // Also catches a null result. On the throw, `made` still owns the object and frees it.
  if (!dynamic_cast<Component*>(made.get())) {
    throw std::invalid_argument(std::string(type.Name()) + " is not a component that can be made by name");
  }
  return std::unique_ptr<Component>(static_cast<Component*>(made.release()));
}

}  // namespace

// Copies a tree field by field, then points the copies' references at each other.
class SceneObject::Cloner {
 public:
  std::unique_ptr<SceneObject> CopyTree(const SceneObject& original) {
    std::unique_ptr<SceneObject> copy = CopyObject(original);
    // References are remapped in a second pass, because a field may point at an object that is
    // copied later than its holder.
    const CloneMap map = [this](const Tracked& target) { return CopyOf(target); };
    for (Component* component : copy->ComponentsInTree()) {
      // dynamic_cast to void* gives the start of the complete object, whichever base the pointer
      // has, to go with the functions of the concrete type.
      component->Type().RemapFields(dynamic_cast<void*>(component), map);
    }
    return copy;
  }

  // Null for whatever was not copied, such as an object outside the tree.
  Object* CopyOf(const Tracked& original) const {
    const auto found = _copies.find(&original);
    return found == _copies.end() ? nullptr : found->second;
  }

 private:
  std::unique_ptr<SceneObject> CopyObject(const SceneObject& original) {
    // The copy is an ordinary object even when the original is a template; otherwise it could
    // never become active.
    std::unique_ptr<SceneObject> copy(new SceneObject(original._name, /*isTemplate=*/false));
    _copies[&original] = copy.get();
    copy->_position = original._position;
    copy->_rotation = original._rotation;
    copy->_scale = original._scale;
    copy->_layer = original._layer;
    copy->_activeSelf = original._activeSelf;
    for (const auto& component : original._components) {
      const TypeInfo& type = component->Type();
      Component* twin = copy->_components.emplace_back(MakeComponent(type)).get();
      twin->_owner = copy.get();
      type.CopyFields(dynamic_cast<const void*>(component.get()), dynamic_cast<void*>(twin));
      _copies[component.get()] = twin;
    }
    for (const auto& child : original._children) Attach(CopyObject(*child), copy.get());
    return copy;
  }

  std::unordered_map<const Tracked*, Object*> _copies;
};

template <class Visit>
void SceneObject::ForEachInTree(const Visit& visit) {
  visit(*this);
  for (const auto& child : _children) child->ForEachInTree(visit);
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
  // What is created under a template belongs to the template, and so stays inactive.
  std::unique_ptr<SceneObject> made(new SceneObject(std::move(name), parent && parent->_isTemplate));
  SceneObject& object = Attach(std::move(made), parent.Get());
  Wake({&object});
  return &object;
}

std::unique_ptr<SceneObject> SceneObject::CreateTemplate(std::string name) {
  return std::unique_ptr<SceneObject>(new SceneObject(std::move(name), /*isTemplate=*/true));
}

SceneObject::~SceneObject() { EndLifetime(); }

Ref<Object> SceneObject::Clone(const SceneObject& original, SceneObject* parent, const Object& wanted) {
  Cloner cloner;
  SceneObject& copy = Attach(cloner.CopyTree(original), parent);
  // Looked up before Wake, whose hooks may already destroy the copy.
  const Ref<Object> result = cloner.CopyOf(wanted);
  Wake({&copy});
  return result;
}

void SceneObject::CloneChildren(const SceneObject& original) {
  // The whole tree is copied at once, so that references between different children lead to their
  // copies. The children then become roots, and the copied top object is dropped at the end
  // without having run a hook.
  const std::unique_ptr<SceneObject> copy = Cloner().CopyTree(original);
  std::vector<SceneObject*> roots;
  while (copy->ChildCount() > 0) roots.push_back(&Attach(copy->Child(0).Detach(), nullptr));
  Wake(roots);
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent) {
  return SceneObject::Clone(*original, parent.Get(), *original).As<SceneObject>();
}

// Works in rounds over all the copies, so that each one is attached before any becomes active, and
// parents hear of new children before the copies are created and enabled.
void SceneObject::Wake(const std::vector<SceneObject*>& copies) {
  for (SceneObject* copy : copies) {
    for (Component* component : copy->ComponentsInTree()) component->Call(&Component::OnAttached);
  }
  // All are active before the first hook runs, so that it can find the others.
  std::vector<Component*> changed;
  for (SceneObject* copy : copies) copy->CollectActivityChanges(changed);
  for (SceneObject* copy : copies) {
    if (copy->_parent) copy->_parent->Notify(&Component::OnChildrenChanged);
  }
  for (Component* component : changed) component->RunDueHooks();
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + '/' + _name : _name; }

void SceneObject::SetLayer(int layer) {
  // Checked before anything changes. The children keep their own layers.
  if (layer < 0 || layer >= LayerCount) throw std::out_of_range("A layer is a number from 0 to 31");
  _layer = layer;
  Scene::MarkChanged();
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  const bool wasActive = _activeInHierarchy;
  RefreshActivity();
  // Under an inactive parent no hook runs, yet the parent's active children are others now.
  if (_activeInHierarchy == wasActive && _parent) _parent->Notify(&Component::OnChildrenChanged);
}

namespace {

// The component whose hooks are running because an object above its own was switched, or null.
const Component* switchedWithAbove = nullptr;

// Sets the marker for one scope and then puts back the outer value, since a hook may switch
// another tree before it returns.
class SwitchedWithAbove {
 public:
  explicit SwitchedWithAbove(const Component* component)
      : _outer(std::exchange(switchedWithAbove, component)) {}
  ~SwitchedWithAbove() { switchedWithAbove = _outer; }
  SwitchedWithAbove(const SwitchedWithAbove&) = delete;
  SwitchedWithAbove& operator=(const SwitchedWithAbove&) = delete;

 private:
  const Component* _outer;
};

}  // namespace

const Component* SceneObject::SwitchedWithAbove() { return switchedWithAbove; }

// Settles the activity of the whole tree before the first hook, so that a hook sees the final
// state of objects whose own hooks are still to come.
void SceneObject::RefreshActivity() {
  std::vector<Component*> changed;
  CollectActivityChanges(changed);
  // A tree switched on or off has often not been touched for a while: its components are asked for ahead
  // of their hooks, so that their reads from memory overlap.
  constexpr size_t Ahead = 8;
  // The first eight are asked for here and the loop stays eight ahead: of 20 components, 0 to 7
  // come now, 8 at the first turn and 19 at the twelfth.
  for (size_t i = 0; i < std::min(Ahead, changed.size()); ++i) PrefetchSpan(changed[i], changed[i]);
  for (size_t i = 0; i < changed.size(); ++i) {
    Component* const component = changed[i];
    if (i + Ahead < changed.size()) PrefetchSpan(changed[i + Ahead], changed[i + Ahead]);
    // Comes before the due hooks, and reaches disabled components too. The activity is read
    // afresh, since an earlier hook may have switched the object back.
    if (!component->_owner->_activeInHierarchy) component->OnObjectDeactivated();
    // Components of the object where the change began get null, those further down themselves.
    // `class` is needed because the member function of the same name hides the type.
    const class SwitchedWithAbove hooks(component->_owner != this ? component : nullptr);
    component->RunDueHooks();
  }
}

void SceneObject::CollectActivityChanges(std::vector<Component*>& changed) {
  const bool active = _activeSelf && !_isTemplate && (!_parent || _parent->_activeInHierarchy);
  // Nothing below can differ either, as the children's activity follows from this value and their
  // own switches, so the walk ends here.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  Scene::MarkChanged();
  // Added before the children's components, so that hooks run from the top down.
  for (const auto& component : _components) changed.push_back(component.get());
  for (const auto& child : _children) child->PrefetchHierarchy();
  for (const auto& child : _children) child->CollectActivityChanges(changed);
}

void SceneObject::KeepAcrossScenes() {
  // Comes first, because a change of parent clears the flag.
  SetParent(nullptr);
  _keptAcrossScenes = true;
}

void SceneObject::Destroy() { World::Get().DestroyLater(Ref(this)); }

void SceneObject::DestroyNow() {
  if (_isTemplate) throw std::logic_error("A template goes only with its assets: " + Path());
  // A hook that runs below may ask for the same object again.
  if (_dying) return;
  // The hooks may add to the tree; what they add goes in a further round.
  for (bool foundAny = true; foundAny;) {
    ForEachInTree([](SceneObject& object) { object._dying = true; });
    std::vector<Component*> components = ComponentsInTree();
    // Keeps only the components that no earlier round has taken. If a hook adds one to a tree of
    // five, the second round has that one, and the third finds none and ends the loop.
    std::erase_if(components, [](Component* component) { return std::exchange(component->_dying, true); });
    // Every component in the round gets its due hooks before the first one is told of its
    // destruction.
    for (Component* component : components) component->RunDueHooks();
    for (Component* component : components) component->RunDestroyedHook();
    foundAny = !components.empty();
  }
  // Lifetimes end only after the last round, so that hooks can still use references into the tree.
  ForEachInTree([](SceneObject& object) {
    object._activeInHierarchy = false;
    object.EndLifetime();
    for (const auto& component : object._components) component->EndLifetime();
  });
  // Read now, because Detach clears it.
  SceneObject* parent = _parent;
  // The world takes ownership and frees the object later, since this method, and perhaps a hook
  // that called it, is still running on it.
  World::Get().Bury(Detach());
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

// A snapshot, parents first, so that callers can run hooks that add to the tree without disturbing
// their loop.
std::vector<Component*> SceneObject::ComponentsInTree() {
  std::vector<Component*> components;
  ForEachInTree([&](SceneObject& object) {
    for (const auto& component : object._components) components.push_back(component.get());
  });
  return components;
}

void SceneObject::Notify(void (Component::*hook)()) {
  if (_isTemplate) return;
  // By index, because a hook may add a component here and make the list reallocate.
  for (std::size_t i = 0; i < _components.size(); ++i) {
    if (!_components[i]->_dying) _components[i]->Call(hook);
  }
}

void SceneObject::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  added._owner = this;
  // On a template the component is only stored.
  if (_isTemplate) return;
  Scene::MarkChanged();
  added.Call(&Component::OnAttached);
  added.RunDueHooks();
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
  std::unique_ptr<Component> component = MakeComponent(type);
  // Taken before ownership moves on and the hooks run.
  const Ref<Component> added = component.get();
  AddComponent(std::move(component));
  return added;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
  // Roots count as siblings of each other, so the code for order and removal needs no case of its
  // own for them.
  return _parent ? _parent->_children : World::Get().Roots();
}

SceneObject& SceneObject::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent) {
  // Set before Siblings is asked, which picks the list by the parent.
  object->_parent = parent;
  object->InvalidateMatrix();
  Scene::MarkChanged();
  auto& siblings = object->Siblings();
  return *siblings.emplace_back(std::move(object));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = Siblings();
  const auto slot = siblings.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*slot);
  siblings.erase(slot);
  // Cleared only now, because Siblings and SiblingIndex above depend on it.
  _parent = nullptr;
  Scene::MarkChanged();
  return self;
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
  SceneObject* const oldParent = _parent;
  SceneObject* const newParent = parent.Get();
  if (newParent == oldParent || _dying) return;
  // IsInside is also true for the object itself, so this rules out every cycle: no object goes
  // under itself or its own descendants.
  if (_isTemplate || (newParent && (newParent->_isTemplate || newParent->IsInside(*this)))) {
    throw std::invalid_argument(Path() + " cannot have that parent");
  }
  if (keep == Keep::World) {
    // All three are read before any local value changes, because they are derived from those. A
    // world scale of 2 under a parent of world scale 4 becomes a local scale of 0.5.
    const Vector3 position = Position(), scale = WorldScale();
    const Quaternion rotation = Rotation();
    _position = newParent ? newParent->InverseTransformPoint(position) : position;
    _rotation = newParent ? glm::inverse(newParent->Rotation()) * rotation : rotation;
    _scale = newParent ? DivideOrZero(scale, newParent->WorldScale()) : scale;
  }
  Attach(Detach(), newParent);
  _keptAcrossScenes = false;
  if (keep == Keep::World) Notify(&Component::OnMoved);
  for (Component* component : ComponentsInTree()) component->Call(&Component::OnParentChanged);
  if (oldParent) oldParent->Notify(&Component::OnChildrenChanged);
  if (newParent) newParent->Notify(&Component::OnChildrenChanged);
  // Last, so that hooks caused by the new parent's activity come after everyone has heard of the
  // move.
  RefreshActivity();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  for (const auto& child : _children) children.emplace_back(child.get());
  return children;
}

// Takes one step and leaves the rest to the object it reaches: "../Title" goes to the parent and
// finds its child Title. Among children of the same name the first wins, and inactive ones are
// found too.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  SceneObject* next = _parent;
  if (first != "..") {
    const auto child = std::ranges::find(_children, first, &SceneObject::_name);
    next = child == _children.end() ? nullptr : child->get();
  }
  return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
  // The search includes this object itself, then goes depth first in sibling order.
  if (_name == name) return const_cast<SceneObject*>(this);
  for (const auto& child : _children) {
    if (Ref<SceneObject> found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                          siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  const auto from = siblings.begin() + SiblingIndex();
  // An object that is in no list, such as the top of a template, has the list's size as its index.
  if (from == siblings.end()) return;
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  // Only the objects in between shift by one. In A B C D, moving A to 2 gives B C A D, and moving
  // D to 1 gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  Scene::MarkChanged();
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

// One past the end, which is clamped to the last place.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

void SceneObject::SetLocalPosition(Vector3 position) {
  // Setting the value it already has runs no hook and leaves the matrix alone.
  if (std::exchange(_position, position) != position) Moved();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
  if (std::exchange(_rotation, rotation) != rotation) Moved();
}

void SceneObject::SetLocalScale(Vector3 scale) {
  if (std::exchange(_scale, scale) != scale) Moved();
}

void SceneObject::SetPosition(Vector3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
  SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

const Matrix4& SceneObject::LocalToWorld() const {
  if (_matrixIsStale) {
    Matrix4 local = glm::mat4_cast(_rotation);
    // Scaling the columns of the rotation makes the scale apply before it.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
    local[3] = Vector4(_position, 1);
    // The parent's matrix is brought up to date first, so a fresh matrix never sits below a stale
    // one.
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _matrixIsStale = false;
  }
  return _localToWorld;
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
  // Undoes the ancestors from the root down, then this object's position, rotation and scale. No
  // matrix is inverted, so a scale of 0 is no obstacle.
  const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  return DivideOrZero(glm::inverse(_rotation) * (inParent - _position), _scale);
}

void SceneObject::Moved() {
  InvalidateMatrix();
  // Moving an inactive object does not count as a change of the scene, but its components are
  // still told.
  if (_activeInHierarchy) Scene::MarkChanged();
  Notify(&Component::OnMoved);
}

void SceneObject::InvalidateMatrix() {
  // Everything below a stale matrix is stale already, so repeated moves cost nothing further down.
  if (std::exchange(_matrixIsStale, true)) return;
  for (const auto& child : _children) child->InvalidateMatrix();
}

std::vector<Ref<SceneObject>> Scene::Roots() {
  std::vector<Ref<SceneObject>> roots;
  for (const auto& root : World::Get().Roots()) roots.emplace_back(root.get());
  return roots;
}

namespace {

SceneObject* FindActive(SceneObject& object, std::string_view name) {
  // Each object on the way down from the root is checked, so whatever is found is active in the
  // hierarchy.
  if (!object.IsActiveSelf()) return nullptr;
  SceneObject* found = object.Name() == name ? &object : nullptr;
  for (int i = 0; !found && i < object.ChildCount(); ++i) found = FindActive(object.Child(i), name);
  return found;
}

}  // namespace

Ref<SceneObject> Scene::Find(std::string_view name) {
  for (const auto& root : World::Get().Roots()) {
    if (SceneObject* found = FindActive(*root, name)) return found;
  }
  return nullptr;
}

std::uint64_t Scene::Revision() { return World::Get().Revision(); }
void Scene::MarkChanged() { World::Get().MarkChanged(); }
void Scene::Clear() { World::Get().DestroyRoots(/*alsoKept=*/false); }

}  // namespace plumbay
