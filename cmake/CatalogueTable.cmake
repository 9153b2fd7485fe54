# Turns the translation catalogues (Qt .ts files, one per language, named orvel_<language>.ts)
# into the C++ table that both windows build in, so that a translation is written once and the
# Windows program stays one file.
#   cmake -DOUTPUT=<table.cpp> -DCATALOGUES=<first.ts;second.ts> [-DLEFT_OUT="<context> ..."]
#         [-DFUNCTION=<name>] -P CatalogueTable.cmake
# A message without a finished translation is left out: the window shows its English text. So
# are the contexts in LEFT_OUT, whose texts serve other files than the window. The table is
# answered by the function Catalogues(), or the one FUNCTION names.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CatalogueReading.cmake)
separate_arguments(LEFT_OUT)
if(NOT FUNCTION)
    set(FUNCTION Catalogues)
endif()

# A catalogue's text as the body of a C++ string literal.
function(literal_of text out)
    plain_of("${text}" text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(tables "")
set(index "")
foreach(catalogue IN LISTS CATALOGUES)
    catalogue_language("${catalogue}" language)
    string(MAKE_C_IDENTIFIER "k_${language}" array)
    catalogue_messages("${catalogue}" messages)
    set(rows "")
    while(messages)
        list(POP_FRONT messages contextName source translation)
        if(contextName IN_LIST LEFT_OUT)
            continue()
        endif()
        literal_of("${source}" source)
        literal_of("${translation}" translation)
        string(APPEND rows "    {\"${contextName}\", \"${source}\", \"${translation}\"},\n")
    endwhile()
    string(APPEND tables "constexpr CatalogueText ${array}[] = {\n${rows}};\n\n")
    string(APPEND index "    {\"${language}\", ${array}},\n")
endforeach()

file(WRITE "${OUTPUT}.new"
"// Generated from the catalogues in res/translations; edit those, not this.
#include \"dialog/translation.h\"

namespace orvel {

namespace {

${tables}constexpr Catalogue kCatalogues[] = {
${index}};

}  // namespace

std::span<const Catalogue> ${FUNCTION}() { return kCatalogues; }

}  // namespace orvel
")
# Only a changed table is compiled again.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
