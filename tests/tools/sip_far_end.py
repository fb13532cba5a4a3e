#!/usr/bin/env python3
"""A scripted SIP far end on 127.0.0.1 (UDP, standard library only).

  sip_far_end.py answer PORT SDPFILE   waits for an INVITE on PORT, answers 200 OK with the SDP,
                                       then reports the ACK and BYE that follow (answers the BYE)
  sip_far_end.py offer PORT TARGET SDPFILE
                                       sends an INVITE with the SDP from PORT to TARGET
                                       (host:port), acknowledges the final answer and reports it

Every message received is printed as "got <first line>"; the script ends after its scene or
after 10 s of silence.
"""
import socket
import sys

TIMEOUT = 10.0


def header(msg, name):
    for line in msg.split("\r\n")[1:]:
        if not line:
            break
        key, _, value = line.partition(":")
        if key.strip().lower() == name.lower():
            return value.strip()
    return ""


def receive(sock):
    data, peer = sock.recvfrom(65535)
    msg = data.decode("utf-8", "replace")
    print("got " + msg.split("\r\n", 1)[0], flush=True)
    return msg, peer


def answer_to(msg, status, extra="", body=""):
    to = header(msg, "To")
    if ";tag=" not in to:
        to += ";tag=farend1"
    lines = ["SIP/2.0 " + status, "Via: " + header(msg, "Via"), "From: " + header(msg, "From"), "To: " + to,
             "Call-ID: " + header(msg, "Call-ID"), "CSeq: " + header(msg, "CSeq")]
    if extra:
        lines.append(extra)
    if body:
        lines.append("Content-Type: application/sdp")
    lines.append("Content-Length: %d" % len(body.encode()))
    return ("\r\n".join(lines) + "\r\n\r\n" + body).encode()


def answer(sock, port, sdp):
    seen = set()
    while not {"ACK", "BYE"} <= seen:
        msg, peer = receive(sock)
        method = msg.split(" ", 1)[0]
        seen.add(method)
        if method == "INVITE":
            contact = "Contact: <sip:far@127.0.0.1:%d>" % port
            sock.sendto(answer_to(msg, "200 OK", contact, sdp), peer)
        elif method == "BYE":
            sock.sendto(answer_to(msg, "200 OK"), peer)


def offer(sock, port, target, sdp):
    host, _, tport = target.rpartition(":")
    me = "127.0.0.1:%d" % port
    invite = ("INVITE sip:b@%s SIP/2.0\r\nVia: SIP/2.0/UDP %s;branch=z9hG4bKpyfar1\r\nMax-Forwards: 70\r\n"
              "From: <sip:far@%s>;tag=py1\r\nTo: <sip:b@%s>\r\nCall-ID: py-far-end-1\r\nCSeq: 1 INVITE\r\n"
              "Contact: <sip:far@%s>\r\nContent-Type: application/sdp\r\nContent-Length: %d\r\n\r\n%s"
              % (target, me, me, target, me, len(sdp.encode()), sdp))
    sock.sendto(invite.encode(), (host, int(tport)))
    while True:
        msg, peer = receive(sock)
        status = msg.split(" ", 2)[1] if msg.startswith("SIP/2.0 ") else ""
        if status and int(status) >= 200:
            ack = ("ACK sip:b@%s SIP/2.0\r\nVia: SIP/2.0/UDP %s;branch=z9hG4bKpyfar1\r\nMax-Forwards: 70\r\n"
                   "From: <sip:far@%s>;tag=py1\r\nTo: %s\r\nCall-ID: py-far-end-1\r\nCSeq: 1 ACK\r\n"
                   "Content-Length: 0\r\n\r\n" % (target, me, me, header(msg, "To")))
            sock.sendto(ack.encode(), peer)
            print("final " + status, flush=True)
            return


def main():
    if len(sys.argv) < 4 or sys.argv[1] not in ("answer", "offer"):
        print(__doc__, file=sys.stderr)
        return 2
    port = int(sys.argv[2])
    sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    sock.bind(("127.0.0.1", port))
    sock.settimeout(TIMEOUT)
    with open(sys.argv[-1], newline="") as f:
        sdp = f.read()
    print("ready", flush=True)
    try:
        if sys.argv[1] == "answer":
            answer(sock, port, sdp)
        else:
            offer(sock, port, sys.argv[3], sdp)
    except socket.timeout:
        print("timeout", flush=True)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
