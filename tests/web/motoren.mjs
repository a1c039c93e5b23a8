// The page in the other engines students use: Firefox (puppeteer over
// WebDriver BiDi) and WebKitGTK (its W3C WebDriver server under Xvfb). In
// each, the desktop scenario against the reference; the picture at four sizes
// with the same bytes as the native rasteriser (and so as Chromium's) at the
// page's scale; and at 1024 x 740, ratios 1 and 2, the screen pixel for pixel
// as the canvas. Needs OBERWELLE_SEITE and OBERWELLE_REFERENZ; MOTOREN
// (e.g. "firefox,webkit") chooses the engines.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs/promises';
import net from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, describe, test } from 'node:test';
import puppeteer from 'puppeteer-core';
import { menueOrte, tippenNachKlick } from './bedienproben.mjs';
import { formelHoehen, tafelLesen } from './rechenwegproben.mjs';
import { bedienszenario } from './szenario.mjs';
import { verweisInDerOffenenSeite } from './verweisszenario.mjs';
import {
  BREITE,
  HOEHE,
  LEISTE,
  abweichendeBildschirmpixel,
  hashInDerSeite,
  leinwandLesen,
  pflichtUmgebung,
  pngLesen,
  referenzLaufen,
  seiteOeffnen,
  serverStarten,
} from './werkzeug.mjs';

const ordner = path.resolve(pflichtUmgebung('OBERWELLE_SEITE'));
const MOTOREN = (process.env.MOTOREN || 'firefox,webkit').split(',').filter(Boolean);

// Viewport and device pixel ratio; 1024 x 770 gives the form its own size
// below the strip; 768 x 1024 is an upright tablet's, where the form fits
// the width.
const GROESSEN = [
  [BREITE, HOEHE + LEISTE, 1],
  [1536, 730, 1.25],
  [1366, 657, 1],
  [BREITE, HOEHE + LEISTE, 2],
  [768, 1024, 1],
];
const DOCS = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../docs');

let server;
let adresse;
before(async () => {
  ({ server, adresse } = await serverStarten(ordner));
});
after(() => server?.close());

// The form's place and the canvas against the reference at the page's scale.
async function groessePruefen(seite, breite, hoehe, verhaeltnis) {
  const messen = () => seite.evaluate(() => {
    const r = document.getElementById('fenster').getBoundingClientRect();
    const raum = document.documentElement;
    return { skala: window.oberwelle.skala, r: [r.x, r.y, r.width, r.height], raum: [raum.clientWidth, raum.clientHeight] };
  });
  // The form has the space below the strip (a whole number of device
  // pixels high), centred there.
  const leiste = Math.ceil(LEISTE * verhaeltnis - 1e-9) / verhaeltnis;
  const f = Math.min(breite / BREITE, (hoehe - leiste) / HOEHE);
  // WebKitGTK may still be bringing its window to the new size when the page
  // has loaded: the form follows each size, so the test waits up to 3 s for it.
  let lage = await messen();
  for (let i = 0; i < 30 && Math.abs(lage.skala - f * verhaeltnis) >= 1e-9; i++) {
    await new Promise((fertig) => setTimeout(fertig, 100));
    lage = await messen();
  }
  lage.leiste = leiste;
  assert.ok(Math.abs(lage.skala - f * verhaeltnis) < 1e-9, `Skala ${lage.skala} statt ${f * verhaeltnis}`);
  const [x, y, w, h] = lage.r;
  assert.ok(Math.abs(w - BREITE * f) <= 1 && Math.abs(h - HOEHE * f) <= 1, `Größe ${w} x ${h} bei ${breite} x ${hoehe}`);
  assert.ok(Math.abs(x - (lage.raum[0] - w) / 2) <= 1 && Math.abs(y - lage.leiste - (lage.raum[1] - lage.leiste - h) / 2) <= 1,
    `Lage ${x}, ${y} in ${lage.raum}`);
  const referenz = await referenzLaufen([`skala ${lage.skala}`, 'bild start']);
  assert.equal(await seite.evaluate(hashInDerSeite), referenz[0].hash, `Bild bei ${breite} x ${hoehe}, Skala ${lage.skala}`);
  if (breite === BREITE && hoehe === HOEHE + LEISTE) await scharfPruefen(seite, verhaeltnis);
}

