#!/usr/bin/env python3
"""Image-host stand-in for the uploader tests, on 127.0.0.1 only.

Prints the port it listens on, then serves:
  POST /<answer>  records the request and replies with the named answer
  GET  /last      the record of the last POST as JSON:
                  {"path", "headers": [names in order], "parts": [...]}
"""
import json
import re
import sys
from http.server import BaseHTTPRequestHandler, HTTPServer

ANSWERS = {
    "/ok": (200, json.dumps({"data": {"public_url": "  https://img.example.com/x.png \n"}})),
    "/array": (200, json.dumps({"data": [{"url": "https://img.example.com/first.png"}, {"url": "second"}]})),
    "/number": (200, json.dumps({"data": {"public_url": 42}})),
    "/toplevel-array": (200, json.dumps([{"url": "https://img.example.com/x.png"}])),
    "/invalid": (200, "this is not json"),
    "/local-file": (200, json.dumps({"data": {"public_url": "file:///etc/hostname"}})),
    "/missing": (404, json.dumps({"data": {"public_url": "https://img.example.com/x.png"}})),
}

last = {}


def parse_multipart(content_type, body):
    match = re.search(r'boundary="?([^";]+)"?', content_type or "")
    if not match:
        return None
    boundary = b"--" + match.group(1).encode()
    parts = []
    for chunk in body.split(boundary)[1:]:
        if chunk.startswith(b"--"):
            break
        head, _, payload = chunk.strip(b"\r\n").partition(b"\r\n\r\n")
        headers = {}
        for line in head.split(b"\r\n"):
            name, _, value = line.decode("utf-8").partition(":")
            headers[name.strip().lower()] = value.strip()
        disposition = headers.get("content-disposition", "")
        name = re.search(r'\bname="([^"]*)"', disposition)
        filename = re.search(r'\bfilename="([^"]*)"', disposition)
        parts.append({
            "name": name.group(1) if name else None,
            "filename": filename.group(1) if filename else None,
            "contentType": headers.get("content-type"),
            "body": payload.decode("utf-8", "replace"),
        })
    return parts


class Handler(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def reply(self, status, text):
        data = text.encode()
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        last.clear()
        last.update({
            "path": self.path,
            "headers": list(self.headers.keys()),
            "headerValues": {k: v for k, v in self.headers.items()},
            "parts": parse_multipart(self.headers.get("Content-Type"), body),
        })
        status, text = ANSWERS.get(self.path, (500, "unknown answer"))
        self.reply(status, text)

    def do_GET(self):
        self.reply(200, json.dumps(last))


server = HTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
