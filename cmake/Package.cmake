# Packs assets/ and every template into darkchess.rcc beside the programs, which map it at start-up. Changing a
# picture or a template therefore recompiles nothing.

file(GLOB_RECURSE packaged_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} assets/* src/*.qml)
list(TRANSFORM packaged_files REPLACE "(.+)" "<file alias=\"\\1\">${PROJECT_SOURCE_DIR}/\\1</file>" OUTPUT_VARIABLE entries)
list(JOIN entries "\n" entries)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/darkchess.qrc CONTENT "<RCC><qresource>\n${entries}\n</qresource></RCC>\n")

add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/darkchess.rcc
    # A running game has the old package mapped, so the new one replaces it by name.
    COMMAND Qt6::rcc --binary --no-compress -o darkchess.rcc.new darkchess.qrc
    COMMAND ${CMAKE_COMMAND} -E rename darkchess.rcc.new darkchess.rcc
    DEPENDS ${PROJECT_BINARY_DIR}/darkchess.qrc ${packaged_files})
add_custom_target(asset_package DEPENDS ${PROJECT_BINARY_DIR}/darkchess.rcc)
