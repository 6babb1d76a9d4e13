# `cpack -G DEB` in the build folder packs what `cmake --install` installs into one Debian package.
# Its dependencies are found by dpkg-shlibdeps from the libraries the programs link.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${CHANNEL_EDITOR_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "V.O.R.N channel editor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "channel list editor for the V.O.R.N Z5 Duo satellite receiver")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop editor for the channel file (.vcn) of the V.O.R.N Z5 Duo DVB-S
receiver: satellites, transponders, channels and five favourite groups, each
on a page of its own. Every checksum is checked when a file is opened; the
opened file is never overwritten, and the new one is written completely
before it replaces an earlier one.

The package also holds vcntool, which checks, dumps (JSON), exports (CSV)
and re-saves channel files from scripts with the editor's own code.")
# The package installs under the prefix the build was made for (scripts/package.sh: /usr), which
# the manual pages name.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CHANNEL_EDITOR_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own words (the file dialog, the message boxes' buttons) in the window's languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# The project has no home page; the maintainer's address stays, since a Debian package must name one.

include(CPack)
