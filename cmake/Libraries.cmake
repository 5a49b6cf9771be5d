find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET glesv2 freetype2 harfbuzz libunibreak imgui stb)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(Data REQUIRED IMPORTED_TARGET pugixml libcurl libcrypto libzip libdeflate sqlite3)
find_library(BOX2D box2d REQUIRED)

set(QUENBY_ENGINE_LIBRARIES PkgConfig::SDL2 PkgConfig::Drawing PkgConfig::Sound PkgConfig::Data ${BOX2D})
