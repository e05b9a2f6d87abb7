# What `cmake --install` and `cpack -G DEB` add for daily use beside the programs: the manual
# page and the shell completions of zolvane-dive, made at build time from its --help text,
# the README and the copyright file, the AppStream metadata, and the Debian package itself.
include(GNUInstallDirs)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

if(TARGET zolvane-dive)
  set(cli_docs_script ${PROJECT_SOURCE_DIR}/packaging/cli_docs.py)
  set(cli_docs_dir ${PROJECT_BINARY_DIR}/share/cli)
  set(cli_docs
    ${cli_docs_dir}/zolvane-dive.1
    ${cli_docs_dir}/zolvane-dive.bash
    ${cli_docs_dir}/_zolvane-dive)
  add_custom_command(
    OUTPUT ${cli_docs}
    COMMAND Python3::Interpreter ${cli_docs_script} $<TARGET_FILE:zolvane-dive> ${PROJECT_VERSION}
            ${cli_docs_dir}
    DEPENDS zolvane-dive ${cli_docs_script}
    COMMENT "Manual page and completions of zolvane-dive from its --help"
    VERBATIM)
  add_custom_target(cli_docs ALL DEPENDS ${cli_docs})
  install(FILES ${cli_docs_dir}/zolvane-dive.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${cli_docs_dir}/zolvane-dive.bash
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME zolvane-dive)
  install(FILES ${cli_docs_dir}/_zolvane-dive DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
endif()

install(FILES README.md packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES data/io.github.zolvane.zolvane.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME zolvane)
set(CPACK_PACKAGE_VENDOR "the Zolvane developers")
set(CPACK_PACKAGE_CONTACT "the Zolvane developers <zolvane@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-text file search for Japanese (Shift-JIS) text")
set(CPACK_PACKAGE_DESCRIPTION "Zolvane searches folders of Japanese documents and LZH/ZIP \
archives for keywords.\nIt comes as the desktop program zolvane and the command-line program \
zolvane-dive.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-noto-cjk")
set(CPACK_STRIP_FILES ON)
include(CPack)
