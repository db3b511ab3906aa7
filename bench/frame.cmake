# frame_bench: the show drawn offscreen at 1280 x 720 in each world of a data.ssd, on OSMesa; frames per
# second (fastest pass and mean), CPU time per frame and peak memory. Prints figures only.
# Run: frame_bench [--every-scene] [--passes N] [--without KIND|NAME]... [archive [frames [world]]]
# (default: the data.ssd the build packs, 600 frames in each of 3 passes, every world from its first
# scene script; --every-scene runs each of its scene scripts), or the run_frame_bench target.
# --without takes every object of a kind (sphere billboard flare flame mesh ps dust), or every sphere
# or mesh of a name, out, to see what it costs.
add_executable(frame_bench ${CMAKE_CURRENT_LIST_DIR}/frame_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/kind_filter.cpp)
target_link_libraries(frame_bench PRIVATE vantrelle_offscreen_show)
target_compile_definitions(frame_bench PRIVATE VANTRELLE_DEFAULT_ARCHIVE="${CMAKE_BINARY_DIR}/data.ssd")
add_custom_target(run_frame_bench COMMAND frame_bench DEPENDS frame_bench VERBATIM)
