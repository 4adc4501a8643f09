# The browser build (make web): the game as qvbubbles.js + qvbubbles.wasm, the levels and the two
# fonts packed in qvbubbles.data, and the page (web/index.html) beside them. Configured with
# emcmake against the libraries that scripts/build-web-deps.sh built into the prefix.

set(qv_web_fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
                 /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
foreach(font ${qv_web_fonts})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install the Debian package fonts-dejavu-core")
  endif()
endforeach()

set(QV_WEB_SITE_DIR ${CMAKE_BINARY_DIR} CACHE PATH "Where the page and its files go")
add_executable(qvbubbles src/web_main.cpp)
set_target_properties(qvbubbles PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QV_WEB_SITE_DIR})
target_link_libraries(qvbubbles PRIVATE qv_app qv_warnings)
set(qv_web_link_options
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=1
    -fexceptions
    -lidbfs.js
    # The page's scripts ask the game what it shows (platform/host_probe.h).
    "SHELL:-sEXPORTED_FUNCTIONS=_main,_qv_probe"
    "SHELL:-sEXPORTED_RUNTIME_METHODS=ccall"
    # SDL's audio calls these page functions; emscripten adds them only when asked (a file, as the
    # names start with $, which the build tools would take for variables).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_funcs.json
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/saves.js"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/text_entry.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content")
# (SHELL: keeps CMake from merging the repeated flags.) The fonts keep their desktop path, so the window back end finds them where it looks on Debian.
foreach(font ${qv_web_fonts})
  list(APPEND qv_web_link_options "SHELL:--preload-file ${font}@${font}")
endforeach()
target_link_options(qvbubbles PRIVATE ${qv_web_link_options})
set_property(TARGET qvbubbles APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/saves.js
             ${CMAKE_SOURCE_DIR}/web/text_entry.js
             ${qv_web_fonts})

# The page itself is a plain file of ours (no generated shell, no HTML minifier).
add_custom_command(TARGET qvbubbles POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html
                           $<TARGET_FILE_DIR:qvbubbles>/index.html
                   VERBATIM)
