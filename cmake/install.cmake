# Programs look for their assets in ../share/wildchorus. In a build folder two links stand in for the copies.
set(shared share/wildchorus)
set(WC_PROGRAM_FOLDER bin)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/${shared})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/${shared}/assets SYMBOLIC)
file(CREATE_LINK ../../assets ${CMAKE_BINARY_DIR}/${shared}/baked SYMBOLIC)

# Of the sources, only those that the game reads as they are.
install(DIRECTORY assets/phrases assets/StageData DESTINATION ${shared}/assets PATTERN backup_* EXCLUDE)
install(FILES assets/GameData.json assets/settings.json DESTINATION ${shared}/assets)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${shared}/baked)

# The menu entry and its icons, also on their own: `cmake --install build --component menu_entry`.
install(CODE "set(template [[${PROJECT_SOURCE_DIR}/assets/wildchorus.desktop]])\nset(program_folder ${WC_PROGRAM_FOLDER})"
  COMPONENT menu_entry)
install(SCRIPT cmake/desktop_entry.cmake COMPONENT menu_entry)
install(FILES assets/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME wildchorus.svg
  COMPONENT menu_entry)
install(FILES ${CMAKE_BINARY_DIR}/assets/app_icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME wildchorus.png
  COMPONENT menu_entry)
