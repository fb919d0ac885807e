# Third-party libraries, all from Debian packages (scripts/install-deps.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(PostgreSQL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(msgpack 4.1 CONFIG REQUIRED)  # target msgpackc-cxx; define MSGPACK_NO_BOOST
find_package(SDL2 REQUIRED)

# Debian's Bullet CMake config is broken; pkg-config with a prefix other than BULLET works.
pkg_check_modules(BT REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
# Debian's cpp-httplib is compiled: its users need the pkg-config flags or it crashes at run time.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# The front end draws with OpenGL (libGL through GLVND; Mesa's software rendering where no GPU is).
find_package(OpenGL REQUIRED)
