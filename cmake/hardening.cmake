# The hardening Debian builds its packages with, as
# `DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags` lists it: stack
# protector, fortified C library calls, format-string checks, read-only
# relocations bound at start (RELRO, BIND_NOW) and a position-independent
# executable. On by default; the sanitizer build goes without, as the
# sanitizers replace the checked calls with their own.
option(ZEMBLIKI_HARDENING "Build with Debian's hardening flags" ON)

if(ZEMBLIKI_HARDENING AND NOT ZEMBLIKI_SANITIZE)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security -Wdate-time)
    # The checked calls need the optimiser; a debug build would only warn.
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
