#!/usr/bin/env python3
"""keytrace.py PORT [KEYS]: where the time of a typed character goes in the visual editor.

Run Vellora with QTWEBENGINE_REMOTE_DEBUGGING=127.0.0.1:PORT, put the caret into the visual editor's text,
then run this: it records a DevTools trace while KEYS characters (default 10) are typed 250 ms apart with
xdotool into the focused window, and prints per key the page's own handlers (each script function the
engine called), the engine's text-input-state updates, layouts forced by scripts, and the busiest work of
each main thread. Only the standard library is used: the DevTools protocol is spoken over a small
WebSocket client of its own."""
import base64, collections, json, os, socket, struct, subprocess, sys, time, urllib.request

CATEGORIES = '*,disabled-by-default-devtools.timeline'


class DevTools:
    def __init__(self, port):
        pages = json.load(urllib.request.urlopen(f'http://127.0.0.1:{port}/json'))
        url = [page for page in pages if page.get('type') == 'page'][0]['webSocketDebuggerUrl']
        path = url.split(str(port), 1)[1]
        self.socket = socket.create_connection(('127.0.0.1', port))
        key = base64.b64encode(os.urandom(16)).decode()
        self.socket.sendall((f'GET {path} HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nUpgrade: websocket\r\n'
                             f'Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n')
                            .encode())
        received = b''
        while b'\r\n\r\n' not in received:
            received += self.socket.recv(4096)
        self.pending = received.split(b'\r\n\r\n', 1)[1]
        self.last_id = 0

    def _read(self, count):
        while len(self.pending) < count:
            data = self.socket.recv(1 << 20)
            if not data:
                raise EOFError('DevTools closed the connection')
            self.pending += data
        data, self.pending = self.pending[:count], self.pending[count:]
        return data

    def receive(self):
        message = b''
        while True:
            head = self._read(2)
            length = head[1] & 0x7f
            if length == 126:
                length = struct.unpack('>H', self._read(2))[0]
            elif length == 127:
                length = struct.unpack('>Q', self._read(8))[0]
            message += self._read(length)
            if head[0] & 0x80:
                return json.loads(message)

    def call(self, method, **params):
        self.last_id += 1
        data = json.dumps({'id': self.last_id, 'method': method, 'params': params}).encode()
        size = len(data)
        if size < 126:
            head = bytes([0x81, 0x80 | size])
        elif size < 65536:
            head = bytes([0x81, 0xFE]) + struct.pack('>H', size)
        else:
            head = bytes([0x81, 0xFF]) + struct.pack('>Q', size)
        mask = os.urandom(4)
        self.socket.sendall(head + mask + bytes(byte ^ mask[i % 4] for i, byte in enumerate(data)))


def record(port, keys):
    devtools = DevTools(port)
    devtools.call('Tracing.start', categories=CATEGORIES, transferMode='ReportEvents')
    time.sleep(0.5)
    for _ in range(keys):
        subprocess.run(['xdotool', 'type', '--delay', '0', 'x'])
        time.sleep(0.25)
    time.sleep(1.0)
    devtools.call('Tracing.end')
    events = []
    while True:
        message = devtools.receive()
        if message.get('method') == 'Tracing.dataCollected':
            events += message['params']['value']
        elif message.get('method') == 'Tracing.tracingComplete':
            return events


def data_of(event):
    return (event.get('args') or {}).get('data') or {}


def report(events, keys):
    threads = {(e['pid'], e['tid']): e['args']['name'] for e in events
               if e.get('ph') == 'M' and e.get('name') == 'thread_name'}
    spans = sorted((e for e in events if e.get('ph') == 'X' and 'dur' in e), key=lambda e: (e['ts'], -e['dur']))
    per_key = lambda microseconds: microseconds / keys / 1000

    scripts = collections.Counter()
    calls = collections.Counter()
    for e in spans:
        if e['name'] == 'FunctionCall':
            d = data_of(e)
            name = f"{d.get('functionName') or '(anonymous)'} {d.get('url', '').rsplit('/', 1)[-1]}:{d.get('lineNumber')}"
            scripts[name] += e['dur']
            calls[name] += 1
    print(f'page scripts: {per_key(sum(scripts.values())):.2f} ms/key')
    for name, total in scripts.most_common(20):
        print(f'  {per_key(total):7.3f} ms/key  {calls[name] / keys:4.1f} calls/key  {name}')

    text_input = [e['dur'] for e in spans if e['name'] == 'WidgetBase::UpdateTextInputStateInternal']
    print(f'engine text input state: {per_key(sum(text_input)):.2f} ms/key in {len(text_input) / keys:.1f} calls/key')

    for thread in ('CrRendererMain', 'CrBrowserMain'):
        stack, top_level, forced = [], 0, 0
        inclusive = collections.Counter()
        for e in (e for e in spans if threads.get((e['pid'], e['tid'])) == thread):
            while stack and stack[-1]['ts'] + stack[-1]['dur'] <= e['ts']:
                stack.pop()
            if not stack:
                top_level += e['dur']
            if e['name'] == 'Layout' and any(s['name'] == 'FunctionCall' for s in stack):
                forced += e['dur']
            label = e['name']
            if label == 'EventDispatch':
                label += ' ' + data_of(e).get('type', '?')
            if all(s.get('label') != label for s in stack):
                inclusive[label] += e['dur']
            e['label'] = label
            stack.append(e)
        print(f'{thread}: {per_key(top_level):.2f} ms/key busy, layout forced by scripts {per_key(forced):.2f} ms/key')
        for label, total in inclusive.most_common(25):
            if per_key(total) >= 0.2:
                print(f'  {per_key(total):7.2f}  {label}')


if __name__ == '__main__':
    key_count = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    report(record(int(sys.argv[1]), key_count), key_count)
