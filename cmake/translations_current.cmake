# cmake -DLUPDATE=lupdate -DTS=file.ts -DSOURCE_DIR=repo -DWORK=dir "-DOPTIONS=a|b|c" -P translations_current.cmake
# Whether the .ts file holds every text of the code and no other: lupdate
# runs on a copy, and any text it adds (unfinished) or drops (vanished)
# means the file is out of date. Fix: cmake --build build --target
# update_translations, then translate the new texts.
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(name "${TS}" NAME)
set(copy "${WORK}/${name}")
configure_file("${TS}" "${copy}" COPYONLY)
string(REPLACE "|" ";" options "${OPTIONS}")
execute_process(COMMAND "${LUPDATE}" ${options} "${SOURCE_DIR}/model" "${SOURCE_DIR}/lab" "${SOURCE_DIR}/sessionio"
                        "${SOURCE_DIR}/ui" "${SOURCE_DIR}/main.cpp" -ts "${copy}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${rc})")
endif()
set(TS_FILES "${copy}")
include("${CMAKE_CURRENT_LIST_DIR}/check_translations.cmake")
