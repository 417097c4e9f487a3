# Sources are found by folder: a new file needs no entry here.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "// For the target that only builds the precompiled header.\n")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE ${precompiled_headers})

# enable_moc(<target>). Moc runs again only when a source that it knows or a CMake file has changed, and so would miss
# a new header. The list of sources is therefore made a CMake file.
function(enable_moc target)
    get_target_property(sources ${target} SOURCES)
    set(listing ${PROJECT_BINARY_DIR}/${target}_sources.cmake)
    file(CONFIGURE OUTPUT ${listing} CONTENT "# ${sources}")
    include(${listing})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
endfunction()

# add_layer(<name> <SHARED|OBJECT> <folder>): one folder of the house as a library.
function(add_layer name type folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(${name} ${type} ${PROJECT_BINARY_DIR}/empty.cpp ${sources})
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    enable_moc(${name})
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
