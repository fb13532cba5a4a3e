#!/usr/bin/env python3
"""A scripted stand-in for an OMT upload web service, for tests only (127.0.0.1).

Usage: omt_mock.py DIR [--cert CERT --key KEY]

Serves the service's endpoints under "/omt/": login ("/omt/<device>"), "Definitions/<id>/",
"Transaction/<id>" (GET asks for a transaction, POST registers), "Upload/<id>/<transaction>"
and "History/<id>". Answers follow DIR/script.json, read again for every request, so a test
can change it between steps. Every request is appended to DIR/requests.jsonl (method, path,
query, headers, body length, sha256; registration bodies in full). Chunks are written into
DIR/upload-<transaction>.bin at their "mbOffset". Prints "PORT <n>" once it listens.

Script keys (all optional):
  user, password        expected Basic credentials (absent: any are taken)
  loginId, validUntil    login answer
  definitions           {field: [values]}; "ReplicationTargets" may be {selector: [values]}
  transactionId         transaction answer
  history               [[title, uploadDate, status], ...]
  raw                   {step: text} answers a step with this body as it is
  fail                  {step: status}   answers a step with that HTTP status
  redirect              [step, ...]      answers a step with 302 to the same place
  drop                  [step, ...]      closes the connection without an answer
  stall                 {step: seconds}  waits before answering
  failAtOffset          n: chunks whose "mbOffset" is n or more answer 500
Steps: login, definitions, transaction, chunk, registration, history.
"""
import hashlib
import json
import os
import socket
import ssl
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from xml.sax.saxutils import escape

DIR = sys.argv[1]
LOCK = threading.Lock()


def script():
    try:
        with open(os.path.join(DIR, "script.json"), encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def log(entry):
    with LOCK, open(os.path.join(DIR, "requests.jsonl"), "a", encoding="utf-8") as f:
        f.write(json.dumps(entry) + "\n")


def strings(values):
    return "<ArrayOfstring>" + "".join("<string>%s</string>" % escape(v) for v in values) + "</ArrayOfstring>"


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def setup(self):
        super().setup()
        # Answers go out at once: with Nagle's algorithm a small answer waits for the
        # client's delayed acknowledgement, 40 ms per request.
        self.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

    def answer(self, status, body=b"", headers=None):
        self.send_response_only(status)
        for k, v in (headers or {}).items():
            self.send_header(k, v)
        self.send_header("Content-Type", "application/xml")
        self.send_header("Content-Length", str(len(body)))
        # Head and body in one write.
        self._headers_buffer.append(b"\r\n" + body)
        self.flush_headers()

    def step_of(self, parts):
        if len(parts) == 1:
            return "login"
        head = parts[0]
        if head == "Definitions":
            return "definitions"
        if head == "Transaction":
            return "registration" if self.command == "POST" else "transaction"
        if head == "Upload":
            return "chunk"
        if head == "History":
            return "history"
        return "unknown"

    def handle_any(self):
        s = script()
        url = urllib.parse.urlsplit(self.path)
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length > 0 else b""
        raw_path = url.path
        if not raw_path.startswith("/omt/"):
            return self.answer(404)
        parts = [urllib.parse.unquote(p) for p in raw_path[5:].split("/")]
        while len(parts) > 1 and parts[-1] == "":
            parts.pop()
        step = self.step_of(parts)
        entry = {"method": self.command, "path": raw_path, "query": url.query, "step": step,
                 "parts": parts, "headers": {k: v for k, v in self.headers.items()},
                 "length": len(body), "sha256": hashlib.sha256(body).hexdigest()}
        if step == "registration":
            entry["body"] = body.decode("utf-8", "replace")
        log(entry)

        if step in s.get("stall", {}):
            time.sleep(float(s["stall"][step]))
        if step in s.get("drop", []):
            self.close_connection = True
            self.connection.shutdown(socket.SHUT_RDWR)
            return
        if step in s.get("redirect", []):
            return self.answer(302, headers={"Location": self.path})
        if step in s.get("fail", {}):
            return self.answer(int(s["fail"][step]))
        if step == "chunk":
            offset = int(self.headers.get("mbOffset", "0"))
            if "failAtOffset" in s and offset >= int(s["failAtOffset"]):
                return self.answer(500)
            target = os.path.join(DIR, "upload-%s.bin" % parts[2].replace("/", "_"))
            with LOCK:
                mode = "r+b" if os.path.exists(target) else "wb"
                with open(target, mode) as f:
                    f.seek(offset)
                    f.write(body)
        if step in s.get("raw", {}):
            return self.answer(200, s["raw"][step].encode("utf-8"))
        if step == "login":
            auth = self.headers.get("Authorization", "")
            if "user" in s:
                import base64
                want = "Basic " + base64.b64encode(("%s:%s" % (s["user"], s["password"])).encode()).decode()
                if auth != want:
                    return self.answer(401)
            xml = "<Login><Id>%s</Id><ValidUntil>%s</ValidUntil></Login>" % (
                escape(s.get("loginId", "L1")), escape(s.get("validUntil", "2000-01-01T00:00:00Z")))
            return self.answer(200, xml.encode())
        if step == "definitions":
            q = urllib.parse.parse_qs(url.query, keep_blank_values=True)
            field = q.get("field", [""])[0]
            values = s.get("definitions", {}).get(field, [])
            if isinstance(values, dict):
                values = values.get(q.get("selektor", [""])[0], [])
            return self.answer(200, strings(values).encode("utf-8"))
        if step == "transaction":
            xml = "<Transaction><TransactionId>%s</TransactionId></Transaction>" % escape(
                s.get("transactionId", "T1"))
            return self.answer(200, xml.encode())
        if step == "history":
            rows = "".join("<UploadHistory><Title>%s</Title><UploadDate>%s</UploadDate><Status>%s</Status>"
                           "</UploadHistory>" % tuple(escape(x) for x in r) for r in s.get("history", []))
            return self.answer(200, ("<History>%s</History>" % rows).encode("utf-8"))
        return self.answer(200)

    do_GET = handle_any
    do_POST = handle_any


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    if "--cert" in sys.argv:
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(sys.argv[sys.argv.index("--cert") + 1], sys.argv[sys.argv.index("--key") + 1])
        server.socket = ctx.wrap_socket(server.socket, server_side=True)
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
