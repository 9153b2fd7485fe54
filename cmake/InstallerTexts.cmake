# Writes the installer's languages for makensis: the Modern UI's pages in English and in every
# language of the catalogues, so that the installer and the uninstaller speak the user's
# language, and the texts of the catalogues' "Installer" context as language strings.
#   cmake -DCATALOGUES=<first.ts;second.ts> -DOUTPUT=<languages.nsh> -P InstallerTexts.cmake
# A text reads ${NAME} of its English form below, e.g. $(SHORTCUT_DESCRIPTION).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CatalogueReading.cmake)

# The English texts, by the name the installer script uses.
set(texts SHORTCUT_DESCRIPTION)
set(SHORTCUT_DESCRIPTION "Calculator for typed expressions")

# NSIS's name of each language of the catalogues.
set(nsis_de German)
set(nsis_fr French)
set(nsis_es Spanish)
set(nsis_ru Russian)
set(nsis_it Italian)
set(nsis_pt_BR PortugueseBR)
set(nsis_nl Dutch)
set(nsis_pl Polish)
set(nsis_uk Ukrainian)
set(nsis_cs Czech)
set(nsis_sv Swedish)
set(nsis_tr Turkish)
set(nsis_ja Japanese)
set(nsis_zh_CN SimpChinese)
set(nsis_zh_TW TradChinese)
set(nsis_ko Korean)
set(nsis_ar Arabic)
set(nsis_he Hebrew)

# A text inside an NSIS string in double quotes.
function(nsis_string text out)
    plain_of("${text}" text)
    string(REPLACE "$" "$$" text "${text}")
    string(REPLACE "\"" "$\\\"" text "${text}")
    string(REPLACE "\n" "$\\n" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(languages "!insertmacro MUI_LANGUAGE \"English\"\n")
set(strings "")
foreach(name IN LISTS texts)
    string(APPEND strings "LangString ${name} \${LANG_ENGLISH} \"${${name}}\"\n")
endforeach()
foreach(catalogue IN LISTS CATALOGUES)
    catalogue_language("${catalogue}" language)
    set(nsis "${nsis_${language}}")
    if(nsis STREQUAL "")
        message(FATAL_ERROR "No installer language for ${language}: name it in ${CMAKE_CURRENT_LIST_FILE}")
    endif()
    string(TOUPPER "${nsis}" constant)
    string(APPEND languages "!insertmacro MUI_LANGUAGE \"${nsis}\"\n")
    catalogue_messages("${catalogue}" messages)
    foreach(name IN LISTS texts)
        # The English text where the catalogue has none.
        set(translation "${${name}}")
        set(rest "${messages}")
        while(rest)
            list(POP_FRONT rest contextName source text)
            plain_of("${source}" source)
            if(contextName STREQUAL "Installer" AND source STREQUAL "${${name}}")
                set(translation "${text}")
            endif()
        endwhile()
        nsis_string("${translation}" translation)
        string(APPEND strings "LangString ${name} \${LANG_${constant}} \"${translation}\"\n")
    endforeach()
endforeach()

file(WRITE "${OUTPUT}.new" "; Generated from the catalogues in res/translations; edit those, not this.\n${languages}${strings}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
