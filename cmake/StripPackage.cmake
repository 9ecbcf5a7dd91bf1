# Run by CPack on the staged files of a package: strips the programs as Debian's
# dh_strip does, of their debugging information, their symbol tables and the
# compiler's note in .comment, which nothing reads at run time.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
foreach(program IN LISTS programs)
    execute_process(
        COMMAND "${CPACK_VARIANTER_STRIP}" --remove-section=.comment --remove-section=.note
            "${program}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
