// The page against the software radio: mr415dk-sim on a pseudo-terminal, and a loopback
// WebSocket that relays the bytes between the pseudo-terminal and a navigator.serial the test
// gives the page, so the page's bytes go through the real software radio.
import { spawn } from 'node:child_process';
import { openSync, closeSync, writeSync, constants } from 'node:fs';
import { once } from 'node:events';
import tty from 'node:tty';
import { WebSocketServer } from 'ws';

// Starts mr415dk-sim with args; resolves with { device, stop() } once it named its device.
export async function startSim(binDir, args = []) {
  const proc = spawn(`${binDir}/mr415dk-sim`, args, { stdio: ['ignore', 'pipe', 'pipe'] });
  let errors = '';
  proc.stderr.on('data', (chunk) => { errors += chunk; });
  let out = '';
  const device = await new Promise((resolve, reject) => {
    proc.stdout.on('data', (chunk) => {
      out += chunk;
      const line = out.split('\n');
      if (line.length > 1) resolve(line[0].trim());
    });
    proc.on('exit', (code) => reject(new Error(`mr415dk-sim ended (${code}) before naming its device: ${errors}`)));
  });
  return {
    device,
    errors: () => errors,
    // Stops the radio; with --save it writes its memory back first.
    async stop() {
      if (proc.exitCode !== null) return proc.exitCode;
      proc.kill('SIGTERM');
      const [code] = await once(proc, 'exit');
      return code;
    },
  };
}

// Relays between device and whoever connects to the returned url (one at a time).
export async function startBridge(device) {
  const fd = openSync(device, constants.O_RDWR | constants.O_NOCTTY);
  const input = new tty.ReadStream(fd);
  input.setRawMode(true);
  let client = null;
  input.on('data', (chunk) => {
    if (client && client.readyState === 1) client.send(chunk);
  });
  const server = new WebSocketServer({ host: '127.0.0.1', port: 0 });
  server.on('connection', (socket) => {
    client = socket;
    socket.on('message', (data) => writeSync(fd, Buffer.from(data)));
    socket.on('close', () => { if (client === socket) client = null; });
  });
  await once(server, 'listening');
  return {
    url: `ws://127.0.0.1:${server.address().port}/`,
    // Ends the page's line as a pulled cable does.
    dropClient() { if (client) client.terminate(); },
    async close() {
      for (const socket of server.clients) socket.terminate();
      await new Promise((resolve) => server.close(resolve));
      input.destroy();
      try { closeSync(fd); } catch (error) { /* closed with the stream */ }
    },
  };
}

// Installed into the page before its scripts run: a navigator.serial whose one port is the
// bridge at url. A closed socket is a lost device, as a pulled cable is to Web Serial.
export function bridgeSerial(url) {
  class BridgePort {
    getInfo() { return { usbVendorId: 0x1a86, usbProductId: 0x7523 }; }
    async open() {
      if (this.socket) throw new DOMException('The port is already open.', 'InvalidStateError');
      const socket = new WebSocket(url);
      socket.binaryType = 'arraybuffer';
      await new Promise((resolve, reject) => {
        socket.onopen = resolve;
        socket.onerror = () => reject(new DOMException('Failed to open serial port.', 'NetworkError'));
      });
      this.socket = socket;
      this.readable = new ReadableStream({
        start(controller) {
          socket.onmessage = (event) => controller.enqueue(new Uint8Array(event.data));
          socket.onclose = () => {
            try { controller.error(new DOMException('The device has been lost.', 'NetworkError')); } catch (e) { /* closed */ }
          };
        },
      });
      this.writable = new WritableStream({ write(chunk) { socket.send(chunk); } });
    }
    async close() {
      if (!this.socket) return;
      const socket = this.socket;
      this.socket = null;
      socket.onclose = null;
      socket.close();
    }
  }
  const port = new BridgePort();
  const serial = new EventTarget();
  serial.getPorts = async () => [];
  serial.requestPort = async () => port;
  Object.defineProperty(Navigator.prototype, 'serial', { get: () => serial, configurable: true });
}
