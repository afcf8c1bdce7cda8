// Reads and writes answer with these instead of throwing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/files.h"

namespace plumbay::local_storage {

enum class ReadFailureReason { None, Undefined, FileNotFound, FileIsEmpty, OperationCanceled, IncorrectPath };
constexpr auto NamesOf(ReadFailureReason) {
  return NamesInOrder<ReadFailureReason>("None", "Undefined", "FileNotFound", "FileIsEmpty",
                                         "OperationCanceled", "IncorrectPath");
}

enum class WriteFailureReason {
  None,
  Undefined,
  OutOfDiskSpace,
  DataIsEmpty,
  OperationCanceled,
  IncorrectPath
};
constexpr auto NamesOf(WriteFailureReason) {
  return NamesInOrder<WriteFailureReason>("None", "Undefined", "OutOfDiskSpace", "DataIsEmpty",
                                          "OperationCanceled", "IncorrectPath");
}

struct ReadResult {
  bool IsSuccess() const { return FailureReason == ReadFailureReason::None; }

  ReadFailureReason FailureReason = ReadFailureReason::None;
  std::string Exception;  // What went wrong, for an Undefined failure.
  plumbay::Bytes Bytes;
  std::filesystem::path FullPath;  // Of the save, whichever of its files was read.
  std::filesystem::path File;      // The one of its files that was read last; empty before any.
  std::size_t BackupsCount = 0;
  std::vector<std::filesystem::path> UncheckedBackups;  // Files not tried yet, the earliest first.
  // Files that the caller read already, by their paths: tried from here, they are not read again.
  std::map<std::filesystem::path, plumbay::Bytes> ReadAlready;
};

struct WriteResult {
  bool IsSuccess() const { return FailureReason == WriteFailureReason::None; }

  WriteFailureReason FailureReason = WriteFailureReason::None;
  std::string Exception;  // What went wrong, for an Undefined or OutOfDiskSpace failure.
};

}  // namespace plumbay::local_storage
