/*
 * Keeps one value per file, either as a plain object stream or as a compressed one. Writes turn
 * the value into bytes and give them to the folder store's Store; reads load the file and fill the
 * caller's slot. A false result from a read lets the caller's default stand.
 */
#include "modules/core/data/binary_file_data_provider.h"

#include "engine/base/log.h"
#include "modules/core/compression/gzip_utils.h"

namespace plumbay {

namespace fs = std::filesystem;
using ObjectStream::OnFailure;

BinaryFileDataProvider::BinaryFileDataProvider(fs::path prepath) : FolderDataProvider(std::move(prepath)) {
  if (const std::error_code error = MakeFolders(Folder()))
    throw fs::filesystem_error("Could not make the folder", Folder(), error);
}

std::optional<Bytes> BinaryFileDataProvider::GetBytes(const fs::path& path) {
  std::optional<Bytes> bytes = ReadDataFile(path, "[data]").Content;
  if (!bytes) Log::Info(Format("Could not read {0}", path.string()));
  return bytes;
}

// Unlike ReadAt, this does not look for the file first, so a file that cannot be read also leaves
// a line in the log.
bool BinaryFileDataProvider::Read(const std::string& key, const ValueSlot& slot) const {
  return Deserialize(GetPath(key), slot);
}

void BinaryFileDataProvider::WriteAt(const fs::path& path, const StoredValue& value) {
  // Raw bytes skip the object stream and carry no type name. Deserialize makes the same choice
  // from the type asked for, so what was written as Bytes must be read as Bytes.
  if (const auto* raw = value.As<Bytes>()) return Store(path, *raw);
  if (const std::optional<Bytes> stream = ObjectStream::Write(value, OnFailure::Log)) Store(path, *stream);
}

bool BinaryFileDataProvider::ReadAt(const fs::path& path, const ValueSlot& slot) const {
  return IsFile(path) && Deserialize(path, slot);
}

bool BinaryFileDataProvider::Deserialize(const fs::path& path, const ValueSlot& slot) {
  std::optional<Bytes> bytes = GetBytes(path);
  if (!bytes) return false;
  auto* raw = slot.As<Bytes>();
  if (!raw) return ObjectStream::Read(*bytes, slot, OnFailure::Log);
  *raw = std::move(*bytes);
  return true;
}

void CompressedBinaryFileDataProvider::WriteAt(const fs::path& path, const StoredValue& value) {
  if (const std::optional<Bytes> bytes = Encode(value)) Store(path, *bytes);
}

bool CompressedBinaryFileDataProvider::ReadAt(const fs::path& path, const ValueSlot& slot) const {
  if (!IsFile(path)) return false;
  const std::optional<Bytes> bytes = ReadDataFile(path, "[data]").Content;
  // A file that is there but cannot be read throws, so that it is not taken for a missing one,
  // which gives false.
  if (!bytes) throw fs::filesystem_error("Could not read", path, std::make_error_code(std::errc::io_error));
  return Decode(*bytes, slot);
}

std::optional<Bytes> CompressedBinaryFileDataProvider::Encode(const StoredValue& value) {
  // Byte arrays get no shortcut here: they go through the object stream too, so the two stores
  // cannot read each other's files.
  const std::optional<Bytes> stream = ObjectStream::Write(value, OnFailure::Log);
  return stream ? std::optional(GZipUtils::Compress(*stream)) : std::nullopt;
}

bool CompressedBinaryFileDataProvider::Decode(ByteSpan bytes, const ValueSlot& slot) {
  return ObjectStream::Read(GZipUtils::DecompressFile(bytes).value_or(Bytes()), slot, OnFailure::Log);
}

}  // namespace plumbay
