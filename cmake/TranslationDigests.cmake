# Writes OUT, a header with the SHA-256 of each language's doodlewise.qm in
# FOLDER/<language>.lproj, for LANGUAGES. Rewritten only when a digest
# changes, so an unchanged translation rebuilds nothing.
set(text "// Made by the build from the translations it made: see cmake/TranslationDigests.cmake.\n")
string(APPEND text "#pragma once\n\nstruct TranslationDigest {\n    const char* language;\n    const char* sha256;\n};\n\n")
string(APPEND text "inline constexpr TranslationDigest kTranslationDigests[] = {\n")
foreach(language IN LISTS LANGUAGES)
  file(SHA256 ${FOLDER}/${language}.lproj/doodlewise.qm digest)
  string(APPEND text "    {\"${language}\", \"${digest}\"},\n")
endforeach()
string(APPEND text "    {nullptr, nullptr},\n};\n")
set(old "")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
