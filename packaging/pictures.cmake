# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The PBM drawings in resources/ stay the one source of the pictures: Debian's
# ImageMagick and icoutils turn them into the BMP, PNG and ICO files the
# Windows resources and the desktop's icon theme take.

# Debian's own name first: `convert` may be some other program's wrapper.
find_program(KVORNEL_CONVERT NAMES convert-im6.q16 convert)
if(NOT KVORNEL_CONVERT)
    message(FATAL_ERROR "ImageMagick's convert is missing; install Debian's imagemagick package")
endif()

set(KVORNEL_PICTURES_DIR ${PROJECT_SOURCE_DIR}/resources)

# A two-colour BMP of a drawing, one bit a pixel.
# Each rule makes its output's folder first: a fresh build has none yet.
function(kvornel_bmp pbm bmp)
    get_filename_component(folder ${bmp} DIRECTORY)
    add_custom_command(OUTPUT ${bmp}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${KVORNEL_CONVERT} ${pbm} -type bilevel BMP3:${bmp}
        DEPENDS ${pbm}
        COMMENT "Writing ${bmp}"
        VERBATIM)
endfunction()

# A drawing as an icon, square, in 8-bit RGBA. The white joined sideways to
# the border (flooded from a white frame added around it, then cut off again)
# becomes transparent black, so that the icon shows its outline on any panel
# and a 1-bit copy of it leaves the screen as it is; the white the outline
# closes in stays white. At another size, `how` is -sample (every pixel taken
# whole from the drawing, for Windows' own bitmaps) or -scale (the drawing's
# area under each pixel averaged, for the desktop's PNG icons).
function(kvornel_icon_png pbm size how png)
    get_filename_component(folder ${png} DIRECTORY)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${KVORNEL_CONVERT} ${pbm} -alpha set
            -bordercolor white -border 1 -fill none -draw "color 0,0 floodfill" -shave 1x1
            -background black -alpha background ${how} ${size}x${size} PNG32:${png}
        DEPENDS ${pbm}
        COMMENT "Writing the ${size}x${size} icon ${png}"
        VERBATIM)
endfunction()
