# vantrelle-snap over the demo archive: every world, drawn at three times of its first scene script,
# shows something that is not flat and moves.
add_test(NAME e2e.snap_demo_worlds
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/snap_demo_test.sh $<TARGET_FILE:vantrelle-snap>
                 ${CMAKE_BINARY_DIR}/data.ssd)
set_tests_properties(e2e.snap_demo_worlds PROPERTIES TIMEOUT 180)
