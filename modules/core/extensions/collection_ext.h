// The few things done to collections that the standard library does differently or not at all. To insert or
// overwrite use insert_or_assign, and for a list per key use operator[].
#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "engine/base/random.h"

namespace plumbay {

namespace detail {

template <class T>
bool IsNothing(const T& value) {
  if constexpr (requires {
                  typename T::value_type;
                  value.has_value();
                }) {
    return !value.has_value();
  } else if constexpr (std::is_pointer_v<T> || requires {
                         value.operator->();
                         value == nullptr;
                       }) {
    return value == nullptr;
  } else {
    return false;
  }
}

}  // namespace detail

// Removes the first `value` from the key's list. The key stays, also when its list is then empty.
template <class Map, class Key, class Value>
bool RemoveSafelyFromList(Map& dictionary, const Key& key, const Value& value) {
  const auto entry = dictionary.find(key);
  if (entry == dictionary.end()) return false;
  auto& list = entry->second;
  const auto found = std::find(list.begin(), list.end(), value);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

// The first element of each key, in order.
template <class Range, class KeySelector>
auto DistinctBy(const Range& source, KeySelector keySelector) {
  using T = std::ranges::range_value_t<Range>;
  std::unordered_set<std::decay_t<std::invoke_result_t<KeySelector&, const T&>>> seen;
  std::vector<T> distinct;
  for (const T& element : source) {
    if (seen.insert(std::invoke(keySelector, element)).second) distinct.push_back(element);
  }
  return distinct;
}

// Starts with the first element, and takes each later one for which `condition(choice, element)` holds.
// This and the next two throw std::invalid_argument for an empty range.
template <class Range, class Condition>
auto SelectByCondition(const Range& source, Condition condition) {
  auto choice = std::begin(source);
  if (choice == std::end(source)) throw std::invalid_argument("no elements");
  for (auto element = std::next(choice); element != std::end(source); ++element) {
    if (condition(*choice, *element)) choice = element;
  }
  return *choice;
}

// Of equal keys the earliest wins.
template <class Range, class Key>
auto MaxElement(const Range& source, Key key) {
  return SelectByCondition(source, [&](const auto& choice, const auto& next) {
    return std::invoke(key, choice) < std::invoke(key, next);
  });
}

template <class Range, class Key>
auto MinElement(const Range& source, Key key) {
  return SelectByCondition(source, [&](const auto& choice, const auto& next) {
    return std::invoke(key, next) < std::invoke(key, choice);
  });
}

// Appends `value` unless it is null or some element fails `predicate`.
template <class T, class Predicate>
bool AddOnce(std::vector<T>& list, std::type_identity_t<T> value, Predicate predicate) {
  if (detail::IsNothing(value) || !std::all_of(list.begin(), list.end(), predicate)) return false;
  list.push_back(std::move(value));
  return true;
}

// Appends `value` unless it is null or there already.
template <class T>
bool AddOnce(std::vector<T>& list, const std::type_identity_t<T>& value) {
  return AddOnce(list, value, [&](const T& element) { return !(element == value); });
}

template <class T>
T RandomElement(const std::vector<T>& list, std::type_identity_t<T> defaultValue = {}) {
  return list.empty() ? defaultValue : list[SharedRandom::Next(static_cast<int>(list.size()))];
}

// One of the elements that pass `predicate`.
template <class Range, class Predicate, class T = std::ranges::range_value_t<Range>>
T RandomElement(const Range& collection, Predicate predicate, std::type_identity_t<T> defaultValue) {
  std::vector<T> matches;
  std::copy_if(std::begin(collection), std::end(collection), std::back_inserter(matches), predicate);
  return RandomElement(matches, std::move(defaultValue));
}

// The default, and no change, for an index outside the list.
template <class List, class T = typename List::value_type>
T GetValueAndRemove(List& list, int index, std::type_identity_t<T> defaultValue = {}) {
  if (index < 0 || index >= std::ssize(list)) return defaultValue;
  T value = std::move(list[index]);
  list.erase(list.begin() + index);
  return value;
}

template <class List>
auto GetFirstAndRemove(List& list, typename List::value_type defaultValue = {}) {
  return GetValueAndRemove(list, 0, std::move(defaultValue));
}

template <class List>
auto GetLastAndRemove(List& list, typename List::value_type defaultValue = {}) {
  return GetValueAndRemove(list, static_cast<int>(list.size()) - 1, std::move(defaultValue));
}

// Consecutive pieces; the last may be shorter.
template <class T>
std::vector<std::vector<T>> SplitList(const std::vector<T>& list, int partSize) {
  if (partSize < 1) throw std::invalid_argument("partSize");
  std::vector<std::vector<T>> pieces;
  for (std::ptrdiff_t start = 0; start < std::ssize(list); start += partSize) {
    pieces.emplace_back(list.begin() + start, list.begin() + std::min(start + partSize, std::ssize(list)));
  }
  return pieces;
}

}  // namespace plumbay
