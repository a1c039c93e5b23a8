// The page in the other engines students use: Firefox (puppeteer over
// WebDriver BiDi) and WebKitGTK (its W3C WebDriver server under Xvfb). In
// each, the key steps of the desktop scenario against the reference, and the
// picture at three sizes with the same bytes as the native rasteriser (and
// so as Chromium's) at the page's scale. Needs OBERWELLE_SEITE and
// OBERWELLE_REFERENZ; MOTOREN (e.g. "firefox,webkit") chooses the engines.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import net from 'node:net';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import puppeteer from 'puppeteer-core';
import { BREITE, HOEHE, hashInDerSeite, pflichtUmgebung, referenzLaufen, serverStarten, zeileAusfuehren } from './werkzeug.mjs';

const ordner = path.resolve(pflichtUmgebung('OBERWELLE_SEITE'));
const MOTOREN = (process.env.MOTOREN || 'firefox,webkit').split(',').filter(Boolean);

// Typing in a field, the refused value, the button whose caption the core
// rewrites during the press (its first click must count), the output choice.
const SZENARIO = [
  'bild start',
  'klick E_r3',
  'tippe 4700',
  'klick B_ua',
  'bild ua',
  'klick RG_Ua_Wahl_2',
  'bild wahl',
  'klick E_l',
  'tippe x',
  'taste Tab',
  'bild abgelehnt',
];

// Viewport and device pixel ratio; WebKit's driver cannot emulate a ratio,
// there the screen's ratio (1 under Xvfb) stands for it.
const GROESSEN = [
  [1024, 740, 1],
  [1536, 730, 1.25],
  [1366, 657, 1],
];

let server;
let adresse;
before(async () => {
  ({ server, adresse } = await serverStarten(ordner));
});
after(() => server?.close());

async function pruefen(seite) {
  const referenz = await referenzLaufen(SZENARIO);
  const boxen = [];
  let i = 0;
  for (const zeile of SZENARIO) {
    const ist = await zeileAusfuehren(seite, zeile, { boxenBeantworten: true, boxen });
    if (ist === null) continue;
    const soll = referenz[i++];
    assert.equal(ist.hash, soll.hash, `Bild "${soll.name}" weicht ab`);
    assert.equal(ist.knopf, soll.knopf, `Bild "${soll.name}": Aufschrift des Knopfes`);
    assert.deepEqual(ist.felder, soll.felder, `Bild "${soll.name}": Felder`);
    assert.deepEqual(ist.werte, soll.werte, `Bild "${soll.name}": Werte`);
    assert.equal(ist.item, soll.item);
    assert.equal(ist.bildtext, soll.bildtext, `Bild "${soll.name}": Text für Bildschirmleser`);
    assert.deepEqual(ist.boxen, soll.boxen, `Bild "${soll.name}": Meldungen`);
  }
  assert.equal(i, referenz.length);
}

// The form's place and the canvas against the reference at the page's scale.
async function groessePruefen(seite, breite, hoehe) {
  const lage = await seite.evaluate(() => {
    const r = document.getElementById('fenster').getBoundingClientRect();
    const raum = document.documentElement;
    return { skala: window.oberwelle.skala, r: [r.x, r.y, r.width, r.height], raum: [raum.clientWidth, raum.clientHeight] };
  });
  const f = Math.min(breite / BREITE, hoehe / HOEHE);
  const [x, y, w, h] = lage.r;
  assert.ok(Math.abs(w - BREITE * f) <= 1 && Math.abs(h - HOEHE * f) <= 1, `Größe ${w} x ${h} bei ${breite} x ${hoehe}`);
  assert.ok(Math.abs(x - (lage.raum[0] - w) / 2) <= 1 && Math.abs(y - (lage.raum[1] - h) / 2) <= 1,
    `Lage ${x}, ${y} in ${lage.raum}`);
  const referenz = await referenzLaufen([`skala ${lage.skala}`, 'bild start']);
  assert.equal(await seite.evaluate(hashInDerSeite), referenz[0].hash, `Bild bei ${breite} x ${hoehe}, Skala ${lage.skala}`);
}

// --- Firefox -------------------------------------------------------------------

async function firefoxStarten() {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
  });
  return {
    async oeffnen(breite, hoehe, verhaeltnis) {
      const seite = await browser.newPage();
      await seite.setViewport({ width: breite, height: hoehe, deviceScaleFactor: verhaeltnis });
      await seite.goto(adresse, { waitUntil: 'load' });
      await seite.evaluate(() => window.oberwelle.bereit);
      return seite;
    },
    schliessen: () => browser.close(),
  };
}

// --- WebKitGTK over W3C WebDriver ---------------------------------------------------

async function freierPort() {
  const s = net.createServer();
  await new Promise((fertig) => s.listen(0, '127.0.0.1', fertig));
  const { port } = s.address();
  await new Promise((fertig) => s.close(fertig));
  return port;
}

