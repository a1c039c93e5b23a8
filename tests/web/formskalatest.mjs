// The form's scale on tablets, phones and under the browser's zoom, in
// Chromium: the core's formlage fits the form to the page's space, the zoom
// enlarges it beyond that, a pinch only sharpens the picture. Every picture
// has the bytes of the native rasteriser at the same scale.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { BREITE, HOEHE, hashInDerSeite, leinwandLesen, referenzLaufen, testumgebung } from './werkzeug.mjs';

const umgebung = testumgebung(before, after);

async function oeffnen(viewport) {
  const seite = await umgebung.chromium.browser.newPage();
  const fehler = [];
  seite.on('pageerror', (f) => fehler.push(`Seitenfehler: ${f.message}`));
  await seite.setViewport(viewport);
  await seite.goto(umgebung.adresse, { waitUntil: 'load' });
  await seite.evaluate(() => window.oberwelle.bereit);
  return { seite, fehler };
}

// Where the form stands and how the page scrolls.
function lageLesen(seite) {
  return seite.evaluate(() => {
    const r = document.getElementById('fenster').getBoundingClientRect();
    const raum = document.documentElement;
    return {
      formskala: window.oberwelle.formskala,
      skala: window.oberwelle.skala,
      r: [r.x + window.scrollX, r.y + window.scrollY, r.width, r.height],
      raum: [raum.clientWidth, raum.clientHeight],
      rollbar: [raum.scrollWidth > raum.clientWidth, raum.scrollHeight > raum.clientHeight],
      innen: [window.innerWidth, window.innerHeight],
      lupe: window.visualViewport.scale,
      leiste: document.getElementById('leiste').getBoundingClientRect().height,
    };
  });
}

async function wieNativ(seite, skala, text) {
  const referenz = await referenzLaufen([`skala ${skala}`, 'bild start']);
  assert.equal(await seite.evaluate(hashInDerSeite), referenz[0].hash, `${text}: Bild bei Skala ${skala}`);
}

describe('Tablet und Telefon', () => {
  // Upright, with touch, as a mobile browser lays the page out.
  const GERAETE = [
    ['Tablet hochkant', { width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, hasTouch: true }],
    ['Telefon hochkant', { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true }],
  ];
  for (const [name, viewport] of GERAETE) {
    test(`${name}: die ganze Form in der sichtbaren Breite, nichts abgeschnitten, kein Rollen`, async () => {
      const { seite, fehler } = await oeffnen(viewport);
      const lage = await lageLesen(seite);
      // The form has the space below the strip.
      const f = Math.min(viewport.width / BREITE, (viewport.height - lage.leiste) / HOEHE);
      // The layout keeps the device's width: nothing overflows to widen it.
      assert.deepEqual(lage.innen, [viewport.width, viewport.height], 'innerWidth, innerHeight');
      assert.ok(Math.abs(lage.formskala - f) < 1e-9, `Formskala ${lage.formskala} statt ${f}`);
      assert.ok(Math.abs(lage.skala - f * viewport.deviceScaleFactor) < 1e-9, `Skala ${lage.skala}`);
      const [x, y, w, h] = lage.r;
      assert.ok(x >= 0 && Math.abs(w - viewport.width) <= 1 && x + w <= lage.raum[0] + 0.5, `Form bei ${lage.r} in ${lage.raum}`);
      assert.ok(y >= 0 && y + h <= lage.raum[1], `Form bei ${lage.r} in ${lage.raum}`);
      assert.deepEqual(lage.rollbar, [false, false]);
      await wieNativ(seite, lage.skala, name);
      assert.deepEqual(fehler, []);
      await seite.close();
    });
  }

  test('Telefon: mit zwei Fingern auf 200 % vergrößert, scharf nachgezeichnet, zurück wie vorher', async () => {
    const viewport = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
    const { seite, fehler } = await oeffnen(viewport);
    // The page lets the user zoom in.
    const meta = await seite.$eval('meta[name=viewport]', (m) => m.content);
    assert.doesNotMatch(meta, /user-scalable\s*=\s*(no|0)|maximum-scale\s*=\s*1(\.0*)?\b/);
    const vorher = await lageLesen(seite);
    const bildVorher = await leinwandLesen(seite);
    const cdp = await seite.createCDPSession();
    await cdp.send('Emulation.setPageScaleFactor', { pageScaleFactor: 2 });
    await seite.waitForFunction((s) => window.oberwelle.skala > s, {}, vorher.skala);
    const gross = await lageLesen(seite);
    assert.equal(gross.lupe, 2);
    // The browser magnifies the form; the page lays it out as before and
    // draws the picture at the magnified resolution.
    assert.equal(gross.formskala, vorher.formskala);
    assert.deepEqual(gross.r, vorher.r);
    assert.ok(Math.abs(gross.skala - vorher.skala * 2) < 1e-9, `Skala ${gross.skala}`);
    await wieNativ(seite, gross.skala, 'vergrößert');
    await cdp.send('Emulation.setPageScaleFactor', { pageScaleFactor: 1 });
    await seite.waitForFunction((s) => window.oberwelle.skala === s, {}, vorher.skala);
    assert.ok((await leinwandLesen(seite)).equals(bildVorher), 'zurück: das Bild weicht ab');
    assert.deepEqual(fehler, []);
    await seite.close();
  });
});

