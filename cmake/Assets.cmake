# Lays out <build>/assets beside the programs: links to the project's assets, and the system's fonts.
set(HEXBROOD_ASSETS ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${HEXBROOD_ASSETS}/fonts)

foreach(folder Campaign Maps looks music sounds sprites text)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${HEXBROOD_ASSETS}/${folder} SYMBOLIC)
endforeach()

set(HEXBROOD_FONTS Play-Regular.ttf Play-Bold.ttf NotoSansCJK-Regular.ttc NotoSansCJK-Bold.ttc)
foreach(font IN LISTS HEXBROOD_FONTS)
    find_file(FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES truetype/play truetype/fonts-play opentype/noto noto-cjk TTF)
    file(CREATE_LINK ${FONT_${font}} ${HEXBROOD_ASSETS}/fonts/${font} SYMBOLIC)
endforeach()
