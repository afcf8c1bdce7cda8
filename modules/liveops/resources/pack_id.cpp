/*
 * Builds the text form of a pack's kind and id, and the file name made from it.
 */
#include "modules/liveops/resources/pack_id.h"

#include "engine/base/format.h"

namespace plumbay {

std::string PackId::ToString() const { return Format("{0}/{1}", std::string(NameOf(Type)), Id); }

std::string PackId::FileName() const {
  return Type == LiveOpsResourceType::LevelsPack ? ToString() + ".zor" : ToString();
}

}  // namespace plumbay
