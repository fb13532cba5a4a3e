#!/usr/bin/env python3
"""Web server for the phonebook download tests: plain HTTP and HTTPS on 127.0.0.1.

Usage: phonebook_server.py DOCROOT STATEFILE CERT KEY USER PASSWORD
Writes "http_port https_port" to STATEFILE once both listen; appends one JSON line per request
(method, path, headers, tls) to STATEFILE.log.

Paths:
  /files/NAME            the file DOCROOT/NAME
  /auth/NAME             the same, only with Basic USER:PASSWORD (else 401)
  /redirect/N?to=URL     N more hops to itself, then a 302 to URL
  /cd/ANY?file=NAME&cd=VALUE   DOCROOT/NAME with "Content-Disposition: VALUE"
  /silent                accepts and never answers
  /slowicons/NAME        DOCROOT/NAME, but an icon archive ("-icons.zip") is never answered
  /big/N                 N bytes of phonebook-looking text
  POST .../filters       the filter list DOCROOT/filters.xml
  POST .../useragents    a server list with one station named after the posted filter value
POST bodies are recorded as "body".
"""
import base64
import json
import os
import ssl
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

docroot, statefile, cert, key, user, password = sys.argv[1:7]
lock = threading.Lock()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def record(self, body=None):
        entry = {"method": self.command, "path": self.path, "tls": self.server.tls,
                 "headers": {k: v for k, v in self.headers.items()}}
        if body is not None:
            entry["body"] = body.decode("latin-1")
        with lock, open(statefile + ".log", "a") as f:
            f.write(json.dumps(entry) + "\n")

    def send(self, status, body=b"", headers=()):
        self.send_response(status)
        for k, v in headers:
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def file(self, name, headers=()):
        path = os.path.join(docroot, os.path.basename(name))
        if not os.path.isfile(path):
            return self.send(404, b"not found")
        with open(path, "rb") as f:
            self.send(200, f.read(), headers)

    def do_GET(self):
        self.record()
        url = urllib.parse.urlsplit(self.path)
        query = dict(urllib.parse.parse_qsl(url.query))
        parts = url.path.split("/")
        if url.path.startswith("/files/"):
            return self.file(parts[2])
        if url.path.startswith("/auth/"):
            expected = "Basic " + base64.b64encode(f"{user}:{password}".encode()).decode()
            if self.headers.get("Authorization") != expected:
                return self.send(401, b"no", [("WWW-Authenticate", 'Basic realm="pb"')])
            return self.file(parts[2])
        if url.path.startswith("/redirect/"):
            n = int(parts[2])
            if n > 0:
                target = f"/redirect/{n - 1}?" + urllib.parse.urlencode(query)
            else:
                target = query["to"]
            return self.send(302, b"", [("Location", target)])
        if url.path.startswith("/cd/"):
            return self.file(query["file"], [("Content-Disposition", query["cd"])])
        if url.path == "/silent" or (url.path.startswith("/slowicons/") and url.path.endswith("-icons.zip")):
            time.sleep(120)
            return
        if url.path.startswith("/slowicons/"):
            return self.file(parts[2])
        if url.path.startswith("/big/"):
            n = int(parts[2].split(".")[0])
            line = b"profile,Server,Protocol\r\n"
            body = line + b"x" * (n - len(line))
            return self.send(200, body)
        self.send(404, b"not found")


SERVER_LIST = """<?xml version="1.0"?>
<server-list>
<profiles>
<profile name="g722">
<sdp>v=0
o=- 0 0 IN IP4 127.0.0.1
s=x
c=IN IP4 127.0.0.1
t=0 0
m=audio 5004 RTP/AVP 9
a=rtpmap:9 G722/8000
</sdp>
</profile>
</profiles>
<user-agents>
<user-agent sip-id="{name}&lt;sip:{user}@127.0.0.1&gt;">
<profile-rec>
<profile-ref name="g722"/>
</profile-rec>
</user-agent>
</user-agents>
</server-list>
"""


def do_POST(self):
    length = int(self.headers.get("Content-Length", "0"))
    body = self.rfile.read(length)
    self.record(body)
    fields = urllib.parse.parse_qsl(body.decode("latin-1"), keep_blank_values=True)
    if self.path.endswith("/filters"):
        return self.file("filters.xml")
    if self.path.endswith("/useragents"):
        value = fields[-1][1] if len(fields) > 2 else "all"
        text = SERVER_LIST.format(name="Agent " + value.replace("&", "").replace("<", ""), user=len(value))
        return self.send(200, text.encode())
    self.send(404, b"not found")


Handler.do_POST = do_POST


def serve(tls):
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.tls = tls
    if tls:
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(cert, key)
        server.socket = ctx.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


ports = (serve(False), serve(True))
with open(statefile + ".tmp", "w") as f:
    f.write(f"{ports[0]} {ports[1]}\n")
os.rename(statefile + ".tmp", statefile)
# Ends when the test closes our standard input.
sys.stdin.read()
