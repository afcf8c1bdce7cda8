// The awards containers refuse content that needs a class their description leaves out. The serializer would
// read such a class as absent and carry on out of step, and a catalogue or a stored record read that way
// looks like a valid empty one: the stored catalogue would be replaced and a lost record would keep the sync
// mark that makes the server send only what is new.
#pragma once

#include <stdexcept>

#include "modules/serializer/serializer.h"

namespace plumbay::awards {

inline constexpr std::string_view UndescribedClassMessage =
    "[Awards] The content needs a class that is not described";

// A list or array of shared records whose items must all be described.
template <class Stored, class Owner, class Items>
constexpr auto SharedRecords(std::uint8_t index, Items Owner::* member) {
  return MirelSerializer::Property<Stored, Items>(
      index, [member](const Owner& owner) -> const Items& { return owner.*member; },
      [member](Owner& owner, Items&& items) {
        if (items) {
          for (const auto& item : *items) {
            if (!item) throw std::invalid_argument(std::string(UndescribedClassMessage));
          }
        }
        owner.*member = std::move(items);
      });
}

// One shared record, which must be described when it is stored at all.
template <class Owner, class Item>
constexpr auto SharedRecord(std::uint8_t index, std::shared_ptr<Item> Owner::* member) {
  return MirelSerializer::Property<Item, std::shared_ptr<Item>>(
      index, [member](const Owner& owner) -> const std::shared_ptr<Item>& { return owner.*member; },
      [member](Owner& owner, std::shared_ptr<Item>&& item) {
        if (!item) throw std::invalid_argument(std::string(UndescribedClassMessage));
        owner.*member = std::move(item);
      });
}

// Never throws: a failure is reported as the serializer reports it, and gives false with no record.
template <class Container>
bool TryReadContainer(ByteSpan bytes, std::shared_ptr<typename Container::Root>& record) {
  try {
    record = Container::template DeserializeContainer<std::shared_ptr<typename Container::Root>>(bytes);
    if (!record) throw std::invalid_argument(std::string(UndescribedClassMessage));
    return true;
  } catch (const std::exception& failure) {
    MirelSerializer::LogException(failure);
    record = nullptr;
    return false;
  }
}

}  // namespace plumbay::awards
