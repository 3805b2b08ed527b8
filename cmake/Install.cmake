# The game finds its assets from where its program lies, so the prefix can be anywhere.
install(TARGETS hexbrood DESTINATION bin)
install(DIRECTORY assets DESTINATION share/hexbrood)
foreach(font IN LISTS HEXBROOD_FONTS)
    file(REAL_PATH ${FONT_${font}} file)
    install(FILES ${file} DESTINATION share/hexbrood/assets/fonts RENAME ${font})
endforeach()
install(FILES cmake/hexbrood.desktop DESTINATION share/applications)
install(FILES assets/sprites/logo/window_icon.png DESTINATION share/icons/hicolor/128x128/apps RENAME hexbrood.png)
