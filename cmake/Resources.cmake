# Packs scenes/, assets/ and the fonts into one file that is built into the programs. Everything
# in scenes/ forms the QML module `Vellocarta`, in which a file's name is the name of its type.

set(QML_IMPORT_ROOT ${PROJECT_BINARY_DIR}/qml)
set(RESOURCE_PACK ${PROJECT_BINARY_DIR}/resources.rcc)
set(FONT_FOLDER /usr/share/fonts CACHE PATH "Where the fonts of packages.txt are installed")

file(GLOB_RECURSE scenes CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/scenes scenes/*)
file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)

set(entries)
set(packed_files)
macro(pack alias file)
    string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
    list(APPEND packed_files ${file})
endmacro()

set(types)
set(type_names)
set(qml_files)
foreach(file IN LISTS scenes)
    pack(Vellocarta/${file} ${PROJECT_SOURCE_DIR}/scenes/${file})
    if(NOT file MATCHES "\\.qml$")
        continue()
    endif()
    list(APPEND qml_files ${PROJECT_SOURCE_DIR}/scenes/${file})
    # Templates are loaded by path, so their names need not be unique.
    if(NOT file MATCHES "^templates/")
        cmake_path(GET file STEM type)
        # The game registers the module rather than have Qt search its qmldir for names given twice.
        if(type IN_LIST type_names)
            message(FATAL_ERROR "scenes/${file}: another scene already gives the type ${type}")
        endif()
        list(APPEND type_names ${type})
        file(STRINGS ${PROJECT_SOURCE_DIR}/scenes/${file} singleton REGEX "^pragma Singleton" LIMIT_COUNT 1)
        if(singleton)
            string(APPEND types "singleton ")
        endif()
        string(APPEND types "${type} 1.0 @folder@${file}\n")
    endif()
endforeach()

function(write_qmldir path folder)
    file(CONFIGURE OUTPUT ${path} CONTENT "module Vellocarta\nimport Vellocarta.Engine\n${types}" @ONLY)
endfunction()
write_qmldir(${PROJECT_BINARY_DIR}/packed-qmldir "")
pack(Vellocarta/qmldir ${PROJECT_BINARY_DIR}/packed-qmldir)
# qmllint and editors read the same module from the source tree.
file(RELATIVE_PATH scenes_from_module ${QML_IMPORT_ROOT}/Vellocarta ${PROJECT_SOURCE_DIR}/scenes)
write_qmldir(${QML_IMPORT_ROOT}/Vellocarta/qmldir ${scenes_from_module}/)

foreach(file IN LISTS assets)
    pack(assets/${file} ${PROJECT_SOURCE_DIR}/assets/${file})
endforeach()

foreach(font Comfortaa-Bold OpenSans-Semibold OpenSans-Bold MaterialIcons-Regular)
    file(GLOB_RECURSE found ${FONT_FOLDER}/${font}.ttf)
    if(NOT found)
        message(FATAL_ERROR "${font}.ttf is not below ${FONT_FOLDER}: install the fonts of packages.txt")
    endif()
    list(GET found 0 found)
    pack(assets/Fonts/${font}.ttf ${found})
endforeach()

file(CONFIGURE OUTPUT resources.qrc CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n" @ONLY)
add_custom_command(OUTPUT ${RESOURCE_PACK}
    COMMAND Qt6::rcc --binary --no-compress resources.qrc -o ${RESOURCE_PACK}
    DEPENDS ${PROJECT_BINARY_DIR}/resources.qrc ${packed_files}
    COMMENT "Packing scenes and assets")
add_custom_target(resource-pack DEPENDS ${RESOURCE_PACK})

add_custom_target(lint-qml
    COMMAND Qt6::qmllint -I ${QML_IMPORT_ROOT} ${qml_files}
    DEPENDS vellocarta_engine
    COMMENT "Checking QML")
