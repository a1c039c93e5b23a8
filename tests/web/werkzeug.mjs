// Shared by the browser test and the speed measurement: a static server for
// the page's folder, headless Chromium, the user's actions on the page, the
// picture's fingerprint and the desktop's reference run.
import { execFile } from 'node:child_process';
import fs from 'node:fs/promises';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const ausfuehrenAsync = promisify(execFile);

export const BREITE = 1024;
export const HOEHE = 740;
// The strip above the form (the core's leistenhoehe) at a pixel ratio where
// it is a whole number of device pixels; the form gets the space below it,
// so a viewport of BREITE x (HOEHE + LEISTE) shows the form at scale 1.
export const LEISTE = 30;

export function pflichtUmgebung(name) {
  const wert = process.env[name];
  if (!wert) throw new Error(`Umgebungsvariable ${name} fehlt`);
  return wert;
}

// --- the static server --------------------------------------------------------

const ARTEN = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

// Serves the folder on 127.0.0.1 at a free port, as any static server would.
export async function serverStarten(ordner) {
  const server = http.createServer(async (anfrage, antwort) => {
    const pfad = decodeURIComponent(new URL(anfrage.url, 'http://x').pathname);
    const datei = path.join(ordner, pfad === '/' ? 'index.html' : path.normalize(pfad));
    try {
      if (!datei.startsWith(ordner)) throw new Error('außerhalb');
      const inhalt = await fs.readFile(datei);
      antwort.writeHead(200, { 'Content-Type': ARTEN[path.extname(datei)] || 'application/octet-stream' });
      antwort.end(inhalt);
    } catch {
      antwort.writeHead(404);
      antwort.end();
    }
  });
  await new Promise((fertig) => server.listen(0, '127.0.0.1', fertig));
  return { server, adresse: `http://127.0.0.1:${server.address().port}/` };
}

// --- the browser ----------------------------------------------------------------

// `zusatz`: further command-line arguments, e.g. a host name mapped to the
// local server, under which the page is no secure context.
export async function browserStarten(zusatz = []) {
  const datenordner = await fs.mkdtemp(path.join(os.tmpdir(), 'oberwelle-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: false,
    args: [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      `--user-data-dir=${datenordner}`,
      ...zusatz,
    ],
    defaultViewport: null,
  });
  const schliessen = async () => {
    await browser.close();
    await fs.rm(datenordner, { recursive: true, force: true });
  };
  return { browser, schliessen };
}

// A page at the given viewport that collects page errors and console errors.
export async function seiteOeffnen(browser, adresse, { breite = BREITE, hoehe = HOEHE + LEISTE, pixelverhaeltnis = 1 } = {}) {
  const seite = await browser.newPage();
  const fehler = [];
  seite.on('pageerror', (f) => fehler.push(`Seitenfehler: ${f.message}`));
  seite.on('console', (m) => {
    if (m.type() === 'error') fehler.push(`Konsolenfehler: ${m.text()}`);
  });
  await seite.setViewport({ width: breite, height: hoehe, deviceScaleFactor: pixelverhaeltnis });
  await seite.goto(adresse, { waitUntil: 'load' });
  await seite.evaluate(() => window.oberwelle.bereit);
  return { seite, fehler };
}

// The canvas's bytes, RGBA, at its own resolution.
export async function leinwandLesen(seite) {
  const text = await seite.evaluate(() => {
    const { leinwand } = window.oberwelle;
    const d = leinwand.getContext('2d').getImageData(0, 0, leinwand.width, leinwand.height).data;
    let t = '';
    for (let i = 0; i < d.length; i += 8192) t += String.fromCharCode(...d.subarray(i, i + 8192));
    return btoa(t);
  });
  return Buffer.from(text, 'base64');
}

// --- the picture's fingerprint (the same as tests/web/seitenhash.h) --------------

