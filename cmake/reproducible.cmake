# The same commit builds the same bytes, whenever and wherever it is built.
#
# One time stands for the build: SOURCE_DATE_EPOCH when the packager sets it,
# otherwise the date of the newest entry in data/changelog, as Debian's tools
# take it. The resource compiler stores it for every picture instead of the
# picture's checkout time, and the .deb's archives carry it.
#
# The compiler writes the source and build folders into the debugging notes,
# from which the linker computes the program's build id: they are recorded as
# "." and "build" instead, wherever the two sit: the build folder inside the
# sources, beside them or anywhere else. (gdb finds the sources when started
# in the source folder.) The compiler tries the maps from the last one given
# and takes the first whose folder begins the path, letter by letter: the
# longer folder goes last, so that neither map takes the other's paths where
# one folder's name begins the other's (build/ inside the sources, or
# zembliki-build/ beside zembliki/).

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

#
# moc's output names the header it was made from, and the compiler records
# that name too: as a path relative to the output (../../../ui/mainform.h)
# it would differ with the build folder's place. moc names it as the
# compiler finds it on the include path instead, which the maps turn into
# ./ui/mainform.h.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)
string(LENGTH "${PROJECT_SOURCE_DIR}" source_length)
string(LENGTH "${PROJECT_BINARY_DIR}" build_length)
if(source_length GREATER build_length)
    add_compile_options("-ffile-prefix-map=${PROJECT_BINARY_DIR}=build" "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
else()
    add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
endif()

# The resource compiler stores a time with every item it packs: the build's
# one, not the time the file was checked out or made. Called in each folder
# that packs resources (pictures, translations).
function(zembliki_resources_stamped_with_build_time)
    set_property(DIRECTORY PROPERTY RULE_LAUNCH_CUSTOM
        "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ZEMBLIKI_SOURCE_DATE_EPOCH}")
endfunction()
