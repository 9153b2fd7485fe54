# Writes the desktop entry and the AppStream metadata in every language of the catalogues: each
# English text of the templates that the catalogues' "Desktop" context translates is followed by
# its translations, so that a translation is written once.
#   cmake -DCATALOGUES=<first.ts;second.ts> -DVERSION=<version>
#         -DDESKTOP_IN=<orvel.desktop.in> -DDESKTOP=<orvel.desktop>
#         -DMETAINFO_IN=<orvel.metainfo.xml.in> -DMETAINFO=<id.metainfo.xml> -P DesktopTexts.cmake
# The templates mark what is translated:
#   desktop entry   GenericName=, Comment= and Keywords= lines get their Key[language]= lines;
#   AppStream       a one-line <summary> or <p> gets its xml:lang siblings; a <keyword> line holds
#                   the English keyword list (a;b;c;) and becomes one <keyword> per word and
#                   language; <lang>@LANGUAGE@</lang> becomes one <lang> per language.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CatalogueReading.cmake)

# Each language's Desktop texts, found by the English text: translation_<language>_<hash>.
set(languages "")
foreach(catalogue IN LISTS CATALOGUES)
    catalogue_language("${catalogue}" language)
    list(APPEND languages ${language})
    catalogue_messages("${catalogue}" messages)
    while(messages)
        list(POP_FRONT messages contextName source translation)
        if(contextName STREQUAL "Desktop")
            plain_of("${source}" source)
            string(MD5 key "${source}")
            set(translation_${language}_${key} "${translation}")
        endif()
    endwhile()
endforeach()

# The translation of the English text as the catalogue writes it, "" when it has none.
function(translation_of language english out)
    string(MD5 key "${english}")
    set(${out} "${translation_${language}_${key}}" PARENT_SCOPE)
endfunction()

# One line per language whose catalogue translates english: pattern with @LANGUAGE@ and @TEXT@
# filled in, the text as the user reads it (form "plain") or as XML (form "xml").
function(translated_lines english form pattern out)
    list_safe("${pattern}" pattern)
    set(lines "")
    foreach(language IN LISTS languages)
        translation_of(${language} "${english}" translation)
        if(NOT translation STREQUAL "")
            cmake_language(CALL ${form}_of "${translation}" translation)
            list_safe("${translation}" translation)
            string(REPLACE "@LANGUAGE@" "${language}" line "${pattern}")
            string(REPLACE "@TEXT@" "${translation}" line "${line}")
            list(APPEND lines "${line}")
        endif()
    endforeach()
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The lines of a template, with ';', '[' and ']' out of the way.
function(template_lines template out)
    file(READ "${template}" text)
    string(REPLACE "@PROJECT_VERSION@" "${VERSION}" text "${text}")
    list_safe("${text}" text)
    string(REGEX REPLACE "\n$" "" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(write_lines lines file)
    list(JOIN lines "\n" text)
    list_unsafe("${text}" text)
    file(WRITE "${file}.new" "${text}\n")
    file(COPY_FILE "${file}.new" "${file}" ONLY_IF_DIFFERENT)
    file(REMOVE "${file}.new")
endfunction()

# <keyword> lines of a list of words (a;b;c;), in the language given as an xml:lang attribute.
function(keyword_lines indent words attribute out)
    set(lines "")
    list_unsafe("${words}" words)
    foreach(word IN LISTS words)
        if(NOT word STREQUAL "")
            list_safe("${word}" word)
            list(APPEND lines "${indent}<keyword${attribute}>${word}</keyword>")
        endif()
    endforeach()
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

template_lines("${DESKTOP_IN}" template)
set(lines "")
foreach(line IN LISTS template)
    list(APPEND lines "${line}")
    if(line MATCHES "^(GenericName|Comment|Keywords)=(.+)$")
        list_unsafe("${CMAKE_MATCH_2}" english)
        translated_lines("${english}" plain "${CMAKE_MATCH_1}[@LANGUAGE@]=@TEXT@" translations)
        list(APPEND lines ${translations})
    endif()
endforeach()
write_lines("${lines}" "${DESKTOP}")

template_lines("${METAINFO_IN}" template)
set(lines "")
foreach(line IN LISTS template)
    if(line MATCHES "^( *)<lang>@LANGUAGE@</lang>$")
        foreach(language IN LISTS languages)
            list(APPEND lines "${CMAKE_MATCH_1}<lang>${language}</lang>")
        endforeach()
    elseif(line MATCHES "^( *)<keyword>(.+)</keyword>$")
        set(indent "${CMAKE_MATCH_1}")
        set(words "${CMAKE_MATCH_2}")
        keyword_lines("${indent}" "${words}" "" keywords)
        list(APPEND lines ${keywords})
        plain_of("${words}" english)
        foreach(language IN LISTS languages)
            translation_of(${language} "${english}" translation)
            keyword_lines("${indent}" "${translation}" " xml:lang=\"${language}\"" keywords)
            list(APPEND lines ${keywords})
        endforeach()
    elseif(line MATCHES "^( *)<(summary|p)>(.+)</(summary|p)>$")
        list(APPEND lines "${line}")
        set(pattern "${CMAKE_MATCH_1}<${CMAKE_MATCH_2} xml:lang=\"@LANGUAGE@\">@TEXT@</${CMAKE_MATCH_2}>")
        plain_of("${CMAKE_MATCH_3}" english)
        translated_lines("${english}" xml "${pattern}" translations)
        list(APPEND lines ${translations})
    else()
        list(APPEND lines "${line}")
    endif()
endforeach()
write_lines("${lines}" "${METAINFO}")
