# The browser platform plugin embeds three fonts (DejaVu Sans, DejaVu Sans
# Mono, Bitstream Vera, about 1.1 MB) as fallbacks. The program brings its
# own Liberation Sans and sets it as the application font, so they are left
# out; the plugin skips fonts it cannot find.
# Run by scripts/web.sh in the qtbase source folder.
set -euo pipefail
python3 - src/plugins/platforms/wasm/CMakeLists.txt <<'PY'
import re, sys
path = sys.argv[1]
text = open(path).read()
block = re.compile(r'set\(wasmfonts_resource_files.*?\n\)\n\s*qt_internal_add_resource\(QWasmIntegrationPlugin "wasmfonts".*?\n\)\n', re.S)
text, n = block.subn('', text)
if n != 1:
    sys.exit("the fonts' resource block was not found")
open(path, 'w').write(text)
PY
