/*
 * Ends the life of a target and of the pulse its handles share.
 */
#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace vantorel {

void Mortal::Pulse::release() {
    if (--holders == 0) delete this;
}

Mortal::~Mortal() {
    // This comes before the release, which deletes the pulse if no handle holds it.
    pulse_->alive = false;
    pulse_->release();
}

void throwEmptyRef(const std::type_info& handle) {
    throw std::logic_error("use of an empty " + typeName(handle));
}

} // namespace vantorel
