#!/usr/bin/python3
"""Serves the browser build as a web server should: the right types for wasm and the manifest,
the precompressed copies (NAME.br, NAME.gz) by the request's Accept-Encoding, the page and the
worker always asked for again, and the versioned downloads (NAME?v=VERSION) kept for good.

    serve.py [DIR] [--port N] [--host ADDR]   # DIR: build/web; N: a free port; ADDR: 127.0.0.1

Prints the page's address on the first line, then serves until stopped. By default only this
machine can open it, on 127.0.0.1, which browsers treat as secure, so the service worker runs.
With --host 0.0.0.0 (or one of the machine's addresses) the other devices of the network can
open it too, at the address printed on the second line; over plain http at a network address
browsers run no service worker, so there the page plays but neither installs nor starts
offline.
"""

import argparse
import email.utils
import errno
import functools
import ipaddress
import socket
import sys
from http import HTTPStatus
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path
from urllib.parse import parse_qs, urlsplit

REPO = Path(__file__).resolve().parents[2]
TYPES = {
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
    ".ttf": "font/ttf",
    ".ogg": "audio/ogg",
}
# Accept-Encoding's names and the copies beside a file, best first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
FOREVER = "public, max-age=31536000, immutable"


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


def accepted(header):
    """The encodings an Accept-Encoding header takes (q=0 refuses one)."""
    taken = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        if params.strip().replace(" ", "") in ("q=0", "q=0.0", "q=0.00", "q=0.000"):
            continue
        taken.add(name.strip().lower())
    return taken


class Handler(SimpleHTTPRequestHandler):
    extensions_map = {**SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def send_head(self):
        path = Path(self.translate_path(self.path))
        if path.is_dir():
            if not self.path.split("?")[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's address
            path = path / "index.html"
        if not path.is_file():
            self.send_error(HTTPStatus.NOT_FOUND, "File not found")
            return None
        sent, encoding = path, None
        taken = accepted(self.headers.get("Accept-Encoding"))
        for name, suffix in ENCODINGS:
            copy = path.with_name(path.name + suffix)
            # A copy older than its file (the file rewritten since) is not that file.
            if name in taken and copy.is_file() and copy.stat().st_mtime >= path.stat().st_mtime:
                sent, encoding = copy, name
                break
        stat = sent.stat()
        since = self.headers.get("If-Modified-Since")
        if since and "If-None-Match" not in self.headers:
            try:
                unchanged = email.utils.parsedate_to_datetime(since).timestamp() >= int(stat.st_mtime)
            except (TypeError, ValueError):
                unchanged = False
            if unchanged:
                self.send_response(HTTPStatus.NOT_MODIFIED)
                self.send_cache_headers()
                self.end_headers()
                return None
        f = open(sent, "rb")
        self.send_response(HTTPStatus.OK)
        self.send_header("Content-Type", self.guess_type(str(path)))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", self.date_time_string(int(stat.st_mtime)))
        self.send_cache_headers()
        self.end_headers()
        return f

    def send_cache_headers(self):
        # A download named by its build's version never changes; everything else (the page,
        # the worker, the manifest) is asked for again on each load (answered 304 when
        # unchanged), so a new build is seen at once and the worker's update check never reads
        # a stale sw.js.
        versioned = "v" in parse_qs(urlsplit(self.path).query)
        self.send_header("Cache-Control", FOREVER if versioned else "no-cache")
        self.send_header("Vary", "Accept-Encoding")

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


class Server(ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that leaves mid-file (a reload, a closed tab) is no error of the server's.
        if isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            return
        super().handle_error(request, client_address)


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
    try:
        server = Server((args.host, args.port), handler)
    except OSError as e:
        if e.errno != errno.EADDRINUSE:
            raise
        sys.exit(f"port {args.port} on {args.host} is busy (another server, or an earlier "
                 f"make serve-web?): stop that one, or pick another port: make serve-web "
                 f"PORT={args.port + 1}")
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