async function webkitStarten() {
  const port = await freierPort();
  const treiber = spawn('xvfb-run', ['-a', process.env.WEBKIT_TREIBER || 'WebKitWebDriver', `--port=${port}`], {
    stdio: 'ignore',
    detached: true,
  });
  const basis = `http://127.0.0.1:${port}`;
  const anfrage = async (methode, pfad, koerper) => {
    const antwort = await fetch(basis + pfad, {
      method: methode,
      headers: { 'Content-Type': 'application/json' },
      body: koerper === undefined ? undefined : JSON.stringify(koerper),
    });
    const daten = await antwort.json();
    if (!antwort.ok) throw new Error(`WebDriver ${pfad}: ${JSON.stringify(daten.value)}`);
    return daten.value;
  };
  let sitzung = null;
  for (let versuch = 0; sitzung === null; versuch++) {
    try {
      sitzung = await anfrage('POST', '/session', {
        capabilities: {
          alwaysMatch: {
            browserName: 'MiniBrowser',
            'webkitgtk:browserOptions': {
              binary: process.env.WEBKIT_BROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
              args: ['--automation'],
            },
          },
        },
      });
    } catch (fehler) {
      if (versuch > 100) throw fehler;
      await new Promise((weiter) => setTimeout(weiter, 100));
    }
  }
  const s = (pfad) => `/session/${sitzung.sessionId}${pfad}`;
  const ausfuehren = (fn, args) =>
    anfrage('POST', s('/execute/sync'), { script: `return (${fn}).apply(null, arguments);`, args });
  const zeiger = (aktionen) =>
    anfrage('POST', s('/actions'), { actions: [{ type: 'pointer', id: 'maus', parameters: { pointerType: 'mouse' }, actions: aktionen }] });
  const tasten = (aktionen) => anfrage('POST', s('/actions'), { actions: [{ type: 'key', id: 'tastatur', actions: aktionen }] });
  const TASTEN = { Tab: '\uE004', Enter: '\uE007', Space: ' ', Escape: '\uE00C', Shift: '\uE008',
    ArrowUp: '\uE013', ArrowDown: '\uE015', ArrowLeft: '\uE012', ArrowRight: '\uE014' };
  // The part of puppeteer's page that the scenario uses.
  const seite = {
    evaluate: (fn, ...args) => ausfuehren(fn.toString(), args),
    $eval: (wahl, fn) => ausfuehren(`(w) => (${fn})(document.querySelector(w))`, [wahl]),
    click: (wahl) => ausfuehren('(w) => document.querySelector(w).click()', [wahl]),
    mouse: {
      click: (x, y) =>
        zeiger([
          { type: 'pointerMove', x, y, origin: 'viewport' },
          { type: 'pointerDown', button: 0 },
          { type: 'pointerUp', button: 0 },
        ]),
    },
    keyboard: {
      type: (text) => tasten([...text].flatMap((z) => [{ type: 'keyDown', value: z }, { type: 'keyUp', value: z }])),
      press: (name) => tasten([{ type: 'keyDown', value: TASTEN[name] }, { type: 'keyUp', value: TASTEN[name] }]),
      down: (name) => tasten([{ type: 'keyDown', value: TASTEN[name] }]),
      up: (name) => tasten([{ type: 'keyUp', value: TASTEN[name] }]),
    },
  };
  // The window's size that gives the viewport wanted.
  const viewportSetzen = async (breite, hoehe) => {
    for (let i = 0; i < 3; i++) {
      const [iw, ih] = await ausfuehren('() => [window.innerWidth, window.innerHeight]', []);
      if (iw === breite && ih === hoehe) return;
      const r = await anfrage('GET', s('/window/rect'));
      await anfrage('POST', s('/window/rect'), { width: r.width + breite - iw, height: r.height + hoehe - ih });
    }
    const ist = await ausfuehren('() => [window.innerWidth, window.innerHeight]', []);
    assert.deepEqual(ist, [breite, hoehe], 'WebKit: Fenstergröße nicht einstellbar');
  };
  return {
    async oeffnen(breite, hoehe) {
      // The window's size first, so that the page starts at its size.
      await viewportSetzen(breite, hoehe);
      await anfrage('POST', s('/url'), { url: adresse });
      await ausfuehren('() => window.oberwelle.bereit.then(() => true)', []);
      return seite;
    },
    async schliessen() {
      await anfrage('DELETE', s('')).catch(() => {});
      process.kill(-treiber.pid);
    },
  };
}

const STARTER = { firefox: firefoxStarten, webkit: webkitStarten };

for (const name of MOTOREN) {
  describe(name, () => {
    let motor;
    before(async () => {
      motor = await STARTER[name]();
    });
    after(async () => motor?.schliessen());

    test('Kernschritte des Szenarios wie auf dem Desktop, der erste Klick auf den Knopf zählt', async () => {
      const seite = await motor.oeffnen(BREITE, HOEHE, 1);
      await pruefen(seite);
      await seite.close?.();
    });

    for (const [breite, hoehe, verhaeltnis] of GROESSEN) {
      test(`${breite} x ${hoehe} bei Pixelverhältnis ${verhaeltnis}: ganz, mittig, Bild wie nativ`, async () => {
        const seite = await motor.oeffnen(breite, hoehe, verhaeltnis);
        await groessePruefen(seite, breite, hoehe);
        await seite.close?.();
      });
    }
  });
}
