# The Debian package, built by scripts/package.sh (cpack -G DEB) from a
# release build installed under /usr.
set(ORVALE_MAINTAINER "The Orvale developers <developers@orvale.example.org>" CACHE STRING
    "Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME orvale)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Orvale developers")
set(CPACK_PACKAGE_CONTACT ${ORVALE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile set editor for the Zanthi and Pellary solitaire games")
set(CPACK_PACKAGE_DESCRIPTION
"Orvale draws the tiles of the tile-matching solitaire game Zanthi and its
sister game Pellary: one 40x40, 16-colour tile at a time in a magnified
canvas, with pencil, mirror modes, lines, ellipses, boxes, fills, colour
replacement, text in two pixel fonts, flips, turns, shifts and a three-step
undo, stored into tile set files of up to 42 tiles. It keeps the look of a
640x350 EGA screen and works with the mouse or from the keyboard alone.
.
The package also holds zanstats, which reports and edits the game's
statistics file, and tilset, which moves tile sets to and from PNG.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ORVALE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVALE_WEBSITE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Directories 0755 and files 0644 whatever the builder's umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
