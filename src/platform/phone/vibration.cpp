/*
 * Journals each buzz under "haptics", a pattern by its enum name.
 */
#include "platform/phone/vibration.h"

#include "platform/journal.h"

void Vibration::Play(HapticTypes pattern) { Journal::Record("haptics", EnumName(pattern)); }

void Vibration::Vibrate() { Journal::Record("haptics", "Vibrate"); }
