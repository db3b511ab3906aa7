# The configuration dialog under Xvfb.
foreach(case restore_ok escape close_box visit owner sigterm)
  add_test(NAME e2e.config_dialog.${case}
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/config_dialog_test.sh $<TARGET_FILE:vantrelle> ${case})
  set_tests_properties(e2e.config_dialog.${case} PROPERTIES TIMEOUT 60)
endforeach()

# Without a display the configure modes say so and end at once (they never wait on anything).
foreach(switch /c -C:1234 none)
  string(MAKE_C_IDENTIFIER "${switch}" name)
  if(switch STREQUAL "none")
    add_test(NAME e2e.config_dialog.no_display.${name} COMMAND vantrelle)
  else()
    add_test(NAME e2e.config_dialog.no_display.${name} COMMAND vantrelle ${switch})
  endif()
  set_tests_properties(e2e.config_dialog.no_display.${name} PROPERTIES TIMEOUT 20
    ENVIRONMENT "VANTRELLE_CONFIG=${CMAKE_BINARY_DIR}/tests/e2e-no-settings.ini;DISPLAY=;WAYLAND_DISPLAY="
    PASS_REGULAR_EXPRESSION "the configuration dialog needs a display")
endforeach()
