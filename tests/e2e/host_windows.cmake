# The preview pane and the show in a host's window, under Xvfb, in windows a small helper makes.
add_executable(x11_test_window ${CMAKE_CURRENT_LIST_DIR}/x11_test_window.cpp)
target_link_libraries(x11_test_window PRIVATE PkgConfig::X11)

foreach(case small_pane large_pane no_window)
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
