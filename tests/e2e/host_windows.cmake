# The preview pane and the show in a host's window, under Xvfb, in windows a small helper makes.
add_executable(x11_test_window ${CMAKE_CURRENT_LIST_DIR}/x11_test_window.cpp)
target_link_libraries(x11_test_window PRIVATE PkgConfig::X11)

foreach(case small_pane large_pane stopped_pane no_window)
  add_test(NAME e2e.preview.${case}
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/preview_test.sh $<TARGET_FILE:vantrelle>
                   $<TARGET_FILE:x11_test_window> ${CMAKE_BINARY_DIR}/preview_picture.ppm ${case})
  set_tests_properties(e2e.preview.${case} PROPERTIES TIMEOUT 60)
endforeach()

foreach(case show destroyed)
  add_test(NAME e2e.host_window.${case}
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/host_window_test.sh $<TARGET_FILE:vantrelle>
                   $<TARGET_FILE:x11_test_window> ${CMAKE_BINARY_DIR}/data.ssd ${case})
  set_tests_properties(e2e.host_window.${case} PROPERTIES TIMEOUT 120)
endforeach()

# Without a display there is no pane to make: the preview ends at once (its box cannot show either).
add_test(NAME e2e.preview.no_display COMMAND vantrelle /p 1234)
set_tests_properties(e2e.preview.no_display PROPERTIES TIMEOUT 20
  ENVIRONMENT "VANTRELLE_CONFIG=${CMAKE_BINARY_DIR}/tests/e2e-no-settings.ini;DISPLAY=")

# A setting option with a bad value: a message on standard error and exit status 2, before anything runs.
add_test(NAME e2e.bad_setting_value
         COMMAND sh -c "\"$0\" --speed slow /s 2>&1; echo \"status $?\"" $<TARGET_FILE:vantrelle>)
set_tests_properties(e2e.bad_setting_value PROPERTIES TIMEOUT 20
  ENVIRONMENT "VANTRELLE_CONFIG=${CMAKE_BINARY_DIR}/tests/e2e-no-settings.ini;DISPLAY="
  PASS_REGULAR_EXPRESSION "vantrelle: --speed takes normal, fast or fastest, not 'slow'.*status 2")
