#pragma once

#include <malloc.h>

namespace TLUtils::Other {

// Objects are freed with their last owner, so all that is left to do is to hand the heap's spare pages to the system.
inline void GCClear() { malloc_trim(0); }

}  // namespace TLUtils::Other
