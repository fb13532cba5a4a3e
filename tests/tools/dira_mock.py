#!/usr/bin/env python3
"""A scripted stand-in for the box service's REST interface, for tests on 127.0.0.1 only.

Usage: dira_mock.py FOLDER. Reads FOLDER/script.json (re-read at every request), prints the
port on the first line of stdout, records every request as one JSON line in
FOLDER/requests.jsonl and stores each chunk body as FOLDER/chunk-<index>.bin.

Script members (all optional):
  prefix        path prefix of the service ("/api")
  destinations  raw body of the destinations reply (text)
  history       raw body of the history reply (text)
  boxReply, fileReply, chunkReply, finishReply   raw body of that step's reply
  discard       true: chunk bodies are only hashed, not stored (long uploads)
  fail          {"step": box|file|chunk|finish|destinations|history,
                 "at": chunk index (chunk step only, default 0),
                 "kind": status|stall|drop|redirect, "status": code}
"""
import hashlib
import json
import os
import socket
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

FOLDER = sys.argv[1]
LOCK = threading.Lock()
STOP = threading.Event()


def script():
    try:
        with open(os.path.join(FOLDER, "script.json"), encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def canonical(body):
    """True when the body is what a compact, key-ordered JSON writer makes of its own value."""
    try:
        value = json.loads(body.decode("utf-8"))
    except (UnicodeDecodeError, ValueError):
        return False
    again = json.dumps(value, separators=(",", ":"), ensure_ascii=False, sort_keys=True)
    return again.encode("utf-8") == body and list(value) == sorted(value) if isinstance(value, dict) else False


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def step(self, path):
        if self.command == "GET" and path == "configuration/destinations":
            return "destinations"
        if self.command == "GET" and path == "boxes/":
            return "history"
        parts = path.split("/")
        if self.command == "POST" and path == "boxes":
            return "box"
        if self.command == "POST" and len(parts) == 3 and parts[0] == "boxes" and parts[2] == "files":
            return "file"
        if self.command == "POST" and len(parts) == 4 and parts[0] == "boxes" and parts[2] == "files":
            return "chunk"
        if self.command == "PUT" and len(parts) == 2 and parts[0] == "boxes":
            return "finish"
        return None

    def record(self, step, body, chunk_index):
        entry = {
            "step": step,
            "method": self.command,
            "path": self.path,
            "headers": {k: v for k, v in self.headers.items()},
            "length": len(body),
            "sha256": hashlib.sha256(body).hexdigest(),
            "time": time.monotonic(),
        }
        if step == "chunk" and not script().get("discard", False):
            with open(os.path.join(FOLDER, "chunk-%d.bin" % chunk_index), "wb") as f:
                f.write(body)
        elif body:
            entry["body"] = body.decode("utf-8", "replace")
            entry["canonical"] = canonical(body)
        with LOCK:
            with open(os.path.join(FOLDER, "requests.jsonl"), "a", encoding="utf-8") as f:
                f.write(json.dumps(entry) + "\n")

    def answer(self, status, body, extra=None):
        data = body.encode("utf-8") if isinstance(body, str) else body
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(data)))
        for k, v in (extra or {}).items():
            self.send_header(k, v)
        self.end_headers()
        self.wfile.write(data)

    def handle_any(self):
        s = script()
        prefix = s.get("prefix", "")
        raw = self.path
        length = int(self.headers.get("Content-Length", "0") or 0)
        body = self.rfile.read(length) if length > 0 else b""
        if not raw.startswith(prefix + "/"):
            self.answer(404, "{}")
            return
        step = self.step(raw[len(prefix) + 1:])
        chunk_index = 0
        if step == "chunk" and "/" in self.headers.get("Content-Range", ""):
            chunk_index = int(self.headers["Content-Range"].split("/")[0])
        self.record(step, body, chunk_index)
        fail = s.get("fail", {})
        if fail.get("step") == step and (step != "chunk" or fail.get("at", 0) == chunk_index):
            kind = fail.get("kind", "status")
            if kind == "stall":
                STOP.wait(300)
                self.close_connection = True
                return
            if kind == "drop":
                self.connection.shutdown(socket.SHUT_RDWR)
                self.close_connection = True
                return
            if kind == "redirect":
                self.answer(302, "{}", {"Location": "http://127.0.0.1:9/elsewhere"})
                return
            self.answer(fail.get("status", 500), fail.get("body", "{}"))
            return
        delay = s.get("delay", {}).get(step or "", 0)
        if delay:
            STOP.wait(delay)
        defaults = {
            "destinations": "[]",
            "history": '{"boxes":[]}',
            "box": '{"id":"box-1"}',
            "file": '{"id":"file-1"}',
            "chunk": '{"result":true}',
            "finish": '{"result":true}',
        }
        if step is None:
            self.answer(404, "{}")
            return
        reply = s.get(step + "Reply", s.get(step, defaults[step]))
        if isinstance(reply, dict) and "repeat" in reply:  # a large body made here
            reply = reply["repeat"] * reply.get("times", 1)
        self.answer(200, reply)

    do_GET = handle_any
    do_POST = handle_any
    do_PUT = handle_any


def watch_parent():
    """The test holds our stdin open; when it ends, however it ends, so does the mock."""
    sys.stdin.buffer.read()
    os._exit(0)


def main():
    threading.Thread(target=watch_parent, daemon=True).start()
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    finally:
        STOP.set()


if __name__ == "__main__":
    main()
