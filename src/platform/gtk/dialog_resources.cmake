# The dialogs' GtkBuilder description and the dialog picture, compiled into the platform layer as a
# GResource. The picture is painted at build time by the content tools, from the loading picture's
# artwork.
find_program(GLIB_COMPILE_RESOURCES glib-compile-resources REQUIRED)
find_file(VANTRELLE_TITLE_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED)

set(DIALOG_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(DIALOG_RESOURCE_DIR ${CMAKE_BINARY_DIR}/dialog_resources)
set(DIALOG_RESOURCE_ARGS --sourcedir=${DIALOG_SOURCE_DIR} --sourcedir=${DIALOG_RESOURCE_DIR}
  --c-name=vantrelle_dialogs --manual-register ${DIALOG_SOURCE_DIR}/dialogs.gresource.xml)

add_custom_command(OUTPUT ${DIALOG_RESOURCE_DIR}/dialog_picture.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DIALOG_RESOURCE_DIR}
  COMMAND make_dialog_picture ${VANTRELLE_TITLE_FONT} ${DIALOG_RESOURCE_DIR}/dialog_picture.png
  DEPENDS make_dialog_picture VERBATIM)
add_custom_command(OUTPUT ${DIALOG_RESOURCE_DIR}/dialog_resources.c ${DIALOG_RESOURCE_DIR}/dialog_resources.h
  COMMAND ${GLIB_COMPILE_RESOURCES} --generate-source --target=${DIALOG_RESOURCE_DIR}/dialog_resources.c
    ${DIALOG_RESOURCE_ARGS}
  COMMAND ${GLIB_COMPILE_RESOURCES} --generate-header --target=${DIALOG_RESOURCE_DIR}/dialog_resources.h
    ${DIALOG_RESOURCE_ARGS}
  DEPENDS ${DIALOG_SOURCE_DIR}/dialogs.gresource.xml ${DIALOG_SOURCE_DIR}/dialogs.ui
    ${DIALOG_RESOURCE_DIR}/dialog_picture.png
  VERBATIM)

target_sources(vantrelle_platform PRIVATE ${DIALOG_RESOURCE_DIR}/dialog_resources.c)
target_include_directories(vantrelle_platform PRIVATE ${DIALOG_RESOURCE_DIR})