// Where the form is at scale 1 at the left below the strip: one canvas pixel
// per device pixel, so the screen shows the drawing area right of the panels
// and above the buttons exactly as the canvas holds it.
async function scharfPruefen(seite, verhaeltnis) {
  const foto = pngLesen(await seite.screenshot());
  assert.deepEqual([foto.breite, foto.hoehe], [BREITE * verhaeltnis, (HOEHE + LEISTE) * verhaeltnis], 'Bildschirmfoto');
  const bild = await leinwandLesen(seite);
  assert.equal(bild.length, BREITE * HOEHE * verhaeltnis * verhaeltnis * 4, 'Größe der Leinwand');
  const anders = abweichendeBildschirmpixel(bild, BREITE * verhaeltnis, foto, [230, 0, BREITE, 670], verhaeltnis,
    [0, LEISTE * verhaeltnis]);
  assert.equal(anders, 0, `Pixelverhältnis ${verhaeltnis}: ${anders} Bildschirmpixel weichen von der Leinwand ab`);
}

// --- Firefox -------------------------------------------------------------------

async function firefoxStarten() {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
  });
  return {
    async oeffnen(breite, hoehe, pixelverhaeltnis, verweis = '') {
      return (await seiteOeffnen(browser, adresse + verweis, { breite, hoehe, pixelverhaeltnis })).seite;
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

// A driver and its browser on a screen that GTK scales by `gdkSkala`.
async function webkitSitzung(gdkSkala) {
  const port = await freierPort();
  const treiber = spawn('xvfb-run', ['-a', process.env.WEBKIT_TREIBER || 'WebKitWebDriver', `--port=${port}`], {
    stdio: 'ignore',
    detached: true,
    env: { ...process.env, GDK_SCALE: String(gdkSkala) },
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
  const TASTEN = { Tab: '\uE004', Enter: '\uE007', Space: ' ', Escape: '\uE00C', Shift: '\uE008', F10: '\uE03A',
    ArrowUp: '\uE013', ArrowDown: '\uE015', ArrowLeft: '\uE012', ArrowRight: '\uE014',
    PageUp: '\uE00E', PageDown: '\uE00F' };
  // The part of puppeteer's page that the scenario uses.
  const seite = {
    evaluate: (fn, ...args) => ausfuehren(fn.toString(), args),
    $eval: (wahl, fn) => ausfuehren(`(w) => (${fn})(document.querySelector(w))`, [wahl]),
    $$eval: (wahl, fn) => ausfuehren(`(w) => (${fn})([...document.querySelectorAll(w)])`, [wahl]),
    screenshot: async () => Buffer.from(await anfrage('GET', s('/screenshot')), 'base64'),
    click: (wahl) => ausfuehren('(w) => document.querySelector(w).click()', [wahl]),
    mouse: {
      click: (x, y, { button = 'left' } = {}) => {
        const taste = { left: 0, right: 2 }[button];
        return zeiger([
          { type: 'pointerMove', x, y, origin: 'viewport' },
          { type: 'pointerDown', button: taste },
          { type: 'pointerUp', button: taste },
        ]);
      },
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
    async oeffnen(breite, hoehe, verhaeltnis, verweis = '') {
      // The window's size first, so that the page starts at its size; a blank
      // page between, so that a link is a new load, not a change of fragment.
      await viewportSetzen(breite, hoehe);
      if (verweis !== '') await anfrage('POST', s('/url'), { url: 'about:blank' });
      await anfrage('POST', s('/url'), { url: adresse + verweis });
      await ausfuehren('() => window.oberwelle.bereit.then(() => true)', []);
      // The driver cannot set a device pixel ratio, and GTK scales the screen
      // only by whole numbers: a ratio between them is given to the page as a
      // move to another screen would, a new devicePixelRatio and a resize
      // event.
      // The picture is then drawn, put on WebKit's canvas and read back at
      // that scale; only the browser's own layout stays at ratio 1.
      const echt = await ausfuehren('() => window.devicePixelRatio', []);
      if (verhaeltnis !== echt) {
        await ausfuehren(
          `(v) => {
            Object.defineProperty(window, 'devicePixelRatio', { configurable: true, get: () => v });
            window.dispatchEvent(new Event('resize'));
          }`,
          [verhaeltnis],
        );
      }
      return seite;
    },
    async schliessen() {
      await anfrage('DELETE', s('')).catch(() => {});
      process.kill(-treiber.pid);
    },
  };
}

// GTK scales a screen by whole numbers only: a whole ratio is the screen's
// own, in a browser of its own; any other is given to the page (see above).
async function webkitStarten() {
  const sitzungen = new Map();
  return {
    async oeffnen(breite, hoehe, verhaeltnis, verweis = '') {
      const ganz = Math.max(1, Math.floor(verhaeltnis));
      if (!sitzungen.has(ganz)) sitzungen.set(ganz, await webkitSitzung(ganz));
      return sitzungen.get(ganz).oeffnen(breite, hoehe, verhaeltnis, verweis);
    },
    async schliessen() {
      for (const sitzung of sitzungen.values()) await sitzung.schliessen();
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

    test('Szenario wie auf dem Desktop, der erste Klick auf den Knopf nach dem Tippen zählt', async () => {
      const seite = await motor.oeffnen(BREITE, HOEHE + LEISTE, 1);
      await bedienszenario(seite);
      await seite.close?.();
    });

    test('Klick ins Feld mit dem Fokus und in ein anderes: der ganze Text markiert, Tippen ersetzt ihn', async () => {
      const seite = await motor.oeffnen(BREITE, HOEHE + LEISTE, 1);
      await tippenNachKlick(seite);
      await seite.close?.();
    });

    // The drivers' keys pass by the toolkits' key bindings, where Shift+F10
    // becomes the menu, so the keyboard is checked in Chromium only; and a
    // field's own menu in WebKitGTK is a native popup that would hold the
    // pointer and the keys for itself.
    test('Kontextmenü per Rechtsklick auf der Zeichenfläche, nicht auf einem Knopf oder Item', async () => {
      const seite = await motor.oeffnen(BREITE, HOEHE + LEISTE, 1);
      await menueOrte(seite, { felder: name !== 'webkit', tastatur: false });
      await seite.close?.();
    });

    test('Link in der offenen Seite getippt, Zurück und Vor: wie beim Öffnen mit ihm', async () => {
      const seite = await motor.oeffnen(BREITE, HOEHE + LEISTE, 1);
      await verweisInDerOffenenSeite(seite);
      await seite.close?.();
    });

    // The worked solution's panel beside the form: its formulas typeset by
    // the engine's MathML, a fraction higher than a line of text.
    test('Rechenweg: MathML gesetzt, die Tafel rechts neben der Form', async () => {
      const seite = await motor.oeffnen(1400, 800, 1, '#rw=1.f');
      const t = await tafelLesen(seite);
      assert.equal(t.offen, true);
      assert.equal(t.ort, 'rechts');
      assert.ok(Math.abs(t.rechteck.x - (t.form.x + t.form.width)) <= 1, JSON.stringify(t.rechteck));
      assert.ok(t.schritte.length > 5, `${t.schritte.length} Schritte`);
      const h = await formelHoehen(seite);
      assert.ok(h.bruch > h.zeile * 1.3 && h.mfrac > 0, `Bruch ${h.bruch} px, mfrac ${h.mfrac} px, Zeile ${h.zeile} px`);
      await seite.close?.();
      const foto = await motor.oeffnen(1400, 800, 1, '#rw=1.z');
      assert.equal((await tafelLesen(foto)).offen, true);
      await fs.writeFile(path.join(DOCS, `rechenweg_seite_${name}.png`), await foto.screenshot());
      await foto.close?.();
    });

    for (const [breite, hoehe, verhaeltnis] of GROESSEN) {
      const scharf = breite === BREITE && hoehe === HOEHE + LEISTE ? ', scharf' : '';
      test(`${breite} x ${hoehe} bei Pixelverhältnis ${verhaeltnis}: ganz, mittig, Bild wie nativ${scharf}`, async () => {
        const seite = await motor.oeffnen(breite, hoehe, verhaeltnis);
        await groessePruefen(seite, breite, hoehe, verhaeltnis);
        await seite.close?.();
      });
    }
  });
}
