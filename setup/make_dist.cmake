# Makes the distribution folder DIST_DIR at build time: the setup program,
# the program's files (its icon named after it, for the menu entries) and a setup.inf that lists them with their installed
# sizes. A file marked "compressed" goes in as mscompress makes it (its name
# with a trailing "_"), and its file line names that source.

set(files
    "kvb|${KVB_PROGRAM}|plain"
    "kvb.png|${PROGRAM_ICON}|plain"
    "kvb.wav|${WAVE_FILE}|compressed"
    "kvb.hlp|${HELP_BOOK}|compressed"
    "readme.txt|${README}|compressed")

file(REMOVE_RECURSE ${DIST_DIR})
file(MAKE_DIRECTORY ${DIST_DIR})
file(COPY ${SETUP_PROGRAM} DESTINATION ${DIST_DIR})

set(total 0)
set(count 0)
set(file_lines "")
foreach(entry IN LISTS files)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 name)
    list(GET fields 1 original)
    list(GET fields 2 how)
    file(SIZE ${original} size)
    math(EXPR total "${total} + ${size}")
    math(EXPR count "${count} + 1")
    file(COPY_FILE ${original} ${DIST_DIR}/${name})
    if(how STREQUAL "compressed")
        execute_process(COMMAND ${MSCOMPRESS} ${name}
            WORKING_DIRECTORY ${DIST_DIR} RESULT_VARIABLE failed)
        if(failed OR NOT EXISTS ${DIST_DIR}/${name}_)
            message(FATAL_ERROR "mscompress could not compress ${name}")
        endif()
        file(REMOVE ${DIST_DIR}/${name})
        string(APPEND file_lines "${name}_,${name}\n")
    else()
        string(APPEND file_lines "${name},${name}\n")
    endif()
endforeach()

file(WRITE ${DIST_DIR}/setup.inf
    "Setup for Baseball Kestrova\n"
    "kestrova\n"
    "Kestrova Read Me\n"
    "kvb\n"
    "readme.txt\n"
    "${total}, ${count}\n"
    "${file_lines}")
