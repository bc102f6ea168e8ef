#pragma once

#include "engine/base/named_enum.h"

NAMED_ENUM(HapticTypes, Selection, Success, Failure);

// The phone's vibration motor. On the desktop each buzz is a line in the journal.
namespace Vibration {

void Play(HapticTypes pattern);
void Vibrate();

}  // namespace Vibration
