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
Korean dog breed, gastronomic and professions horoscopes, the meaning of the\n\
name, name number, Kabbalah sum, Pythagoras square and biorhythms. Any set of\n\
readings becomes a report in HTML, text or PDF, or goes to the printer. A book\n\
of people (SQLite, with CSV import and export) remembers whom you look at, and\n\
two people can be compared. The command-line report also computes the natal\n\
chart (planets, houses and aspects) for a birth time and a place from its\n\
built-in atlas, and writes any report as JSON. The package holds the window\n\
program orbilune and the command-line report orbilune-report.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://orbilune.example.org)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)           # orbilune_3.0_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)            # the libraries' packages, worked out by dpkg-shlibdeps
# Read at run time rather than linked, so dpkg-shlibdeps cannot see them: the astronomical
# library (loaded on the first chart) and the time-zone database (read for every chart).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libswe2.0, tzdata")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core")  # Qt's own words in Russian
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