export function hashInDerSeite() {
  const { leinwand } = window.oberwelle;
  const daten = leinwand.getContext('2d').getImageData(0, 0, leinwand.width, leinwand.height).data;
  const woerter = new Uint32Array(daten.buffer, daten.byteOffset, daten.length / 4);
  let fnv = 2166136261;
  let mix = 0x9747b28c;
  for (let i = 0; i < woerter.length; i++) {
    fnv = Math.imul(fnv ^ woerter[i], 16777619) >>> 0;
    mix = Math.imul(mix ^ woerter[i], 0x5bd1e995) >>> 0;
    mix = (mix ^ (mix >>> 15)) >>> 0;
  }
  const hex = (z) => z.toString(16).padStart(8, '0');
  return hex(fnv) + hex(mix);
}

// What the controls show, in the shape of a line of the reference program.
export function zustandInDerSeite() {
  const text = (id) => document.getElementById(id).textContent;
  const felder = ['EA0', 'EA1', 'EP1', 'EA2', 'EP2', 'EA3', 'EP3', 'EA4', 'EP4', 'E_f1', 'E_w1',
    'E_r1', 'E_r2', 'E_r3', 'E_l', 'E_c'];
  const items = [...document.querySelectorAll('input[type=radio]')];
  const fokus = document.activeElement;
  return {
    felder: felder.map((id) => document.getElementById(id).value),
    werte: ['LU0eff', 'LU1eff', 'LU2eff', 'LU3eff', 'Lu4eff'].map(text),
    knopf: text('B_ua'),
    item: items.findIndex((i) => i.checked),
    fokus: fokus && fokus.dataset.nummer !== undefined ? fokus.id : '',
    titel: document.querySelector('title').textContent,
    geschlossen: !document.getElementById('ende').hidden,
    // What the region for screen readers holds of the picture's texts.
    bildtext: document.getElementById('bildtext')?.textContent ?? '',
    verweis: location.hash,
  };
}

// --- the user's actions ------------------------------------------------------------

const TASTEN = {
  Tab: ['Tab'],
  ShiftTab: ['Shift', 'Tab'],
  Enter: ['Enter'],
  Leer: ['Space'],
  Escape: ['Escape'],
  Hoch: ['ArrowUp'],
  Runter: ['ArrowDown'],
  Links: ['ArrowLeft'],
  Rechts: ['ArrowRight'],
  ShiftHoch: ['Shift', 'ArrowUp'],
  ShiftRunter: ['Shift', 'ArrowDown'],
  BildHoch: ['PageUp'],
  BildRunter: ['PageDown'],
};

export async function tastenDruecken(seite, name) {
  const tasten = TASTEN[name];
  if (!tasten) throw new Error(`unbekannte Taste ${name}`);
  for (const t of tasten.slice(0, -1)) await seite.keyboard.down(t);
  await seite.keyboard.press(tasten.at(-1));
  for (const t of tasten.slice(0, -1).reverse()) await seite.keyboard.up(t);
}

// The centre of a control on the page; an item is pressed on its caption.
export async function mitte(seite, name) {
  return seite.$eval(`#${name}`, (element) => {
    const ziel = element.closest('.item') ? element.parentElement.querySelector('span') : element;
    const r = ziel.getBoundingClientRect();
    return [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)];
  });
}

export async function boxLesen(seite) {
  return seite.evaluate(() => {
    const box = document.getElementById('box');
    if (!box.open) return null;
    return {
      titel: document.getElementById('box-titel').textContent,
      text: document.getElementById('box-text').textContent,
      okHatFokus: document.activeElement === document.getElementById('box-ok'),
      symbol: document.getElementById('box-symbol') !== null,
    };
  });
}

// The page writes its address a turn of the event loop after a change; a
// timer queued now runs after that one, so the address is then current.
export async function adresseAbwarten(seite) {
  await seite.evaluate(() => new Promise((weiter) => setTimeout(weiter, 0)));
}

