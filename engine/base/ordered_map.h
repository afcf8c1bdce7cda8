// A map that remembers the order in which its keys came, for maps whose order is seen: sent, stored, shown
// or enumerated by a caller. Keys are found by hashing, so filling one costs the same for ten keys or a
// million. A key keeps its place when its value changes, and removing one keeps the order of the rest.
//
//   OrderedMap<std::string, int> counts;
//   counts["b"] = 1;
//   counts.Set("a", 2);                       // true: added after "b"
//   if (const int* b = counts.Find("b")) ...  // a string_view or a literal will do
//   for (const auto& [key, count] : counts)   // "b", then "a"
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plumbay {

// Lets a map keyed by texts be searched with a string_view, without making a string.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

namespace detail {
template <class Key>
using DefaultHash = std::conditional_t<std::is_same_v<Key, std::string>, TextHash, std::hash<Key>>;
template <class Key>
using DefaultEqual =
    std::conditional_t<std::is_same_v<Key, std::string>, std::equal_to<>, std::equal_to<Key>>;
}  // namespace detail

template <class Key, class Value, class Hash = detail::DefaultHash<Key>,
          class Equal = detail::DefaultEqual<Key>>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;
  using value_type = Entry;
  using const_iterator = typename std::vector<Entry>::const_iterator;
  using iterator = const_iterator;  // No key may change in place.

  OrderedMap() = default;
  // A repeated key keeps its first place and its last value.
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.first, entry.second);
  }

  // Adds the key at the end, or changes its value where it stands. True when it was added.
  template <class K, class V>
  bool Set(K&& key, V&& value) {
    auto [slot, added] = Emplace(std::forward<K>(key));
    slot = std::forward<V>(value);
    return added;
  }

  // The key's value; a new key is added at the end with a default value.
  template <class K>
  Value& operator[](K&& key) {
    return Emplace(std::forward<K>(key)).first;
  }

  // Null when the key is absent.
  template <class K>
  Value* Find(const K& key) {
    const auto found = _index.find(key);
    return found == _index.end() ? nullptr : &_entries[found->second].second;
  }
  template <class K>
  const Value* Find(const K& key) const {
    return const_cast<OrderedMap&>(*this).Find(key);
  }
  template <class K>
  bool Contains(const K& key) const {
    return _index.contains(key);
  }

  // False when the key was absent. Costs a step for each entry after it.
  template <class K>
  bool Erase(const K& key) {
    const auto found = _index.find(key);
    if (found == _index.end()) return false;
    const std::size_t position = found->second;
    _index.erase(found);
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
    for (auto& [entryKey, index] : _index) {
      if (index > position) --index;
    }
    return true;
  }

  void Clear() {
    _entries.clear();
    _index.clear();
  }

  // Entries can be read in order; values change through Set, Find or [], so that no key changes in place.
  const_iterator begin() const { return _entries.cbegin(); }
  const_iterator end() const { return _entries.cend(); }
  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }

  // Equal entries in the same order.
  bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

 private:
  template <class K>
  std::pair<Value&, bool> Emplace(K&& key) {
    if (const auto found = _index.find(key); found != _index.end())
      return {_entries[found->second].second, false};
    Entry& entry = _entries.emplace_back(Key(std::forward<K>(key)), Value());
    _index.emplace(entry.first, _entries.size() - 1);
    return {entry.second, true};
  }

  std::vector<Entry> _entries;
  std::unordered_map<Key, std::size_t, Hash, Equal> _index;  // Into _entries.
};

}  // namespace plumbay
