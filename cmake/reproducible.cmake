# The same commit builds the same bytes, whenever and wherever it is built.
#
# One time stands for the build: SOURCE_DATE_EPOCH when the packager sets it,
# otherwise the date of the newest entry in data/changelog, as Debian's tools
# take it. The resource compiler stores it for every picture instead of the
# picture's checkout time, and the .deb's archives carry it.
#
# The compiler writes the source and build folders into the debugging notes,
# from which the linker computes the program's build id: they are recorded as
# "." and "build" instead. (gdb finds the sources when started in the source
# folder.)

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ZEMBLIKI_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    # The first sign-off line: " -- Name <address>  Tue, 15 Dec 2026 12:00:00 +0000"
    file(STRINGS ${PROJECT_SOURCE_DIR}/data/changelog signoff REGEX "^ -- " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- .*>  " "" changelog_date "${signoff}")
    execute_process(COMMAND date -u -d "${changelog_date}" +%s
        OUTPUT_VARIABLE ZEMBLIKI_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE date_failed)
    if(date_failed OR NOT ZEMBLIKI_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
        message(FATAL_ERROR "data/changelog: no date in its newest sign-off line: ${signoff}")
    endif()
endif()

add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")

# The resource compiler stores a time with every item it packs: the build's
# one, not the time the file was checked out or made. Called in each folder
# that packs resources (pictures, translations).
function(zembliki_resources_stamped_with_build_time)
    set_property(DIRECTORY PROPERTY RULE_LAUNCH_CUSTOM
        "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ZEMBLIKI_SOURCE_DATE_EPOCH}")
endfunction()
