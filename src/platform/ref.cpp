/*
 * Keeps the throw for null references out of the `ref` template.
 */
#include "platform/ref.hpp"

#include <stdexcept>

namespace qingya {

void throw_null_reference() { throw std::logic_error("a null reference was used"); }

}  // namespace qingya
