# greyport_man_page(TARGET DESCRIPTION [INCLUDE FILE])
#
# A section-1 manual page for a program, made by help2man from its own
# --help and --version, compressed as Debian keeps manual pages, and
# installed with it. INCLUDE names a help2man
# include file of further sections. The program runs on Qt's offscreen
# platform, so no display is needed, and without leak reports, which a
# sanitized build would otherwise add to its exit status.
include(GNUInstallDirs)
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)

function(greyport_man_page target description)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "INCLUDE" "")
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}.1)
  set(include_options)
  if(arg_INCLUDE)
    set(include_options --include ${arg_INCLUDE})
  endif()
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            ${HELP2MAN} --no-info --section 1 --name ${description} ${include_options}
            --output ${page} $<TARGET_FILE:${target}>
    COMMAND ${GZIP} -9 --no-name --force ${page}
    DEPENDS ${target} ${arg_INCLUDE}
    COMMENT "Manual page of ${target}"
    VERBATIM)
  add_custom_target(${target}_man_page ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
