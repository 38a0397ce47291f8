#!/usr/bin/python3
"""Serves the browser build on this machine only, as a web server would: the right types
for wasm and the manifest, and no caching by the browser (the service worker caches).

    serve.py [DIR] [--port N]     # DIR defaults to build/web, N to a free port

Prints the page's address on the first line, then serves until stopped. The address is on
127.0.0.1, which browsers treat as secure, so the service worker runs.
"""

import argparse
import functools
import sys
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
TYPES = {
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
    ".ttf": "font/ttf",
    ".ogg": "audio/ogg",
}


class Handler(SimpleHTTPRequestHandler):
    extensions_map = {**SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        # Every load asks again (answered 304 when unchanged), so a new build is seen at
        # once and the worker's update check never reads a stale sw.js.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dir", nargs="?", type=Path, default=REPO / "build" / "web")
    parser.add_argument("--port", type=int, default=0, help="0: any free port")
    parser.add_argument("--verbose", action="store_true", help="log each request")
    args = parser.parse_args()
    if not (args.dir / "index.html").is_file():
        sys.exit(f"{args.dir} holds no page (index.html); build it first")
    handler = functools.partial(Handler, directory=str(args.dir.resolve()))
    server = ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    server.verbose = args.verbose
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
