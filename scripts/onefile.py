#!/usr/bin/env python3
"""The whole program as one HTML file, made from the built site.

Reads the site's index.html and puts into it what it asks a server for: its
scripts and Qt's loader as inline scripts, its icon as a data: address, and
the files named on the command line (the program's .js and .wasm, the
languages' files) gzip-compressed and base64-encoded, each in a
<script type="application/octet-stream" data-file="NAME">, with
web/onefile/files.js, which hands them to the page as responses. The file's
own text without those files goes in last, as the file
onefile-template.html, its data-at the place where they stood: so the page
can write itself out again with a lesson inside (web/page/lesson.js). The
site's manifest and home-screen icon are left out: a file opened from a
disk asks for nothing beside itself. Stops with a message when the file is larger
than the limit.

Usage: onefile.py --site DIR --out FILE --files-script JS --limit BYTES FILE...
"""
import argparse
import base64
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor


def compressed(path):
    """gzip bytes: zopfli's (about 4 % smaller than gzip -9) when it is there."""
    if shutil.which('zopfli'):
        return subprocess.run(['zopfli', '--i5', '-c', path], check=True, stdout=subprocess.PIPE).stdout
    with open(path, 'rb') as f:
        return gzip.compress(f.read(), compresslevel=9, mtime=0)


def compressed_text(text):
    with tempfile.NamedTemporaryFile(suffix='.html') as f:
        f.write(text.encode('utf-8'))
        f.flush()
        return compressed(f.name)


def file_script(name, data, attributes=''):
    # The page writes these back as the DOM serializes them (files.js): keep
    # the attributes in this order, in double quotes.
    return (f'<script type="application/octet-stream" data-file="{name}"{attributes}>'
            f'{base64.b64encode(data).decode()}</script>\n')


def inline_script(text, name):
    if re.search(r'</script', text, re.I):
        sys.exit(f'onefile.py: {name} holds "</script", which would end its inline script')
    return f'<script>\n{text}\n</script>'


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', required=True)
    parser.add_argument('--out', required=True)
    parser.add_argument('--files-script', required=True)
    parser.add_argument('--limit', type=int, required=True)
    parser.add_argument('files', nargs='+')
    a = parser.parse_args()

    with open(os.path.join(a.site, 'index.html'), encoding='utf-8') as f:
        html = f.read()

    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        packed = list(pool.map(lambda name: compressed(os.path.join(a.site, name)), a.files))
    embedded = ''.join(file_script(name, data) for name, data in zip(a.files, packed))
    # Where the files go: a mark that no text of the page can hold.
    place = '\0files\0'
    with open(a.files_script, encoding='utf-8') as f:
        files_script = place + inline_script(f.read(), a.files_script) + '\n  '

    def script_file(match):
        name = match.group(1)
        with open(os.path.join(a.site, name), encoding='utf-8') as f:
            script = inline_script(f.read(), name)
        # The files go before the script that starts the program, which asks for them.
        return files_script + script if name == 'page/loading.js' else script
    html, scripts = re.subn(r'<script src="([^"?]+)(?:\?[^"]*)?"></script>', script_file, html)
    if place not in html:
        sys.exit('onefile.py: index.html has no script page/loading.js to put the files before')

    with open(os.path.join(a.site, 'favicon.svg'), 'rb') as f:
        icon = 'data:image/svg+xml;base64,' + base64.b64encode(f.read()).decode()
    html = html.replace('"favicon.svg"', f'"{icon}"')
    html, dropped = re.subn(r'[ \t]*<link rel="(?:manifest|apple-touch-icon)"[^>]*>\n', '', html)
    if dropped != 2 or 'favicon.svg' in html:
        sys.exit('onefile.py: index.html no longer links its icon, manifest and home-screen icon as expected')

    if 'name="betaspektrometer-lesson"' not in html:
        sys.exit('onefile.py: index.html has no meta betaspektrometer-lesson for a lesson inside the file')

    before, after = html.split(place)
    template = before + after
    at = len(before.encode('utf-16-le')) // 2  # in the page's characters (UTF-16 code units)
    embedded += file_script('onefile-template.html', compressed_text(template), f' data-at="{at}"')
    html = before + embedded + after
    data = html.encode('utf-8')
    os.makedirs(os.path.dirname(os.path.abspath(a.out)), exist_ok=True)
    if len(data) > a.limit:
        if os.path.exists(a.out):
            os.remove(a.out)
        sys.exit(f'{a.out}: {len(data):,} bytes, more than the {a.limit:,} allowed '
                 '(the program must shrink, or fewer languages travel in the file)')
    print(f'{a.out}: {len(data):,} bytes ({len(data) / 1e6:.2f} MB; at most {a.limit / 1e6:.2f} MB), '
          f'{scripts} scripts and {len(a.files)} files inside, its template {len(template):,} characters')
    with open(a.out, 'wb') as f:
        f.write(data)


if __name__ == '__main__':
    main()
