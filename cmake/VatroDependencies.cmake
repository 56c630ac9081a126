# The libraries the suite is built on, installed from Debian's packages by
# scripts/setup.  Each becomes an imported target named after what it is.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(JPEG REQUIRED)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Charts Test)
pkg_check_modules(MUPARSER REQUIRED IMPORTED_TARGET muparser)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(POLYCLIPPING REQUIRED IMPORTED_TARGET polyclipping)

find_path(HPDF_INCLUDE_DIR hpdf.h REQUIRED)
find_library(HPDF_LIBRARY hpdf REQUIRED)
add_library(vatro_hpdf INTERFACE)
target_include_directories(vatro_hpdf INTERFACE ${HPDF_INCLUDE_DIR})
target_link_libraries(vatro_hpdf INTERFACE ${HPDF_LIBRARY})

find_path(MESCHACH_INCLUDE_DIR meschach/matrix.h REQUIRED)
find_library(MESCHACH_LIBRARY meschach REQUIRED)
add_library(vatro_meschach INTERFACE)
target_include_directories(vatro_meschach INTERFACE ${MESCHACH_INCLUDE_DIR})
target_link_libraries(vatro_meschach INTERFACE ${MESCHACH_LIBRARY} m)

# VTK is only needed by the 3D view; it is found where that folder asks for it.
