"""serve.py answers as the page's hosting must: the precompressed copy the request accepts,
each file's own type, no-cache for the page and immutable for versioned downloads, and a busy
port said plainly."""

import functools
import os
import subprocess
import sys
import tempfile
import threading
import unittest
import urllib.request
from http.server import ThreadingHTTPServer
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import serve  # noqa: E402


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        root = Path(cls.dir.name)
        (root / "index.html").write_text("<!doctype html>page")
        (root / "aerolane.wasm").write_bytes(b"\0asm" + b"x" * 100)
        (root / "aerolane.wasm.br").write_bytes(b"brotli copy")
        (root / "aerolane.wasm.gz").write_bytes(b"gzip copy")
        (root / "aerolane.js").write_text("js")
        (root / "aerolane.js.gz").write_bytes(b"stale gzip copy")
        # The copy is older than its file: the file was rewritten since.
        os.utime(root / "aerolane.js.gz", (1_000_000, 1_000_000))
        handler = functools.partial(serve.Handler, directory=str(root))
        cls.server = ThreadingHTTPServer(("127.0.0.1", 0), handler)
        cls.server.verbose = False
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.base = f"http://127.0.0.1:{cls.server.server_address[1]}/"

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.dir.cleanup()

    def get(self, path, accept=None):
        request = urllib.request.Request(self.base + path)
        if accept is not None:
            request.add_header("Accept-Encoding", accept)
        with urllib.request.urlopen(request) as response:
            return response.read(), response.headers

    def test_sends_the_best_copy_the_request_accepts(self):
        cases = [
            ("aerolane.wasm", "gzip, deflate, br", b"brotli copy", "br"),
            ("aerolane.wasm", "gzip", b"gzip copy", "gzip"),
            ("aerolane.wasm", "br;q=0, gzip", b"gzip copy", "gzip"),
            ("aerolane.wasm", "", b"\0asm" + b"x" * 100, None),
            ("aerolane.js", "gzip", b"js", None),
        ]
        for path, accept, body, encoding in cases:
            with self.subTest(path=path, accept=accept):
                got, headers = self.get(path, accept)
                self.assertEqual(got, body)
                self.assertEqual(headers.get("Content-Encoding"), encoding)
                self.assertEqual(headers["Content-Length"], str(len(body)))
                self.assertEqual(headers["Vary"], "Accept-Encoding")

    def test_types_and_cache_headers(self):
        cases = [
            ("", "text/html", "no-cache"),
            ("index.html?automation=1", "text/html", "no-cache"),
            ("aerolane.wasm", "application/wasm", "no-cache"),
            ("aerolane.wasm?v=0123abcd", "application/wasm", serve.FOREVER),
            ("aerolane.js?v=0123abcd", "text/javascript", serve.FOREVER),
        ]
        for path, kind, cache in cases:
            with self.subTest(path=path):
                _, headers = self.get(path, "br")
                self.assertEqual(headers["Content-Type"].split(";")[0], kind)
                self.assertEqual(headers["Cache-Control"], cache)

    def test_a_missing_file_is_not_found(self):
        with self.assertRaises(urllib.error.HTTPError) as caught:
            self.get("nothing.js")
        self.assertEqual(caught.exception.code, 404)

    def test_a_busy_port_says_so_and_suggests_another(self):
        port = self.server.server_address[1]
        run = subprocess.run([sys.executable, serve.__file__, self.dir.name, "--port", str(port)],
                             capture_output=True, text=True, timeout=20)
        self.assertNotEqual(run.returncode, 0)
        self.assertIn(f"port {port}", run.stderr)
        self.assertIn(f"PORT={port + 1}", run.stderr)
        self.assertNotIn("Traceback", run.stderr)


if __name__ == "__main__":
    unittest.main()
