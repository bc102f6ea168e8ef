# Generates "ui/localisation/loc_ids.h" from the string table.
block()
    set(table ${PROJECT_SOURCE_DIR}/data/Loc_Strings.tsv)
    set(script ${CMAKE_CURRENT_LIST_DIR}/generate_loc_ids.cmake)
    set(header ${GENERATED_DIR}/include/ui/localisation/loc_ids.h)
    set(stamp ${GENERATED_DIR}/loc_ids.stamp)
    add_custom_command(OUTPUT ${stamp} BYPRODUCTS ${header}
        COMMAND ${CMAKE_COMMAND} -DTABLE=${table} -DHEADER=${header} -P ${script}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${table} ${script}
        COMMENT "Reading the keys of the string table")
    add_custom_target(loc-ids DEPENDS ${stamp})
    add_dependencies(generated-sources loc-ids)
endblock()
