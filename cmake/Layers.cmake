# Sources are found by folder: a new file needs no entry here.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "// For the target that only builds the precompiled header.\n")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE ${precompiled_headers})

# add_layer(<name> <SHARED|OBJECT> <folder>): one folder of the house as a library.
function(add_layer name type folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(${name} ${type} ${PROJECT_BINARY_DIR}/empty.cpp ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON DEFINE_SYMBOL "" AUTOGEN_ORIGIN_DEPENDS OFF)
    target_link_libraries(${name} PUBLIC common)
    target_precompile_headers(${name} REUSE_FROM precompiled)
    if(type STREQUAL "SHARED" AND NOT DARKCHESS_SANITIZED)
        target_link_options(${name} PRIVATE LINKER:--no-undefined)
    endif()
endfunction()

# add_program(<name> <source>...): an executable that holds the whole client.
function(add_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE client)
    add_dependencies(${name} asset_package)
endfunction()
