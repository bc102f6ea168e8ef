/*
 * Repairs and upper-cases text through GLib, whose allocated results are copied and then freed.
 */
#include "engine/text/unicode.h"

#include <glib.h>

namespace {

std::string Adopt(gchar* text) {
    std::string copy = text;
    g_free(text);
    return copy;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
    return text.empty() ? "" : Adopt(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
}

// Repaired first, since g_utf8_strup expects valid UTF-8.
std::string ToUpper(std::string_view text) { return Adopt(g_utf8_strup(ValidUtf8(text).c_str(), -1)); }
