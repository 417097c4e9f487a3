# The `common` target: compiler settings and third-party libraries, the same for every target so that all of them can
# share one precompiled header.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Qml Quick Svg Test WebSockets)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2_mixer REQUIRED IMPORTED_TARGET SDL2_mixer)

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
# The version is a generated header rather than a definition, so that a new one recompiles only what shows it.
configure_file(${PROJECT_SOURCE_DIR}/cmake/version.h.in ${PROJECT_BINARY_DIR}/generated/version.h @ONLY)
target_include_directories(common INTERFACE ${PROJECT_BINARY_DIR}/generated)
target_compile_options(common INTERFACE -fPIC -Wall -Wextra -Werror -Wno-missing-field-initializers
    "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
target_link_options(common INTERFACE -fuse-ld=mold LINKER:--as-needed)
target_link_libraries(common INTERFACE
    Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick Qt6::Svg Qt6::WebSockets
    nlohmann_json::nlohmann_json OpenSSL::Crypto SQLite::SQLite3 PkgConfig::SDL2_mixer)

set(precompiled_headers
    <algorithm> <any> <array> <coroutine> <deque> <functional> <map> <memory> <optional> <ranges> <span> <vector>
    <QColor> <QDateTime> <QEasingCurve> <QHash> <QImage> <QPointer> <QQmlComponent> <QQmlEngine> <QQuickItem>
    <QQuickWindow> <nlohmann/json.hpp>)
