/*
 * Hands out one global container, of a type that is private to this file.
 */
#include "modules/wrappers/bridge/wrapper_context.h"

#include "engine/base/global.h"

namespace plumbay::WrapperContext {
namespace {

struct WrapperContainer : ContextBase {};

}  // namespace

ContextBase& Container() { return Global<WrapperContainer>(); }

}  // namespace plumbay::WrapperContext
