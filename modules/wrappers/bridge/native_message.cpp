/*
 * Reads one member of a message by walking the object's members and letting the type's codec
 * convert the one whose name matches. Members of other names are never converted, so their kind
 * does not matter.
 */
#include "modules/wrappers/bridge/native_message.h"

#include "engine/base/type_table.h"

namespace plumbay::NativeMessage {
namespace {

template <class T>
T Member(std::string_view data, std::string_view member) {
  T value{};
  ReadJsonText(data, [&](const JsonReader& object) {
    object.ForEachMember([&](const std::string& name, const JsonReader& in) {
      if (name == member) Codec<T>::Read(in, value);
    });
  });
  return value;
}

}  // namespace

std::string Text(std::string_view data, std::string_view member) { return Member<std::string>(data, member); }
bool Flag(std::string_view data, std::string_view member) { return Member<bool>(data, member); }

}  // namespace plumbay::NativeMessage
