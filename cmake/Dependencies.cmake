# Every dependency is a Debian package, listed in scripts/packages.txt.

find_package(Qt6 6.4 REQUIRED COMPONENTS DBus Widgets Svg Test)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(simdjson REQUIRED)
find_package(box2d REQUIRED)
find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Epoxy REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(FFmpeg REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswresample)
pkg_check_modules(QREncode REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)

add_compile_definitions(QT_NO_KEYWORDS)
