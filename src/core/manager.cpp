/*
 * Logs that a manager was asked for before it registered itself, or that no scene holds it.
 */
#include "core/manager.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/base/log.h"

void Manager::LogEarlyAccess(const std::type_info& type, bool exists) {
    // The demangled name comes from malloc, so free must release it; when it is null, the raw type
    // name is logged.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    Log::Error("You are trying to call upon the instance of {}{}", name ? name.get() : type.name(),
               exists ? " too early. It has not been initialised yet."
                      : ", but it does not exist in the scene. You'll need to add it manually first.");
}