// The screen pixels that differ from the canvas's (`bildbreite` pixels wide)
// within a rectangle of form pixels [links, oben, rechts, unten], the canvas
// drawn at `skala` and shown from device pixel `versatz` of the screenshot.
export function abweichendeBildschirmpixel(bild, bildbreite, foto, [links, oben, rechts, unten], skala, [x0, y0] = [0, 0]) {
  let anders = 0;
  for (let y = Math.ceil(oben * skala); y < Math.floor(unten * skala); y++)
    for (let x = Math.ceil(links * skala); x < Math.floor(rechts * skala); x++) {
      const q = (y * bildbreite + x) * 4;
      const p = ((y0 + y) * foto.breite + x0 + x) * 4;
      if (foto.pixel.readUIntBE(p, 3) !== bild.readUIntBE(q, 3)) anders++;
    }
  return anders;
}

// The ways a box is answered, taken in turn.
const ANTWORTEN = ['Enter', 'Space', 'Escape', 'OK'];
let antworten = 0;

// Runs one line of a script (see seitenreferenz.cpp) on the page. A picture
// line gives the page's state and hash; with `boxenBeantworten` a box that
// an action opened is read and answered (Enter, Space, Escape and the "OK"
// button in turn), as the reference answers it at once.
export async function zeileAusfuehren(seite, zeile, { boxenBeantworten = false, boxen = [] } = {}) {
  const blank = zeile.indexOf(' ');
  const befehl = blank < 0 ? zeile : zeile.slice(0, blank);
  const rest = blank < 0 ? '' : zeile.slice(blank + 1);
  if (befehl === 'bild') {
    await adresseAbwarten(seite);
    const zustand = await seite.evaluate(zustandInDerSeite);
    const hash = await seite.evaluate(hashInDerSeite);
    const ergebnis = { name: rest, hash, ...zustand, boxen: boxen.splice(0) };
    return ergebnis;
  }
  if (befehl === 'klick') {
    const [x, y] = await mitte(seite, rest);
    await seite.mouse.click(x, y);
  } else if (befehl === 'tippe') {
    await seite.keyboard.type(rest);
  } else if (befehl === 'einfuegen') {
    // A paste of so many zeros into the focused control, as the clipboard
    // would bring it; a paste the page lets through is typed in.
    await seite.evaluate((anzahl) => {
      const daten = new DataTransfer();
      daten.setData('text/plain', '0'.repeat(anzahl));
      const einfuegen = new ClipboardEvent('paste', { clipboardData: daten, bubbles: true, cancelable: true });
      if (document.activeElement.dispatchEvent(einfuegen))
        document.execCommand('insertText', false, daten.getData('text/plain'));
    }, Number(rest));
  } else if (befehl === 'taste') {
    await tastenDruecken(seite, rest);
  } else if (befehl === 'rad') {
    // The wheel over the control, a notch being 100 pixels, away from the
    // user for a positive number.
    const [name, kerben] = rest.split(' ');
    const [x, y] = await mitte(seite, name);
    await seite.mouse.move(x, y);
    await seite.mouse.wheel({ deltaY: -100 * Number(kerben) });
  } else if (zeile !== '') {
    throw new Error(`unverständliche Zeile: ${zeile}`);
  }
  if (boxenBeantworten) {
    for (let box = await boxLesen(seite); box !== null; box = await boxLesen(seite)) {
      boxen.push(`${box.titel}: ${box.text}`);
      const antwort = ANTWORTEN[antworten++ % ANTWORTEN.length];
      if (antwort === 'OK') await seite.click('#box-ok');
      else await seite.keyboard.press(antwort);
    }
  }
  return null;
}

// --- the desktop's reference -----------------------------------------------------

// Runs the script with the native program; gives one line per picture, the
// carriage returns of the boxes as the page shows them, as line breaks.
export async function referenzLaufen(skript, rohordner) {
  const programm = pflichtUmgebung('OBERWELLE_REFERENZ');
  const ordner = await fs.mkdtemp(path.join(os.tmpdir(), 'oberwelle-skript-'));
  const datei = path.join(ordner, 'skript.txt');
  await fs.writeFile(datei, skript.join('\n') + '\n');
  const argumente = rohordner ? [datei, rohordner] : [datei];
  const { stdout } = await ausfuehrenAsync(programm, argumente, { maxBuffer: 64 * 1024 * 1024 });
  await fs.rm(ordner, { recursive: true, force: true });
  return stdout
    .trim()
    .split('\n')
    .map((zeile) => JSON.parse(zeile))
    .map((b) => ({ ...b, boxen: b.boxen.map((t) => t.replace(/\r/g, '\n')) }));
}

