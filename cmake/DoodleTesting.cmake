# Qt Test gives every test the absolute paths of its folders as compile
# definitions, for QFINDTESTDATA, which no test here uses. They would keep
# ccache from sharing a test's object between two clones of the source, as
# between a developer's tree and CI's fresh clone.
get_target_property(qt_test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER qt_test_definitions EXCLUDE REGEX "^QT_TESTCASE_")
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${qt_test_definitions}")

# doodle_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>])
# One Qt Test executable registered with CTest. Tests run on the offscreen
# platform so they need no display, and never open a real modal dialog:
# they link the recording fake of the platform seam.
function(doodle_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE doodle_testsupport ${ARG_LIBS} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false"
    LABELS "${ARG_LABELS}")
endfunction()

# doodle_add_script_test(<name> SCRIPT <file> [ARGS <args...>] [LABELS <labels...>])
# A test written as a bash script, for what is itself a script: it passes
# when the script exits 0.
function(doodle_add_script_test name)
  cmake_parse_arguments(ARG "" "SCRIPT" "ARGS;LABELS" ${ARGN})
  add_test(NAME ${name} COMMAND bash ${ARG_SCRIPT} ${ARG_ARGS})
  set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
endfunction()
