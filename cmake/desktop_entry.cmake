# Run by the install. The menu entry names the installed program by its full path: a prefix may lie off PATH, and
# ~/.local/bin joins it only at the next login. Expects `template` and `program_folder`.
set(program "${CMAKE_INSTALL_PREFIX}/${program_folder}/wildchorus")
get_filename_component(program "${program}" ABSOLUTE)

# Quoted and escaped as the Exec key asks, then escaped again as the entry's strings are.
if(program MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
  set(program "\"${program}\"")
endif()
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "\n" "\\n" program "${program}")
string(REPLACE "%" "%%" program "${program}")

file(READ "${template}" text)
string(REGEX MATCH "\nExec=[^\n]*" line "${text}")
string(REPLACE "${line}" "\nExec=${program}" text "${text}")  # literally: no escapes are undone

set(entry "${CMAKE_INSTALL_PREFIX}/share/applications/wildchorus.desktop")
message(STATUS "Installing: $ENV{DESTDIR}${entry}")
file(WRITE "$ENV{DESTDIR}${entry}" "${text}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
