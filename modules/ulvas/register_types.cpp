#include "modules/ulvas/register_types.h"

#include "modules/backend/register_types.h"
#include "modules/ulvas/server_link.h"

namespace plumbay {

void RegisterUlvasTypes() {
  RegisterBackendTypes();
  RegisterTypes<UlvasServerLink>();
}

}  // namespace plumbay
