# CPack names every package alike; the installer and the portable zip differ.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "Coilmetra-${CPACK_PACKAGE_VERSION}-setup")
else()
    set(CPACK_PACKAGE_FILE_NAME "Coilmetra-${CPACK_PACKAGE_VERSION}-win64")
endif()