// The name and description that a screen reader announces for each control
// on the desktop, one object per control: { element, name, beschreibung }.
export async function zugangstexteDesDesktops() {
  const programm = pflichtUmgebung('OBERWELLE_REFERENZ');
  const { stdout } = await ausfuehrenAsync(programm, ['--zugang']);
  return stdout.trim().split('\n').map((zeile) => JSON.parse(zeile));
}

// --- a minimal PNG reader for screenshots (8-bit RGB or RGBA, not interlaced) ---

export function pngLesen(puffer) {
  let stelle = 8;
  let breite = 0;
  let hoehe = 0;
  let kanaele = 0;
  const daten = [];
  while (stelle < puffer.length) {
    const laenge = puffer.readUInt32BE(stelle);
    const art = puffer.toString('latin1', stelle + 4, stelle + 8);
    const inhalt = puffer.subarray(stelle + 8, stelle + 8 + laenge);
    if (art === 'IHDR') {
      breite = inhalt.readUInt32BE(0);
      hoehe = inhalt.readUInt32BE(4);
      if (inhalt[8] !== 8 || inhalt[12] !== 0) throw new Error('PNG-Format nicht unterstützt');
      kanaele = { 2: 3, 6: 4 }[inhalt[9]];
      if (!kanaele) throw new Error('PNG-Farbtyp nicht unterstützt');
    } else if (art === 'IDAT') {
      daten.push(inhalt);
    }
    stelle += 12 + laenge;
  }
  const roh = zlib.inflateSync(Buffer.concat(daten));
  const zeile = breite * kanaele;
  const pixel = Buffer.alloc(breite * hoehe * 4);
  let vorige = Buffer.alloc(zeile);
  for (let y = 0; y < hoehe; y++) {
    const filter = roh[y * (zeile + 1)];
    const aktuell = Buffer.from(roh.subarray(y * (zeile + 1) + 1, (y + 1) * (zeile + 1)));
    for (let i = 0; i < zeile; i++) {
      const a = i >= kanaele ? aktuell[i - kanaele] : 0;
      const b = vorige[i];
      const c = i >= kanaele ? vorige[i - kanaele] : 0;
      let zusatz = 0;
      if (filter === 1) zusatz = a;
      else if (filter === 2) zusatz = b;
      else if (filter === 3) zusatz = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        zusatz = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      aktuell[i] = (aktuell[i] + zusatz) & 0xff;
    }
    for (let x = 0; x < breite; x++) {
      for (let k = 0; k < 3; k++) pixel[(y * breite + x) * 4 + k] = aktuell[x * kanaele + k];
      pixel[(y * breite + x) * 4 + 3] = 255;
    }
    vorige = aktuell;
  }
  return { breite, hoehe, pixel };
}

// The text chunks (tEXt) of a PNG by keyword.
export function pngTexte(puffer) {
  const texte = {};
  for (let stelle = 8; stelle < puffer.length;) {
    const laenge = puffer.readUInt32BE(stelle);
    if (puffer.toString('latin1', stelle + 4, stelle + 8) === 'tEXt') {
      const inhalt = puffer.subarray(stelle + 8, stelle + 8 + laenge);
      const null_ = inhalt.indexOf(0);
      texte[inhalt.toString('latin1', 0, null_)] = inhalt.toString('latin1', null_ + 1);
    }
    stelle += 12 + laenge;
  }
  return texte;
}

// For a test file: the page's folder served and Chromium started before its
// tests, both ended after them; the fields are set once `before` ran.
export function testumgebung(vorher, nachher) {
  const umgebung = { ordner: path.resolve(pflichtUmgebung('OBERWELLE_SEITE')) };
  vorher(async () => {
    Object.assign(umgebung, await serverStarten(umgebung.ordner));
    umgebung.chromium = await browserStarten();
  });
  nachher(async () => {
    await umgebung.chromium?.schliessen();
    umgebung.server?.close();
  });
  return umgebung;
}
