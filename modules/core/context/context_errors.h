// Mistakes in wiring. Each names the class at fault.
#pragma once

#include <stdexcept>
#include <string_view>
#include <typeindex>

namespace plumbay {

// A type was bound twice in one container.
class VMultipleInstanceException : public std::logic_error {
 public:
  explicit VMultipleInstanceException(std::type_index type);
};

// A container was registered twice.
class VMultipleContextException : public std::logic_error {
 public:
  explicit VMultipleContextException(std::type_index type);
};

class VMultipleInitializationException : public std::logic_error {
 public:
  explicit VMultipleInitializationException(std::type_index type);
  VMultipleInitializationException(std::type_index type, std::string_view message);
};

class VNotInitializedException : public std::logic_error {
 public:
  explicit VNotInitializedException(std::type_index type);
};

class VDependencyException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace plumbay