describe('Zoom des Browsers', () => {
  test('125 % und 200 % vergrößern die eingepasste Form, mit Rollen; zurück auf 100 % wieder eingepasst', async () => {
    const { seite, fehler } = await oeffnen({ width: 1920, height: 970, deviceScaleFactor: 1 });
    const eingepasst = await lageLesen(seite);
    const f = (970 - eingepasst.leiste) / HOEHE;
    assert.ok(Math.abs(eingepasst.formskala - f) < 1e-9, `Formskala ${eingepasst.formskala}`);
    assert.deepEqual(eingepasst.rollbar, [false, false]);
    const bildEingepasst = await leinwandLesen(seite);
    // A zoom z: the pixel ratio times z, the space in CSS pixels divided by z.
    // At 125 % the form's width still fits, its height does not. The strip
    // is zoomed too, so the form's fitted scale is that of the space below it.
    for (const [zoom, rollbar] of [[1.25, [false, true]], [2, [true, true]]]) {
      const hoehe = Math.round(970 / zoom);
      await seite.setViewport({ width: Math.round(1920 / zoom), height: hoehe, deviceScaleFactor: zoom });
      await seite.waitForFunction((z) => window.devicePixelRatio === z, {}, zoom);
      const leiste = Math.ceil(30 * zoom - 1e-9) / zoom;
      const fz = ((hoehe - leiste) / HOEHE) * zoom;
      await seite.waitForFunction((s) => Math.abs(window.oberwelle.skala - s) < 1e-6, {}, fz * zoom);
      const lage = await lageLesen(seite);
      assert.ok(Math.abs(lage.leiste - leiste) <= 1 / 64, `Leiste ${lage.leiste} statt ${leiste}`);
      // On the screen the form is z times its fitted size, in CSS pixels
      // about as large as before, and the page scrolls to it.
      assert.ok(Math.abs(lage.r[2] - BREITE * fz) <= 1, `${zoom}: Breite ${lage.r[2]}`);
      assert.ok(Math.abs(lage.skala - fz * zoom) < 1e-6, `${zoom}: Skala ${lage.skala}`);
      assert.deepEqual(lage.rollbar, rollbar, `${zoom}: Rollen`);
      await wieNativ(seite, lage.skala, `Zoom ${zoom}`);
    }
    await seite.setViewport({ width: 1920, height: 970, deviceScaleFactor: 1 });
    await seite.waitForFunction((s) => window.oberwelle.skala === s, {}, eingepasst.skala);
    const zurueck = await lageLesen(seite);
    assert.deepEqual(zurueck, eingepasst);
    assert.ok((await leinwandLesen(seite)).equals(bildEingepasst), 'zurück: das Bild weicht ab');
    assert.deepEqual(fehler, []);
    await seite.close();
  });

  test('Ein neuer Bildschirm mit anderem Pixelverhältnis ist kein Zoom: die Form bleibt eingepasst', async () => {
    const { seite, fehler } = await oeffnen({ width: 1024, height: 770, deviceScaleFactor: 1 });
    await seite.setViewport({ width: 1366, height: 657, deviceScaleFactor: 1.5 });
    await seite.waitForFunction(() => window.devicePixelRatio === 1.5);
    await seite.waitForFunction(() => window.oberwelle.leinwand.width !== 1024);
    const lage = await lageLesen(seite);
    assert.ok(Math.abs(lage.formskala - (657 - lage.leiste) / HOEHE) < 1e-9, `Formskala ${lage.formskala}`);
    assert.deepEqual(lage.rollbar, [false, false]);
    assert.deepEqual(fehler, []);
    await seite.close();
  });
});
