# Writes the demo service's canned answers into one C++ source, so that the service needs no
# file beside its program:
#   cmake -DFIXTURE_DIR=<dir of *.json> -DOUTPUT=<file.cpp> -P EmbedFixtures.cmake
set(delimiter "qorsdk_demo")
file(GLOB fixtures RELATIVE ${FIXTURE_DIR} ${FIXTURE_DIR}/*.json)
list(SORT fixtures)
set(entries "")
foreach(name IN LISTS fixtures)
  file(READ ${FIXTURE_DIR}/${name} content)
  string(FIND "${content}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${name} holds the raw-string delimiter )${delimiter}\"")
  endif()
  string(APPEND entries "        {\"${name}\", R\"${delimiter}(${content})${delimiter}\"},\n")
endforeach()
file(WRITE ${OUTPUT}.tmp "// Generated from demo/fixtures by demo/EmbedFixtures.cmake; edit the fixtures instead.
#include \"DemoFixtures.h\"

namespace qorsdk::demo {

const std::map<std::string_view, std::string_view>& demoFixtures() {
    static const std::map<std::string_view, std::string_view> fixtures = {
${entries}    };
    return fixtures;
}

}  // namespace qorsdk::demo
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
