# The build's settings a packager may change, in one place: the program
# reads them from the generated settings.h (target zembliki_settings), and
# data/ and the packaging read the same variables.

# The id the program gives the window system, so that task bars and Wayland
# compositors match its windows to the desktop entry, which data/ names by it
# together with the icon and the AppStream file.
set(ZEMBLIKI_APP_ID "org.example.Zembliki" CACHE STRING
    "Reverse-DNS id naming the desktop entry, the icon and the AppStream file")
# What the About window names and links to; a packager may set their own.
# Without a copyright line of the packager's, the window shows the game's
# own, translated (ui/about.cpp); a packager's is shown as written, in every
# language.
set(ZEMBLIKI_COPYRIGHT "" CACHE STRING
    "Copyright line shown in the About window in every language; empty: the game's own, translated")
set(ZEMBLIKI_WEB_ADDRESS "https://zembliki.example.org/" CACHE STRING
    "Web address shown and opened by the About window")

# Written into a C++ header as string literals, with quotes and backslashes escaped.
function(zembliki_configure_settings)
    foreach(setting ZEMBLIKI_APP_ID ZEMBLIKI_COPYRIGHT ZEMBLIKI_WEB_ADDRESS)
        string(REPLACE "\\" "\\\\" escaped "${${setting}}")
        string(REPLACE "\"" "\\\"" escaped "${escaped}")
        set(${setting} "${escaped}")
    endforeach()
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/settings.h.in ${PROJECT_BINARY_DIR}/settings/settings.h @ONLY)
endfunction()
zembliki_configure_settings()

add_library(zembliki_settings INTERFACE)
target_include_directories(zembliki_settings INTERFACE ${PROJECT_BINARY_DIR}/settings)
