# A show of four worlds whose scene scripts chain into a cycle, followed through --verbose.
add_test(NAME e2e.world_chain
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/world_chain_test.sh $<TARGET_FILE:vantrelle>
                 $<TARGET_FILE:ssdpack>)
set_tests_properties(e2e.world_chain PROPERTIES TIMEOUT 120)
