#!/usr/bin/python3
"""Serves the browser build as a web server would: the right types for wasm and the manifest,
and no caching by the browser (the service worker caches).

    serve.py [DIR] [--port N] [--host ADDR]   # DIR: build/web; N: a free port; ADDR: 127.0.0.1

Prints the page's address on the first line, then serves until stopped. By default only this
machine can open it, on 127.0.0.1, which browsers treat as secure, so the service worker runs.
With --host 0.0.0.0 (or one of the machine's addresses) the other devices of the network can
open it too, at the address printed on the second line; over plain http at a network address
browsers run no service worker, so there the page plays but neither installs nor starts
offline.
"""

import argparse
import functools
import ipaddress
import socket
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


def network_address(host):
    """The address other devices of the network reach this server at."""
    if not ipaddress.ip_address(host).is_unspecified:
        return host
    # A datagram socket's connect sends nothing; it only picks the outgoing interface.
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        try:
            probe.connect(("192.0.2.1", 9))
            return probe.getsockname()[0]
        except OSError:
            return socket.gethostbyname(socket.gethostname())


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
    parser.add_argument("--host", default="127.0.0.1",
                        help="the address to listen on; 0.0.0.0: every one of this machine's")
    parser.add_argument("--verbose", action="store_true", help="log each request")
    args = parser.parse_args()
    if not (args.dir / "index.html").is_file():
        sys.exit(f"{args.dir} holds no page (index.html); build it first")
    handler = functools.partial(Handler, directory=str(args.dir.resolve()))
    try:
        local = ipaddress.ip_address(args.host).is_loopback
    except ValueError:
        sys.exit(f"--host must be an IPv4 address, not {args.host!r}")
    server = ThreadingHTTPServer((args.host, args.port), handler)
    server.verbose = args.verbose
    port = server.server_address[1]
    if local:
        print(f"http://{args.host}:{port}/", flush=True)
    else:
        print(f"http://127.0.0.1:{port}/", flush=True)
        print(f"on the network: http://{network_address(args.host)}:{port}/ (plays, but over "
              "plain http neither installs nor starts offline)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
