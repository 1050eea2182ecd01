find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

find_package(glm CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(OpenSSL REQUIRED)

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(Freetype REQUIRED)
find_package(OpenAL REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
# Symbols and lines for the stack traces of exceptions.
pkg_check_modules(DW REQUIRED IMPORTED_TARGET libdw)

find_package(box2d CONFIG REQUIRED)
find_package(Bullet REQUIRED)
add_library(bullet INTERFACE)
target_include_directories(bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(bullet INTERFACE ${BULLET_LIBRARIES})

add_library(recast INTERFACE)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name DetourCrowd DetourTileCache Detour Recast)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(recast INTERFACE ${${name}_LIBRARY})
endforeach()

find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)
