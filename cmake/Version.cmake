# The programs print the version that project() sets; the package takes it from there too.
configure_file(${CMAKE_CURRENT_LIST_DIR}/orvel_version.h.in ${PROJECT_BINARY_DIR}/generated/orvel_version.h @ONLY)
add_library(orvel_version INTERFACE)
target_include_directories(orvel_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
