// Libraries of the system that are opened when first needed rather than with the program, so that their
// loading does not hold up the first frame. Such a library's code uses only its headers, and reaches its
// functions through a table of typed pointers, one field for each function it calls.
#pragma once

#include <optional>

namespace plumbay {

class SystemLibrary {
 public:
  // Null if there is no library of that soname. Once open, it stays open for as long as the program runs, as
  // a linked library would.
  static std::optional<SystemLibrary> Open(const char* soname);

  // Points the function at the library's function of that name, or at null, and tells whether it is there.
  template <class Function>
  bool Find(const char* name, Function& function) const {
    function = reinterpret_cast<Function>(Symbol(name));
    return function != nullptr;
  }

 private:
  explicit SystemLibrary(void* handle) : _handle(handle) {}

  void* Symbol(const char* name) const;

  void* _handle;
};

// The table of the library Table::Soname, opened and filled by Fill on the first call, from any thread; null,
// on that call and every later one, if the library or one of its functions is missing. Like the library
// itself, the table outlives every start of the game, and so is not one of the globals.
template <class Table, bool (*Fill)(const SystemLibrary&, Table&)>
const Table* OpenSystemLibrary() {
  static const std::optional<Table> table = []() -> std::optional<Table> {
    const std::optional<SystemLibrary> library = SystemLibrary::Open(Table::Soname);
    Table functions{};
    if (!library || !Fill(*library, functions)) return std::nullopt;
    return functions;
  }();
  return table ? &*table : nullptr;
}

}  // namespace plumbay
