#!/usr/bin/env python3
"""Loopback HTTPS (and plain HTTP) server for the update tests.

Usage: tlsserver.py CERT KEY ROOT
Serves the files of ROOT on 127.0.0.1 and prints "PORTS <https> <http>" once
listening. Paths:
  /files/NAME                 the file, with Content-Length
  /nosize/NAME                the file without Content-Length (ends by closing)
  /disposition/NAME?as=X      the file with "Content-Disposition: attachment; filename=X"
  /redirect/SCHEME/NAME       302 to SCHEME://127.0.0.1:<port>/files/NAME
  /auth/NAME                  the file behind Basic authentication renlift:s3cret
  /interrupt/NAME             announces the whole size, sends half, then closes
  /slow/NAME                  the file in 20 pieces, 0.1 s apart
  /stall/NAME                 the headers of the file, then nothing until the client leaves
Stops by itself after ten minutes, or when its standard input closes.
"""
import base64
import http.server
import os
import ssl
import sys
import threading
import time
import urllib.parse

CERT, KEY, ROOT = sys.argv[1:4]
ports = {}


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def read_file(self, name):
        path = os.path.join(ROOT, os.path.basename(name))
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        with open(path, "rb") as f:
            return f.read()

    def send_body(self, data, length=True, headers=()):
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if length:
            self.send_header("Content-Length", str(len(data)))
        for key, value in headers:
            self.send_header(key, value)
        self.end_headers()

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        parts = url.path.strip("/").split("/")
        kind, name = parts[0], parts[-1]
        if kind == "redirect":
            scheme = parts[1]
            self.send_response(302)
            self.send_header("Location", "%s://127.0.0.1:%d/files/%s" % (scheme, ports[scheme], name))
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if kind == "auth":
            expected = "Basic " + base64.b64encode(b"renlift:s3cret").decode()
            if self.headers.get("Authorization") != expected:
                self.send_response(401)
                self.send_header("WWW-Authenticate", 'Basic realm="updates"')
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
        data = self.read_file(name)
        if data is None:
            return
        if kind == "nosize":
            self.send_body(data, length=False)
            self.wfile.write(data)
        elif kind == "disposition":
            target = urllib.parse.parse_qs(url.query).get("as", [""])[0]
            self.send_body(data, headers=[("Content-Disposition", "attachment; filename=" + target)])
            self.wfile.write(data)
        elif kind == "interrupt":
            self.send_body(data)
            self.wfile.write(data[: len(data) // 2])
            self.wfile.flush()
            self.connection.shutdown(2)
        elif kind == "stall":
            self.send_body(data)
            self.wfile.flush()
            try:
                self.connection.recv(1)
            except OSError:
                pass
        elif kind == "slow":
            self.send_body(data)
            step = max(1, len(data) // 20)
            for offset in range(0, len(data), step):
                self.wfile.write(data[offset : offset + step])
                self.wfile.flush()
                time.sleep(0.1)
        else:
            self.send_body(data)
            self.wfile.write(data)


def serve(server):
    server.serve_forever()


https = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(CERT, KEY)
https.socket = context.wrap_socket(https.socket, server_side=True)
plain = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
ports["https"] = https.server_address[1]
ports["http"] = plain.server_address[1]
for server in (https, plain):
    threading.Thread(target=serve, args=(server,), daemon=True).start()
print("PORTS %d %d" % (ports["https"], ports["http"]), flush=True)

# Ends with the test process (its pipe closes) or after a bounded time.
watcher = threading.Thread(target=sys.stdin.read, daemon=True)
watcher.start()
watcher.join(600)
