# How Qt for the browser is built: Debian 12's qtbase 6.4.2 sources, Debian's
# emscripten. scripts/web.sh hashes this file and web/qt-patches/ to key the
# cache of the built Qt; change anything here and Qt is built again.
# qtbase source version: 6.4.2+dfsg-10
# Lines below are passed to qtbase's cmake as they are.
-GNinja
-DCMAKE_BUILD_TYPE=Release
-DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
-DBUILD_SHARED_LIBS=OFF
-DQT_BUILD_EXAMPLES=OFF
-DQT_BUILD_TESTS=OFF
# Built for size (-Os). Link-time optimisation is left out: Qt's configure
# finds no support for it in Debian's emscripten 3.1.6 (its ltcg check fails).
-DFEATURE_optimize_size=ON
# Modules the program does not use.
-DINPUT_sql=no
-DINPUT_network=no
-DINPUT_dbus=no
-DINPUT_printsupport=no
-DFEATURE_concurrent=OFF
-DFEATURE_xml=OFF
-DFEATURE_testlib=OFF
# Widgets, dialogs and formats the program never shows or reads. (It keeps
# PDF for its record, the file dialog's browser functions, PNG, the table,
# spin boxes, menus and message boxes.)
-DFEATURE_calendarwidget=OFF
-DFEATURE_datetimeedit=OFF
-DFEATURE_dial=OFF
-DFEATURE_lcdnumber=OFF
-DFEATURE_mdiarea=OFF
-DFEATURE_colordialog=OFF
-DFEATURE_fontdialog=OFF
-DFEATURE_wizard=OFF
-DFEATURE_undoview=OFF
-DFEATURE_undogroup=OFF
-DFEATURE_undostack=OFF
-DFEATURE_undocommand=OFF
-DFEATURE_systemtrayicon=OFF
-DFEATURE_splashscreen=OFF
-DFEATURE_keysequenceedit=OFF
-DFEATURE_fontcombobox=OFF
-DFEATURE_graphicsview=OFF
-DFEATURE_columnview=OFF
-DFEATURE_textodfwriter=OFF
-DFEATURE_textmarkdownreader=OFF
-DFEATURE_textmarkdownwriter=OFF
-DFEATURE_movie=OFF
-DFEATURE_gif=OFF
-DFEATURE_jpeg=OFF
-DFEATURE_ico=OFF
-DFEATURE_vulkan=OFF
