# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh does it all).
install(FILES ${PROJECT_SOURCE_DIR}/packaging/org.example.orbilune.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/orbilune)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbilune)
set(CPACK_PACKAGE_VENDOR Kestrow)
set(CPACK_PACKAGE_CONTACT "Kestrow <orbilune@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "horoscopes, numerology and biorhythms from a birth date")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Orbilune turns a birth date, a first name and a surname into Russian-language readings:\n\
zodiac sign, Druid tree, Eastern year, Egyptian god, Zoroastrian totem, flower,\n\
the meaning of the name, name number, Kabbalah sum, Pythagoras square and\n\
biorhythms, with reports in HTML or text. The package holds the window program\n\
orbilune and the command-line report orbilune-report.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://orbilune.example.org)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)           # orbilune_3.0_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)            # the libraries' packages, worked out by dpkg-shlibdeps
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core")  # Qt's own words in Russian
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
