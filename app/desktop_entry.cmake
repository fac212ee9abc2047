# The desktop entry, written at install time under the prefix before anything else is installed:
# its Exec names the installed game by its path, quoted and escaped as the desktop entry format
# asks. A prefix the install cannot take is refused first, with nothing installed.
# Set by the install code: DARKCHESS_DESKTOP_IN, DARKCHESS_ENTRIES (where the entries are made,
# one folder per destination, so installs to other prefixes at the same time never share a file),
# DARKCHESS_BINDIR, DARKCHESS_APPDIR.
set(exec "${CMAKE_INSTALL_PREFIX}/${DARKCHESS_BINDIR}/darkchess")
if(exec MATCHES "[\n\r\t]")
  message(FATAL_ERROR "darkchess: the prefix \"${CMAKE_INSTALL_PREFIX}\" holds a line break or a tab, which "
                      "a desktop entry cannot hold; nothing installed, choose another prefix")
endif()
if(exec MATCHES "\\\\")
  message(FATAL_ERROR "darkchess: the prefix \"${CMAKE_INSTALL_PREFIX}\" holds a backslash, which CMake takes "
                      "for a path separator; nothing installed, choose another prefix")
endif()
# Inside the quotes `"`, `` ` ``, `$` and `\` take a backslash; the value's own escape then doubles
# every backslash, and a literal `%` is `%%`.
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(DARKCHESS_EXEC "${exec}")
string(MD5 destination "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
set(entry "${DARKCHESS_ENTRIES}/${destination}/darkchess.desktop")
configure_file("${DARKCHESS_DESKTOP_IN}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${DARKCHESS_APPDIR}" TYPE FILE FILES "${entry}")
