/*
 * Finds or makes the pool for the row template that the provider names for an index, takes a row
 * from it and has the provider fill it.
 */
#include "modules/awards/ui/rows_pool_factory.h"

namespace plumbay {

Ref<AScrollerRowItem> AwardsRowsPoolFactory::GetItem(int index) {
  const Ref<AScrollerRowItem> reference = _provider->GetItemReference(index);
  if (!reference) return nullptr;
  auto pool = _objectPools.find(reference->ObjectType());
  if (pool == _objectPools.end()) {
    // The pool is initialized inside the map because its maker keeps a pointer to it, and map
    // nodes do not move.
    pool = _objectPools.try_emplace(reference->ObjectType()).first;
    pool->second.Initialize(reference, _parent ? Ref(&_parent->Owner()) : nullptr);
  }
  const Ref<AScrollerRowItem> row = pool->second.Collect();
  if (row) _provider->FillItem(*row, index);
  return row;
}

void AwardsRowsPoolFactory::ReleaseItem(const Ref<AScrollerRowItem>& item) {
  if (!item) return;
  const auto pool = _objectPools.find(item->ObjectType());
  if (pool != _objectPools.end()) pool->second.Release(item);
}

}  // namespace plumbay
