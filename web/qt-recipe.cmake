# How Qt for the browser is built: Debian 12's qtbase 6.4.2 sources, Debian's
# emscripten. scripts/web.sh hashes this file (and the version line) to key
# the cache of the built Qt; change anything here and Qt is built again.
# qtbase source version: 6.4.2+dfsg-10
# Lines below are passed to qtbase's cmake as they are.
-GNinja
-DCMAKE_BUILD_TYPE=Release
-DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
-DBUILD_SHARED_LIBS=OFF
-DQT_BUILD_EXAMPLES=OFF
-DQT_BUILD_TESTS=OFF
-DINPUT_sql=no
-DINPUT_network=no
-DINPUT_dbus=no
-DINPUT_printsupport=no
