# Turns the translation catalogues (Qt .ts files, one per language, named orvel_<language>.ts)
# into the C++ table that both windows build in, so that a translation is written once and the
# Windows program stays one file.
#   cmake -DOUTPUT=<table.cpp> -DCATALOGUES=<first.ts;second.ts> -P CatalogueTable.cmake
# A message without a finished translation is left out: the window shows its English text.
cmake_minimum_required(VERSION 3.25)

# XML text as the body of a C++ string literal. Its ';' already stand as "\\073", the entities' too.
function(literal_of xml out)
    string(REPLACE "&lt\\073" "<" xml "${xml}")
    string(REPLACE "&gt\\073" ">" xml "${xml}")
    string(REPLACE "&apos\\073" "'" xml "${xml}")
    string(REPLACE "&quot\\073" "\\\"" xml "${xml}")
    string(REPLACE "&#10\\073" "\\n" xml "${xml}")
    string(REPLACE "&#xa\\073" "\\n" xml "${xml}")
    string(REPLACE "&amp\\073" "&" xml "${xml}")
    string(REPLACE "\r" "" xml "${xml}")
    string(REPLACE "\n" "\\n" xml "${xml}")
    set(${out} "${xml}" PARENT_SCOPE)
endfunction()

# Cuts the first <tag ...>...</tag> element off text: its whole text in element, "" when none.
function(take_element tag text element rest)
    string(FIND "${text}" "<${tag}" start)
    string(FIND "${text}" "</${tag}>" end)
    if(start EQUAL -1 OR end EQUAL -1)
        set(${element} "" PARENT_SCOPE)
        set(${rest} "" PARENT_SCOPE)
        return()
    endif()
    string(LENGTH "</${tag}>" closing)
    math(EXPR length "${end} + ${closing} - ${start}")
    math(EXPR after "${end} + ${closing}")
    string(SUBSTRING "${text}" ${start} ${length} found)
    string(SUBSTRING "${text}" ${after} -1 remaining)
    set(${element} "${found}" PARENT_SCOPE)
    set(${rest} "${remaining}" PARENT_SCOPE)
endfunction()

set(tables "")
set(index "")
foreach(catalogue IN LISTS CATALOGUES)
    get_filename_component(name "${catalogue}" NAME_WE)
    string(REGEX REPLACE "^orvel_" "" language "${name}")
    string(MAKE_C_IDENTIFIER "k_${language}" array)
    file(READ "${catalogue}" xml)
    # Before any list handling: C++ escapes, and ';' out of CMake's way.
    string(REPLACE "\\" "\\\\" xml "${xml}")
    string(REPLACE "\"" "\\\"" xml "${xml}")
    string(REPLACE ";" "\\073" xml "${xml}")
    set(rows "")
    while(TRUE)
        take_element(context "${xml}" context xml)
        if(context STREQUAL "")
            break()
        endif()
        string(REGEX MATCH "<name>([^<]*)</name>" ignored "${context}")
        set(contextName "${CMAKE_MATCH_1}")
        while(TRUE)
            take_element(message "${context}" message context)
            if(message STREQUAL "")
                break()
            endif()
            if(NOT message MATCHES "<source>([^<]*)</source>")
                continue()
            endif()
            set(source "${CMAKE_MATCH_1}")
            # Unfinished, vanished and obsolete messages carry a type; plural forms are not used.
            if(NOT message MATCHES "<translation>([^<]+)</translation>")
                continue()
            endif()
            set(translation "${CMAKE_MATCH_1}")
            literal_of("${source}" source)
            literal_of("${translation}" translation)
            string(APPEND rows "    {\"${contextName}\", \"${source}\", \"${translation}\"},\n")
        endwhile()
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

std::span<const Catalogue> Catalogues() { return kCatalogues; }

}  // namespace orvel
")
# Only a changed table is compiled again.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
