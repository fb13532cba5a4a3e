#!/usr/bin/env python3
"""HTTPS server for the update-check tests (standard library only, 127.0.0.1).

Serves files below a folder. Paths beginning with /slow/ answer after 1.5 s, /redirect/ and
/redirect-http/ redirect to the rest of the path over https or plain http, and /big/ answers
with 10 MB. Every request's path and User-Agent are appended to the log file.
"""
import argparse
import http.server
import os
import ssl
import time
import urllib.parse


def make_handler(root, port, log):
    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def answer(self, status, body=b"", headers=()):
            self.send_response(status)
            for name, value in headers:
                self.send_header(name, value)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def do_GET(self):
            path = urllib.parse.unquote(self.path)
            with open(log, "a", encoding="utf-8") as f:
                f.write("%s\t%s\n" % (path, self.headers.get("User-Agent", "")))
            for prefix, scheme in (("/redirect/", "https"), ("/redirect-http/", "http")):
                if path.startswith(prefix):
                    rest = self.path[len(prefix) - 1:]
                    self.answer(302, headers=[("Location", "%s://127.0.0.1:%d%s" % (scheme, port, rest))])
                    return
            if path.startswith("/big/"):
                self.answer(200, b'version="9.9.9" download="https://127.0.0.1/"' + b"x" * (10 << 20))
                return
            if path.startswith("/slow/"):
                time.sleep(1.5)
                path = path[len("/slow"):]
            file = os.path.normpath(os.path.join(root, path.lstrip("/")))
            if not file.startswith(os.path.abspath(root) + os.sep) or not os.path.isfile(file):
                self.answer(404, b"not found")
                return
            with open(file, "rb") as f:
                self.answer(200, f.read(), [("Content-Type", "text/plain")])

    return Handler


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--cert", required=True)
    p.add_argument("--key", required=True)
    p.add_argument("--root", required=True)
    p.add_argument("--log", required=True)
    a = p.parse_args()
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", a.port), make_handler(os.path.abspath(a.root), a.port, a.log))
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(a.cert, a.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
