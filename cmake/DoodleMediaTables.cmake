# Reads the media tables in resources/ once, at configure time, and
# generates MediaTables.h from them: the lessons (lessons.tsv), the window
# decorations (decorations.tsv), the sounds (sounds.tsv) and the colour
# strip's colours (colours.tsv). The program's
# catalogue and media items, the media tool and the media build all take
# their lists from here, so each list is written down once.
#
# Sets, for the build rules:
#   DOODLE_LESSONS                      lesson numbers, in order
#   DOODLE_LESSON_<n>_FIRST/_LAST       its page range
#   DOODLE_LESSON_<n>_LAYOUT            wWide or wTall
#   DOODLE_LESSON_<n>_PICTURE           its index picture's file name
#   DOODLE_LESSON_<n>_SUBJECT           what it draws, in words
#   DOODLE_DECORATIONS                  decoration names
#   DOODLE_DECORATION_<name>_WIDTH/_HEIGHT
#   DOODLE_SOUNDS                       sound names
#   DOODLE_STRIP_CELLS                  the colour strip's cells as SVG rectangles

function(doodle_table_rows path out)
  file(STRINGS ${path} lines ENCODING UTF-8)
  set(rows)
  foreach(line IN LISTS lines)
    if(line MATCHES "^#" OR line MATCHES "^[ \t]*$")
      continue()
    endif()
    string(REPLACE ";" "," line "${line}")
    list(APPEND rows "${line}")
  endforeach()
  set(${out} "${rows}" PARENT_SCOPE)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
endfunction()

set(DOODLE_MEDIA_TABLE_DIR ${CMAKE_SOURCE_DIR}/resources)

# Lessons: number, first page, last page, layout, picture file, subject.
doodle_table_rows(${DOODLE_MEDIA_TABLE_DIR}/lessons.tsv rows)
set(DOODLE_LESSONS)
set(lesson_macro)
set(table_texts)
set(expected_lesson 1)
set(expected_first 1)
foreach(row IN LISTS rows)
  if(NOT row MATCHES "^([0-9]+)\t([0-9]+)\t([0-9]+)\t(wWide|wTall)\t(L[0-9]+-[A-Za-z0-9]+)\\.bmp\t([A-Za-z0-9 ]+)$")
    message(FATAL_ERROR "resources/lessons.tsv: malformed row \"${row}\"")
  endif()
  set(n ${CMAKE_MATCH_1})
  set(first ${CMAKE_MATCH_2})
  set(last ${CMAKE_MATCH_3})
  set(layout ${CMAKE_MATCH_4})
  set(stem ${CMAKE_MATCH_5})
  set(subject "${CMAKE_MATCH_6}")
  if(NOT n EQUAL expected_lesson OR NOT first EQUAL expected_first OR NOT last GREATER first)
    message(FATAL_ERROR "resources/lessons.tsv: lesson ${n} must be lesson ${expected_lesson}, "
                        "starting on page ${expected_first}, with more than one page")
  endif()
  math(EXPR expected_lesson "${n} + 1")
  math(EXPR expected_first "${last} + 1")
  string(REPLACE "-" "" item ${stem})
  list(APPEND DOODLE_LESSONS ${n})
  set(DOODLE_LESSON_${n}_FIRST ${first})
  set(DOODLE_LESSON_${n}_LAST ${last})
  set(DOODLE_LESSON_${n}_LAYOUT ${layout})
  set(DOODLE_LESSON_${n}_PICTURE ${stem}.bmp)
  set(DOODLE_LESSON_${n}_SUBJECT "${subject}")
  string(APPEND table_texts "QT_TRANSLATE_NOOP(\"Lesson\", \"${subject}\")\n")
  string(APPEND lesson_macro "    X(${n}, ${first}, ${last}, ${layout}, ${item}, \"${stem}.bmp\", \"${subject}\") \\\n")
endforeach()

# Decorations: name, width, height.
doodle_table_rows(${DOODLE_MEDIA_TABLE_DIR}/decorations.tsv rows)
set(DOODLE_DECORATIONS)
set(decoration_macro)
foreach(row IN LISTS rows)
  if(NOT row MATCHES "^([A-Za-z][A-Za-z0-9]*)\t([0-9]+)\t([0-9]+)$")
    message(FATAL_ERROR "resources/decorations.tsv: malformed row \"${row}\"")
  endif()
  list(APPEND DOODLE_DECORATIONS ${CMAKE_MATCH_1})
  set(DOODLE_DECORATION_${CMAKE_MATCH_1}_WIDTH ${CMAKE_MATCH_2})
  set(DOODLE_DECORATION_${CMAKE_MATCH_1}_HEIGHT ${CMAKE_MATCH_3})
  string(APPEND decoration_macro
         "    X(${CMAKE_MATCH_1}, \"${CMAKE_MATCH_1}.bmp\", ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}) \\\n")
endforeach()

# Sounds: name.
doodle_table_rows(${DOODLE_MEDIA_TABLE_DIR}/sounds.tsv rows)
set(DOODLE_SOUNDS)
set(sound_macro)
foreach(row IN LISTS rows)
  if(NOT row MATCHES "^([A-Za-z][A-Za-z0-9]*)$")
    message(FATAL_ERROR "resources/sounds.tsv: malformed row \"${row}\"")
  endif()
  list(APPEND DOODLE_SOUNDS ${CMAKE_MATCH_1})
  string(APPEND sound_macro "    X(${CMAKE_MATCH_1}, \"${CMAKE_MATCH_1}.wav\") \\\n")
endforeach()

# The colour strip, left to right: name, colour. The strip's picture takes
# its cells from here too: they share its inner area, x 2 to 120 and y 2 to
# 24, as evenly as whole pixels go.
doodle_table_rows(${DOODLE_MEDIA_TABLE_DIR}/colours.tsv rows)
list(LENGTH rows colour_count)
set(colour_macro)
set(DOODLE_STRIP_CELLS)
set(colour_index 0)
foreach(row IN LISTS rows)
  if(NOT row MATCHES "^([a-z][a-z ]*[a-z])\t(#[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f])$")
    message(FATAL_ERROR "resources/colours.tsv: malformed row \"${row}\"")
  endif()
  string(APPEND table_texts "QT_TRANSLATE_NOOP(\"Colour\", \"${CMAKE_MATCH_1}\")\n")
  string(APPEND colour_macro "    X(\"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_2}\") \\\n")
  math(EXPR next "${colour_index} + 1")
  math(EXPR left "2 + ${colour_index} * 119 / ${colour_count}")
  math(EXPR width "2 + ${next} * 119 / ${colour_count} - ${left}")
  string(APPEND DOODLE_STRIP_CELLS
         "  <rect x=\"${left}\" y=\"2\" width=\"${width}\" height=\"23\" fill=\"${CMAKE_MATCH_2}\"/>\n")
  set(colour_index ${next})
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/MediaTables.h.in ${DOODLE_GENERATED_DIR}/MediaTables.h @ONLY)
# The tables' words that the learner reads or hears (lesson subjects, colour
# names), written out for lupdate alone: it reads no macros.
file(CONFIGURE OUTPUT ${DOODLE_GENERATED_DIR}/TableTexts.cpp
     CONTENT "// Generated from resources/lessons.tsv and colours.tsv for lupdate; never compiled.\n${table_texts}"
     @ONLY)
