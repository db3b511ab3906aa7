# cmake -P gallery.cmake: pictures of every world of the archive from its first scene script at a few
# scene times, for looking the show over. Variables: SNAP, ARCHIVE, OUT (a folder), SIZE, TIMES.
# (Each picture costs every frame up to its time, so a sheet of every script would take half an hour.)
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${SNAP} --archive ${ARCHIVE} --list OUTPUT_VARIABLE listing RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "vantrelle-snap --list failed (${listed})")
endif()
# The listing: a world line "NAME  FOLDER", then its scripts indented by two spaces.
# Folders end in a backslash, which would escape the list separator: turn them to slashes first.
string(REPLACE "\\" "/" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
separate_arguments(times UNIX_COMMAND "${TIMES}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+) ")
    set(world ${CMAKE_MATCH_1})
  elseif(line MATCHES "^  (scene0)\\.txt$")
    set(scene ${CMAKE_MATCH_1})
    message(STATUS "gallery: ${world} ${scene}")
    execute_process(COMMAND ${SNAP} --archive ${ARCHIVE} --size ${SIZE} --out ${OUT}/${world}-${scene}
      ${world} ${scene}.txt ${times} RESULT_VARIABLE drawn OUTPUT_QUIET)
    if(NOT drawn EQUAL 0)
      message(FATAL_ERROR "vantrelle-snap failed on ${world} ${scene} (${drawn})")
    endif()
  endif()
endforeach()
