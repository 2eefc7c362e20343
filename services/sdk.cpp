/*
 * Hands out the one set of providers that the engine shares.
 */
#include "services/sdk.h"

#include "engine/runtime.h"

namespace vantorel {

Sdk& sdk() { return engine().shared<Sdk>(); }

} // namespace vantorel
