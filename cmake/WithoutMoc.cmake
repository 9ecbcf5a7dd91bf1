# varianter_without_moc(<target>...): no moc and uic step for targets with
# nothing for them. Such a step would wait until every library the target
# links is built and then hold its compiling back, for an empty file that
# still had to be compiled (docs/performance.md, "Build and test time").
#
# A class with signals and slots in such a target would then fail only when
# linking, with "undefined reference to vtable". So configuring fails at once
# instead, naming the file and the fix; every header of those targets is
# watched, so that configuring runs again when one of them changes.
function(varianter_without_moc)
    foreach(target IN LISTS ARGN)
        set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
        get_target_property(folder ${target} SOURCE_DIR)
        get_target_property(sources ${target} SOURCES)
        foreach(source IN LISTS sources)
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${folder}" NORMALIZE)
            if(NOT source MATCHES "\\.(h|cpp)$" OR NOT EXISTS "${source}")
                continue()
            endif()
            if(source MATCHES "\\.h$")
                set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
            endif()
            file(STRINGS "${source}" declared REGEX "^[ \t]*Q_(OBJECT|GADGET|NAMESPACE)[ \t]*$")
            if(declared)
                string(STRIP "${declared}" declared)
                message(FATAL_ERROR
                    "${source} declares ${declared}, but ${target} is built without moc. "
                    "Take ${target} out of the list of varianter_without_moc() in "
                    "${CMAKE_CURRENT_LIST_FILE}, so that moc runs for it.")
            endif()
        endforeach()
    endforeach()
endfunction()
