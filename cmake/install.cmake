# Programs look for their assets in ../share/wildchorus. In a build folder two links stand in for the copies.
set(shared share/wildchorus)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/${shared})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/${shared}/assets SYMBOLIC)
file(CREATE_LINK ../../assets ${CMAKE_BINARY_DIR}/${shared}/baked SYMBOLIC)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${shared}/assets)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${shared}/baked)
