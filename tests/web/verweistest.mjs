// The link in the address of an open tab, in headless Chromium: at the start
// values the bare address; a fragment typed or pasted into the open tab, and
// Back and Forward, give the fields, the picture and the box that opening
// the page with that fragment gives (the desktop's reference with the same
// link), and the next click builds on it. Needs OBERWELLE_SEITE and
// OBERWELLE_REFERENZ.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { adresseAendern, verweisGleich, verweisInDerOffenenSeite, verweisSoll } from './verweisszenario.mjs';
import { seiteOeffnen, testumgebung, zeileAusfuehren } from './werkzeug.mjs';

const umgebung = testumgebung(before, after);
const oeffnen = (url = umgebung.adresse) => seiteOeffnen(umgebung.chromium.browser, url);

const hashSetzen = (seite, fragment) => adresseAendern(seite, 'hash', fragment);
const zurueck = (seite) => adresseAendern(seite, 'zurueck');
const vor = (seite) => adresseAendern(seite, 'vor');
const soll = verweisSoll;
const gleich = verweisGleich;

describe('Link in der offenen Seite', () => {
  test('Startwerte: die bloße Adresse, auch nach einem Link mit den Startwerten', async () => {
    for (const fragment of ['', '#EA0=40&UA=3&hell=0']) {
      const { seite, fehler } = await oeffnen(umgebung.adresse + fragment);
      const start = await zeileAusfuehren(seite, 'bild');
      assert.equal(start.verweis, '');
      assert.equal(await seite.evaluate(() => location.href), umgebung.adresse, fragment);
      assert.deepEqual(fehler, []);
      await seite.close();
    }
  });

  test('Getippter oder eingefügter Link, Zurück und Vor: Felder, Bild und Meldung wie beim Öffnen mit ihm', async () => {
    const { seite, fehler } = await oeffnen();
    for (const zeile of ['klick EA1', 'tippe 60', 'taste Tab', 'klick Binvertier'])
      await zeileAusfuehren(seite, zeile, { boxenBeantworten: true });
    const erster = await zeileAusfuehren(seite, 'bild');
    assert.equal(erster.verweis, '#EA1=60&hell=1');
    const verlauf = await seite.evaluate(() => history.length);

    // Typed: another setup, the scheme and the view taken back to the start.
    const a = '#EA2=5&EP2=-30&E_w1=1e3&UA=1&fg=1';
    gleich(await hashSetzen(seite, a), await soll(a), 'getippt');
    // With refused pairs: the same box as opening with them.
    const b = '#EA0=abc&EA3=12%20V&E_l=0.2&UA=9';
    const mitB = await hashSetzen(seite, b);
    gleich(mitB, await soll(b), 'mit abgelehnten Paaren');
    assert.equal(mitB.verweis, '#E_l=.2');
    assert.equal(await seite.evaluate(() => history.length), verlauf + 2);

    // The next click builds on the link, it does not overwrite it.
    await zeileAusfuehren(seite, 'klick Button1');
    assert.equal((await zeileAusfuehren(seite, 'bild')).verweis, '#E_l=.2&fg=1');

    // Back and Forward: each entry as the page left it.
    gleich(await zurueck(seite), await soll(a), 'zurück');
    const anfang = await zurueck(seite);
    assert.equal(anfang.hash, erster.hash, 'zurück zum Anfang: ein anderes Bild');
    assert.deepEqual(anfang.felder, erster.felder);
    assert.equal(anfang.verweis, erster.verweis);
    gleich(await vor(seite), await soll(a), 'vor');
    gleich(await vor(seite), await soll('#E_l=.2&fg=1'), 'vor zum Ende');

    // The bare address: the start values.
    gleich(await hashSetzen(seite, ''), await soll(''), 'ohne Link');
    assert.equal(await seite.evaluate(() => location.href), umgebung.adresse);
    assert.equal(await seite.evaluate(() => window.oberwelle.boxenGezeigt), 1);
    assert.deepEqual(fehler, []);
    await seite.close();
  });

  test('Dasselbe wie in Firefox und WebKit: Link getippt, mit abgelehnten Paaren, Zurück, Vor, ohne Link', async () => {
    const { seite, fehler } = await oeffnen();
    await verweisInDerOffenenSeite(seite);
    assert.deepEqual(fehler, []);
    await seite.close();
  });
});
