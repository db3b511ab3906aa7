# The lava world's convoy scene drawn from the demo archive with the ships' blocks added kind by
# kind: the hulls, their engine flames and their lights each show.
add_test(NAME e2e.ship_scene
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/ship_scene_test.sh $<TARGET_FILE:vantrelle-snap>
                 $<TARGET_FILE:ssdpack> ${CMAKE_BINARY_DIR}/data.ssd)
set_tests_properties(e2e.ship_scene PROPERTIES TIMEOUT 120)
