#!/usr/bin/env python3
"""An FTP server for tests on 127.0.0.1 only, that refuses every upload after taking it.

Usage: ftp_refusing.py --reply "552 Exceeded storage allocation" [--take BYTES] [--pause S]
                       [--keep-open] [--at-stor]

Prints "PORT <n>" on the first line of stdout. Any user name and password log in. A STOR gets
"150", then the server reads the data connection until it has read BYTES (the whole file when
that is its size; default: until the client closes it), waits S seconds (default 0), resets the
data connection (SO_LINGER 0, so the client's unsent and unacknowledged bytes are dropped) and
only then answers with the reply given; with --keep-open it answers without the reset and leaves
the data connection open, unread, until the client ends the session. A small receive buffer
keeps what the server has not read on the client's side. With --at-stor the STOR itself is
refused with the reply (as a server refuses a folder the account may not write) and no data
connection is read. The reply goes out byte for byte as given (a "\n" in it starts another line
of a multi-line reply). It serves until it is killed, and ends by itself after ten minutes.
"""
import argparse
import socket
import struct
import sys
import threading
import time

RCVBUF = 16384


def reset(sock):
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    sock.close()


def take(listener, want):
    data, _ = listener.accept()
    listener.close()
    got = 0
    while want < 0 or got < want:
        chunk = data.recv(min(65536, want - got) if want >= 0 else 65536)
        if not chunk:
            break
        got += len(chunk)
    return data


def serve(control, args):
    out = control.makefile("rwb", buffering=0)

    def say(text):
        for line in text.split("\n"):
            out.write(line.encode("utf-8", "surrogateescape") + b"\r\n")

    say("220 refusing test server")
    listener = None
    held = []
    for raw in out:
        verb = raw.decode("latin-1").strip().split(" ", 1)[0].upper()
        if verb == "USER":
            say("331 password please")
        elif verb == "PASS":
            say("230 logged in")
        elif verb == "PWD":
            say('257 "/" is the folder')
        elif verb in ("EPSV", "PASV"):
            listener = socket.socket()
            listener.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, RCVBUF)
            listener.bind(("127.0.0.1", 0))
            listener.listen(1)
            port = listener.getsockname()[1]
            if verb == "EPSV":
                say("229 Entering Extended Passive Mode (|||%d|)" % port)
            else:
                say("227 Entering Passive Mode (127,0,0,1,%d,%d)" % (port // 256, port % 256))
        elif verb == "STOR" and args.at_stor:
            if listener is not None:
                listener.close()
                listener = None
            say(args.reply)
        elif verb == "STOR" and listener is not None:
            say("150 send it")
            data = take(listener, args.take)
            listener = None
            time.sleep(args.pause)
            if args.keep_open:
                held.append(data)
            else:
                reset(data)
            say(args.reply)
        elif verb == "QUIT":
            say("221 bye")
            break
        elif verb == "SIZE":
            say("550 no such file")
        else:
            say("200 ok")
    control.close()
    for data in held:
        data.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--reply", required=True)
    parser.add_argument("--take", type=int, default=-1)
    parser.add_argument("--pause", type=float, default=0.0)
    parser.add_argument("--keep-open", action="store_true")
    parser.add_argument("--at-stor", action="store_true")
    args = parser.parse_args()
    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(8)
    server.settimeout(1.0)
    print("PORT %d" % server.getsockname()[1], flush=True)
    end = time.monotonic() + 600
    while time.monotonic() < end:
        try:
            control, _ = server.accept()
        except socket.timeout:
            continue
        threading.Thread(target=serve, args=(control, args), daemon=True).start()
    return 0


if __name__ == "__main__":
    sys.exit(main())
