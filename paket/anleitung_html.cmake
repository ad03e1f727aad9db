# Turns the players' guide (docs/spielanleitung.md) into one HTML page that any browser shows on Linux and
# Windows, with its headings, lists and tables for a screen reader to move through; German, so a reader
# speaks it in German. It knows the Markdown the guide uses and no more: "#" and "##" headings, paragraphs,
# lists ("- ", "1. ", continued by indented lines), tables with a header row, **bold**, `code` and
# [links](address).
#
#   cmake -DQUELLE=guide.md -DZIEL=guide.html -P paket/anleitung_html.cmake
cmake_minimum_required(VERSION 3.25)

file(READ "${QUELLE}" text)
# A CMake list splits at ";" and keeps "[" ... "]" together: both stand in for themselves until the end.
string(REPLACE ";" "@SEMIKOLON@" text "${text}")
string(REPLACE "[" "@AUF@" text "${text}")
string(REPLACE "]" "@ZU@" text "${text}")
string(REPLACE "&" "&amp@SEMIKOLON@" text "${text}")
string(REPLACE "<" "&lt@SEMIKOLON@" text "${text}")
string(REPLACE ">" "&gt@SEMIKOLON@" text "${text}")
string(REPLACE "\n" ";" zeilen "${text}")

function(zeile_setzen eingabe ausgabe)
  set(t "${eingabe}")
  string(REGEX REPLACE "\\*\\*([^*]+)\\*\\*" "<strong>\\1</strong>" t "${t}")
  string(REGEX REPLACE "`([^`]+)`" "<code>\\1</code>" t "${t}")
  string(REGEX REPLACE "@AUF@([^@]+)@ZU@\\(([^)]+)\\)" "<a href=\"\\2\">\\1</a>" t "${t}")
  set(${ausgabe} "${t}" PARENT_SCOPE)
endfunction()

set(html "")
set(titel "")
set(block "")       # the open block: p, ul, ol, table
set(absatz "")      # the text of the open paragraph or list item
set(tabellenzeile 0)

# Closes the open list item or paragraph, then, unless only the item ends, the block around it.
macro(absatz_schliessen)
  if(NOT absatz STREQUAL "")
    zeile_setzen("${absatz}" gesetzt)
    if(block STREQUAL "p")
      string(APPEND html "<p>${gesetzt}</p>\n")
    else()
      string(APPEND html "<li>${gesetzt}</li>\n")
    endif()
    set(absatz "")
  endif()
endmacro()
macro(block_schliessen)
  absatz_schliessen()
  if(block STREQUAL "ul" OR block STREQUAL "ol")
    string(APPEND html "</${block}>\n")
  elseif(block STREQUAL "table")
    string(APPEND html "</tbody>\n</table>\n")
  endif()
  set(block "")
endmacro()
macro(block_oeffnen art)
  if(NOT block STREQUAL "${art}")
    block_schliessen()
    set(block "${art}")
    if(NOT "${art}" STREQUAL "p")
      string(APPEND html "<${art}>\n")
    endif()
  endif()
endmacro()

foreach(zeile IN LISTS zeilen)
  if(zeile MATCHES "^(#+) (.*)$")
    block_schliessen()
    string(LENGTH "${CMAKE_MATCH_1}" stufe)
    zeile_setzen("${CMAKE_MATCH_2}" gesetzt)
    if(titel STREQUAL "")
      set(titel "${gesetzt}")
    endif()
    string(APPEND html "<h${stufe}>${gesetzt}</h${stufe}>\n")
  elseif(zeile MATCHES "^\\|")
    if(NOT block STREQUAL "table")
      block_schliessen()
      set(block "table")
      set(tabellenzeile 0)
      string(APPEND html "<table>\n<thead>\n")
    endif()
    math(EXPR tabellenzeile "${tabellenzeile} + 1")
    if(tabellenzeile EQUAL 2)
      # The line under the header row only marks it.
      string(APPEND html "</thead>\n<tbody>\n")
    else()
      string(REGEX REPLACE "^\\| *| *\\|$" "" zellen "${zeile}")
      string(REGEX REPLACE " *\\| *" ";" zellen "${zellen}")
      string(APPEND html "<tr>")
      foreach(zelle IN LISTS zellen)
        zeile_setzen("${zelle}" gesetzt)
        if(tabellenzeile EQUAL 1)
          string(APPEND html "<th scope=\"col\">${gesetzt}</th>")
        else()
          string(APPEND html "<td>${gesetzt}</td>")
        endif()
      endforeach()
      string(APPEND html "</tr>\n")
    endif()
  elseif(zeile MATCHES "^- (.*)$")
    block_oeffnen(ul)
    absatz_schliessen()
    set(absatz "${CMAKE_MATCH_1}")
  elseif(zeile MATCHES "^[0-9]+\\. (.*)$")
    block_oeffnen(ol)
    absatz_schliessen()
    set(absatz "${CMAKE_MATCH_1}")
  elseif(zeile MATCHES "^ +(.*)$" AND (block STREQUAL "ul" OR block STREQUAL "ol"))
    string(APPEND absatz " ${CMAKE_MATCH_1}")
  elseif(zeile STREQUAL "")
    block_schliessen()
  else()
    block_oeffnen(p)
    if(absatz STREQUAL "")
      set(absatz "${zeile}")
    else()
      string(APPEND absatz " ${zeile}")
    endif()
  endif()
endforeach()
block_schliessen()

string(REGEX REPLACE "<[^>]*>" "" titel "${titel}")
string(CONCAT seite
  "<!DOCTYPE html>\n"
  "<html lang=\"de\">\n"
  "<head>\n"
  "<meta charset=\"utf-8\">\n"
  "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
  "<title>${titel}</title>\n"
  "<style>\n"
  "body { font-family: sans-serif@SEMIKOLON@ max-width: 48em@SEMIKOLON@ margin: 1em auto@SEMIKOLON@ padding: 0 1em@SEMIKOLON@ line-height: 1.5 }\n"
  "table { border-collapse: collapse }\n"
  "th, td { border: 1px solid #888@SEMIKOLON@ padding: 0.2em 0.6em@SEMIKOLON@ text-align: left@SEMIKOLON@ vertical-align: top }\n"
  "</style>\n"
  "</head>\n"
  "<body>\n"
  "${html}"
  "</body>\n"
  "</html>\n")
string(REPLACE "@SEMIKOLON@" ";" seite "${seite}")
string(REPLACE "@AUF@" "[" seite "${seite}")
string(REPLACE "@ZU@" "]" seite "${seite}")
file(WRITE "${ZIEL}" "${seite}")
