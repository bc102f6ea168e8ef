# The installed program finds its data in ../share/marrowfield-clash, wherever the two are put.
install(TARGETS marrowfield-clash RUNTIME DESTINATION bin)
install(DIRECTORY data/ ${GENERATED_DIR}/data/ DESTINATION share/marrowfield-clash
    PATTERN *.recipes EXCLUDE
    PATTERN music EXCLUDE)
install(FILES packaging/marrowfield-clash.desktop DESTINATION share/applications)
install(FILES packaging/marrowfield-clash.svg DESTINATION share/icons/hicolor/scalable/apps)
