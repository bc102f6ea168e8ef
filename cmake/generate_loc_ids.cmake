# Writes the LocIDs enumeration from the keys of the string table, so that the two cannot drift apart. A member's value
# is its record's position, the header being 1. A record whose key begins with "Reserved_" only holds a place.
#
#     cmake -DTABLE=Loc_Strings.tsv -DHEADER=loc_ids.h -P generate_loc_ids.cmake

file(READ ${TABLE} table)
# The texts go first: their semicolons and brackets would mean something in a list.
string(REGEX REPLACE "\t[^\n]*" "" table "${table}")
string(REGEX MATCHALL "[^ \r\n]+" keys "${table}")
list(POP_FRONT keys)

set(members "None = 0")
set(position 1)
foreach(key IN LISTS keys)
    math(EXPR position "${position} + 1")
    if(NOT key MATCHES "^Reserved_")
        string(APPEND members ",\n    ${key} = ${position}")
    endif()
endforeach()

# This leaves an unchanged header alone, so rewording a text recompiles nothing.
file(CONFIGURE OUTPUT ${HEADER} @ONLY CONTENT [[
// Generated from data/Loc_Strings.tsv.
#pragma once

#include "engine/base/named_enum.h"

// Names a text of the string table.
NAMED_ENUM(LocIDs,
    @members@);
]])
