// The parsers differ in how they keep the tables: the Simple ones in lists, the Quick ones in hash maps, and
// only the Categorized ones keep the categories at all.
#pragma once

#include <algorithm>
#include <unordered_map>

#include "modules/zor/readers/zor_package_parser_base.h"

namespace plumbay {

namespace detail {

// Keeps the records in the order of the package and searches from the start, so the first of
// several with one hash is found.
template <class Record>
struct RecordList {
  void Assign(std::vector<Record> records) { Records = std::move(records); }

  // The pointer leads into `Records` and holds until the next Assign.
  const Record* Find(std::uint32_t hashName) const {
    const auto found = std::ranges::find(Records, hashName, &Record::HashName);
    return found == Records.end() ? nullptr : &*found;
  }

  std::vector<Record> Records;
};

// Looks a record up by its hash directly. emplace leaves a hash that is already there alone: of
// two records with hash 7 and lengths 10 and 20, the one with length 10 stays, as it would be
// found in the list.
template <class Record>
struct RecordSet {
  void Assign(const std::vector<Record>& records) {
    // Without this, emplace would keep records of the former package.
    Records.clear();
    Records.reserve(records.size());
    for (const Record& record : records) Records.emplace(record.HashName, record);
  }

  const Record* Find(std::uint32_t hashName) const {
    const auto found = Records.find(hashName);
    return found == Records.end() ? nullptr : &found->second;
  }

  std::unordered_map<std::uint32_t, Record> Records;
};

// `Table` is itself a template, given a record type below; it must offer Assign, Find and Records.
template <template <class> class Table>
class ParserOver : public ZorPackageParserBase {
 protected:
  const auto& Resources() const { return _resources.Records; }

 private:
  bool HandleResources(PackageStream& stream, const PackageLayout& layout) final {
    auto records = ReadResourceTable(stream, layout);
    // A failed read leaves the former table in place, hidden because the base then has no stream.
    if (records) _resources.Assign(std::move(*records));
    return records.has_value();
  }

  const ZORResourceHeader* GetResourceHeader(std::uint32_t hashName) const final {
    return _resources.Find(hashName);
  }

  Table<ZORResourceHeader> _resources;
};

template <template <class> class Table>
class CategorizedParserOver : public ParserOver<Table> {
 public:
  // The number of files in a folder, or -1.
  int CategoryCount(std::uint32_t hashName) const {
    // `this->` is needed because the base depends on `Table`, and a plain IsOpen would not be
    // looked up there. The categories stay in memory after Dispose, hence the test.
    const ZORCategoryHeader* category = this->IsOpen() ? _categories.Find(hashName) : nullptr;
    return category ? category->Count : -1;
  }

 private:
  bool HandleCategories(PackageStream& stream, const PackageLayout& layout) final {
    auto records = ReadCategoryTable(stream, layout);
    if (records) _categories.Assign(std::move(*records));
    return records.has_value();
  }

  Table<ZORCategoryHeader> _categories;
};

}  // namespace detail

using SimpleZorPackageParser = detail::ParserOver<detail::RecordList>;
using QuickZorPackageParser = detail::ParserOver<detail::RecordSet>;
using CategorizedSimpleZorPackageParser = detail::CategorizedParserOver<detail::RecordList>;
using CategorizedQuickZorPackageParser = detail::CategorizedParserOver<detail::RecordSet>;

}  // namespace plumbay
