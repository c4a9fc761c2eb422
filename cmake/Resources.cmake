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

# Qt compiles a scene to byte code when it first loads it and keeps the result in the user's cache
# folder, so a first start spent about a third of a second more than later ones on the way to the
# menu, and as much again on the way to the board. The byte code is made here instead and built
# into the programs, where Qt finds it by the scene's path in the pack. The sources stay packed, for
# a Qt whose byte code differs from this one's.
set(scene_code_folder ${PROJECT_BINARY_DIR}/scene-code)
set(scene_code)
set(scene_code_paths)
foreach(file IN LISTS scenes)
    if(NOT file MATCHES "\\.(qml|js)$")
        continue()
    endif()
    string(REGEX REPLACE "[/.]" "_" unit ${file})
    set(unit ${scene_code_folder}/${unit}.cpp)
    add_custom_command(OUTPUT ${unit}
        COMMAND Qt6::qmlcachegen --bare --only-bytecode --resource-path /Vellocarta/${file}
                -o ${unit} ${PROJECT_SOURCE_DIR}/scenes/${file}
        DEPENDS ${PROJECT_SOURCE_DIR}/scenes/${file} Qt6::qmlcachegen
        COMMENT "Compiling scenes/${file}"
        VERBATIM)
    list(APPEND scene_code ${unit})
    string(APPEND scene_code_paths "/Vellocarta/${file}\n")
endforeach()
# qmlcachegen writes the index of the compiled scenes when the output's name ends so.
set(scene_code_index ${scene_code_folder}/vellocarta_qmlcache_loader.cpp)
file(CONFIGURE OUTPUT ${scene_code_folder}/scenes.txt CONTENT "${scene_code_paths}" @ONLY)
add_custom_command(OUTPUT ${scene_code_index}
    COMMAND Qt6::qmlcachegen --resource-name qmlcache_vellocarta -o ${scene_code_index} @${scene_code_folder}/scenes.txt
    DEPENDS ${scene_code_folder}/scenes.txt Qt6::qmlcachegen
    COMMENT "Indexing the compiled scenes"
    VERBATIM)
add_library(vellocarta_scene_code STATIC ${scene_code_index} ${scene_code})
target_link_libraries(vellocarta_scene_code PRIVATE Qt6::Qml)
# Each unit is a table behind the same heavy Qt header, which takes most of the time of compiling one.
set_target_properties(vellocarta_scene_code PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 40)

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
