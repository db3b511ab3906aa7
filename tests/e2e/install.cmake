# The install into a DESTDIR: every file where the hosts and the program look for it, the desktop
# entries valid, the option file well-formed, and the installed program run from another folder.
# Added once the whole tree is read, when the tools that install are known.
function(vantrelle_add_install_test)
  add_test(NAME e2e.install
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/install_test.sh ${CMAKE_BINARY_DIR}
                   "${VANTRELLE_INSTALLED_TOOLS}" "${VANTRELLE_ICON_SIZES}")
  set_tests_properties(e2e.install PROPERTIES TIMEOUT 180)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL vantrelle_add_install_test)
