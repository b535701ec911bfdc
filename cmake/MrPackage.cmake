# The Debian package, made by CPack from what cmake --install lays out (scripts/package.sh
# builds it from a Release build): mr415dk_<version>_<arch>.deb, its Depends computed from
# the shared libraries the programs link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mr415dk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "${MR_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MR_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MR_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Chinese texts for its own dialogs, and a font that has the program's Chinese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The summary is the line apt shows; the description follows it in the control file (CPack
# indents it and marks the empty line).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programming software for the MR-415DK handheld radio")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Reads the MR-415DK UHF handheld radio's configuration over a USB serial
programming cable, edits its 16 channels (frequencies, CTCSS/DCS signalling,
power, band width, scan and busy-channel lockout) and its radio-wide
settings, and writes them back, checking every write by reading the radio
again. Configurations are kept in .sin files.

The package holds the desktop program (mr415dk), a command-line tool
(mr415dk-cli) that also reads and writes several radios at once, keeps
backups and converts CHIRP CSV channel lists, and a software radio
(mr415dk-sim) for trying it all without hardware. A udev rule lets the
user at the seat open the usual programming cables without root.")
# No maintainer scripts: the desktop database, the MIME and icon caches are refreshed by the
# file triggers of the packages that own them, and udev reads a changed rule by itself.
include(CPack)
