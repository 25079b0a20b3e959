# The program's resources: pictures drawn by resgen and built into kvbui,
# kvb.wav composed by resgen and the help book, both put beside the program.
# Included from the top level so the generated files and the library that
# uses them share one directory scope.

set(KVB_PICTURE_DIR ${CMAKE_BINARY_DIR}/resources/pictures)
set(KVB_PICTURE_NAMES
    1136.png 3136.png 1137.png 1138.png 1139.png 1142.png
    field_outline.png print_cell.png
    ball.png baseball.png runner.png season_up.png season_down.png
    icon_0.png icon_1.png
)
list(TRANSFORM KVB_PICTURE_NAMES PREPEND ${KVB_PICTURE_DIR}/ OUTPUT_VARIABLE KVB_PICTURES)
set(KVB_WAVE_FILE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/kvb.wav)
# The program's icon in the desktop theme's sizes, for the install rules.
set(KVB_ICON_DIR ${CMAKE_BINARY_DIR}/resources/icons)
set(KVB_ICON_SIZES 16 24 32 48 64 128 256)
list(TRANSFORM KVB_ICON_SIZES REPLACE "(.+)" "${KVB_ICON_DIR}/kvb-\\1.png" OUTPUT_VARIABLE KVB_ICONS)
set(KVB_HELP_BOOK ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/kvb.hlp)

add_custom_command(
    OUTPUT ${KVB_PICTURES} ${KVB_WAVE_FILE} ${KVB_ICONS}
    COMMAND resgen ${KVB_PICTURE_DIR} ${KVB_WAVE_FILE} ${KVB_ICON_DIR} ${KVB_ICON_SIZES}
    DEPENDS resgen
    COMMENT "Drawing the pictures and composing kvb.wav"
    VERBATIM)
add_custom_command(
    OUTPUT ${KVB_HELP_BOOK}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/resources/kvb.hlp ${KVB_HELP_BOOK}
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/kvb.hlp
    VERBATIM)
add_custom_target(kvb_resources ALL
    DEPENDS ${KVB_PICTURES} ${KVB_WAVE_FILE} ${KVB_ICONS} ${KVB_HELP_BOOK})

qt_add_resources(kvbui kvb_pictures
    PREFIX /pictures
    BASE ${KVB_PICTURE_DIR}
    FILES ${KVB_PICTURES})
add_dependencies(kvbui kvb_resources)
