# The hardening Debian builds its packages with, as
# `DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags` lists it: stack
# protector, fortified C library calls, format-string checks, read-only
# relocations bound at start (RELRO, BIND_NOW) and a position-independent
# executable. On by default; the sanitizer build goes without, as the
# sanitizers replace the checked calls with their own. The flags go on
# zembliki_build_flags, which every target of the game links.
option(ZEMBLIKI_HARDENING "Build with Debian's hardening flags" ON)

if(ZEMBLIKI_HARDENING AND NOT ZEMBLIKI_SANITIZE)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set_property(TARGET zembliki_build_flags PROPERTY INTERFACE_POSITION_INDEPENDENT_CODE ON)
    target_compile_options(zembliki_build_flags INTERFACE
        -fstack-protector-strong -Wformat -Werror=format-security -Wdate-time)
    # The checked calls need the optimiser; a debug build would only warn.
    target_compile_definitions(zembliki_build_flags INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    target_link_options(zembliki_build_flags INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()
