#pragma once

#include "engine/base/named_enum.h"

// The languages of the string table. The names head its columns, and the values are stored in the save.
NAMED_ENUM(LocLanguages, Arabic, Brazilian_Portuguese, Chinese_Simplified, Chinese_Traditional, English, French, German,
           Italian, Japanese, Korean, Russian, Spanish, Thai);
