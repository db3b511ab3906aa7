# The demo archive's show at the fastest speed: it moves on through worlds and draws something.
add_test(NAME e2e.demo_show
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/demo_show_test.sh $<TARGET_FILE:vantrelle>
                 ${CMAKE_BINARY_DIR}/data.ssd)
set_tests_properties(e2e.demo_show PROPERTIES TIMEOUT 180)
