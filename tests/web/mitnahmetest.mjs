// What the page gives away, in headless Chromium: the context menu of the
// drawing area and its keys, the picture as a PNG equal to the canvas, the
// values as CSV and its fault box, the printout, the page installed and
// reloaded offline, and the link in the address both ways. Needs OBERWELLE_SEITE and OBERWELLE_REFERENZ.
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { menueOrte } from './bedienproben.mjs';
import {
  adresseAbwarten,
  boxLesen,
  browserStarten,
  hashInDerSeite,
  leinwandLesen,
  mitte,
  pngLesen,
  pngTexte,
  referenzLaufen,
  seiteOeffnen,
  testumgebung,
  zeileAusfuehren,
} from './werkzeug.mjs';

const umgebung = testumgebung(before, after);
const oeffnen = (url = umgebung.adresse, optionen = {}) => seiteOeffnen(umgebung.chromium.browser, url, optionen);

const menue = (seite) => seite.evaluate(() => {
  const m = document.getElementById('kontextmenue');
  return {
    offen: !m.hidden,
    eintraege: [...m.querySelectorAll('[role=menuitem]')].map((e) => e.textContent),
    fokus: document.activeElement.textContent && m.contains(document.activeElement)
      ? document.activeElement.textContent : document.activeElement.id,
  };
});

// Files the page downloads land in a fresh folder; gives the one file that
// `ausloesen` brought.
async function herunterladen(seite, ausloesen) {
  const ziel = await fs.mkdtemp(path.join(os.tmpdir(), 'oberwelle-laden-'));
  const cdp = await seite.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: ziel });
  try {
    await ausloesen();
    for (let i = 0; i < 100; i++) {
      const namen = (await fs.readdir(ziel)).filter((n) => !n.endsWith('.crdownload'));
      if (namen.length > 0) return { name: namen[0], inhalt: await fs.readFile(path.join(ziel, namen[0])) };
      await new Promise((r) => setTimeout(r, 100));
    }
    throw new Error('kein Download');
  } finally {
    await fs.rm(ziel, { recursive: true, force: true });
  }
}

async function menuepunkt(seite, text) {
  const [x, y] = await mitte(seite, 'bild');
  await seite.mouse.click(x + 200, y, { button: 'right' });
  const punkt = await seite.$(`xpath/.//*[@role="menuitem"][text()="${text}"]`);
  assert.ok(punkt, `kein Menüpunkt ${text}`);
  await punkt.click();
}

// The picture file holds the canvas's picture right of the strip behind the
// panels (224 form pixels wide, `skala` device pixels each) and the
// parameters in the strip: compares the part right of it, and counts the
// strip's pixels that differ from its top-left one (the ground).
function mitStreifenVergleichen(png, leinwand, skala) {
  const streifen = 224 * skala;
  let gleich = true;
  let beschrieben = 0;
  for (let y = 0; y < png.hoehe; y++) {
    const zeile = y * png.breite * 4;
    if (!png.pixel.subarray(zeile + streifen * 4, zeile + png.breite * 4)
      .equals(leinwand.subarray(zeile + streifen * 4, zeile + png.breite * 4))) gleich = false;
    for (let x = 0; x < streifen; x++)
      if (png.pixel.readUInt32BE(zeile + x * 4) !== png.pixel.readUInt32BE(0)) beschrieben++;
  }
  return { gleich, beschrieben };
}

// A PNG without its text chunks: what the page's file and the desktop's
// share when only the link's address differs.
function ohneTexte(png) {
  const teile = [png.subarray(0, 8)];
  for (let stelle = 8; stelle < png.length;) {
    const laenge = png.readUInt32BE(stelle);
    const art = png.toString('latin1', stelle + 4, stelle + 8);
    if (art !== 'tEXt' && art !== 'iTXt') teile.push(png.subarray(stelle, stelle + 12 + laenge));
    stelle += 12 + laenge;
  }
  return Buffer.concat(teile);
}

describe('Kontextmenü der Zeichenfläche', () => {
  test('Öffnen mit rechter Maustaste und Umschalt+F10, Pfeiltasten, Escape; Bild und Fokus bleiben', async () => {
    const { seite, fehler } = await oeffnen();
    const vorher = await seite.evaluate(hashInDerSeite);
    const [x, y] = await mitte(seite, 'bild');
    await seite.mouse.click(x + 200, y, { button: 'right' });
    assert.deepEqual(await menue(seite), {
      offen: true,
      eintraege: ['Bild speichern (PNG)', 'Bild kopieren', 'Werte speichern (CSV)', 'Link kopieren', 'Drucken', 'Rechenweg'],
      fokus: 'Bild speichern (PNG)',
    });
    // The view that teaches stands apart from the take-aways, after a line.
    assert.deepEqual(await seite.$$eval('#kontextmenue > *', (e) => e.map((x) => x.getAttribute('role'))).then((r) => r.slice(-2)),
      ['separator', 'menuitem']);
    for (const [taste, fokus] of [['ArrowDown', 'Bild kopieren'], ['End', 'Rechenweg'], ['ArrowDown', 'Bild speichern (PNG)'],
      ['ArrowUp', 'Rechenweg'], ['Home', 'Bild speichern (PNG)']]) {
      await seite.keyboard.press(taste);
      assert.equal((await menue(seite)).fokus, fokus, `nach ${taste}`);
    }
    await seite.keyboard.press('Escape');
    assert.deepEqual(await menue(seite), { ...(await menue(seite)), offen: false, fokus: 'EA0' });
    assert.equal(await seite.evaluate(hashInDerSeite), vorher);

    // The keyboard: Shift+F10 on a button opens it; in a field the browser's
    // own menu stays.
    await zeileAusfuehren(seite, 'klick Binvertier');
    const hell = await seite.evaluate(hashInDerSeite);
    await seite.keyboard.down('Shift');
    await seite.keyboard.press('F10');
    await seite.keyboard.up('Shift');
    assert.equal((await menue(seite)).offen, true, 'Umschalt+F10 öffnet das Menü nicht');
    await seite.keyboard.press('Escape');
    assert.equal((await menue(seite)).fokus, 'Binvertier');
    const imFeld = await seite.$eval('#EA1', (feld) =>
      feld.dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true })));
    assert.equal(imFeld, true, 'das Feld verliert das Menü des Browsers');
    assert.equal((await menue(seite)).offen, false);

    assert.equal(await seite.evaluate(hashInDerSeite), hell);
    assert.equal(await seite.evaluate(() => window.oberwelle.boxenGezeigt), 0);
    assert.deepEqual(fehler, []);
    await seite.close();
  });

  test('Wo es öffnet: Rechtsklick auf der Zeichenfläche, Umschalt+F10 auf einem Knopf; nicht per Rechtsklick auf Knopf oder Item, nie im Feld', async () => {
    const { seite, fehler } = await oeffnen();
    await menueOrte(seite);
    assert.deepEqual(fehler, []);
    await seite.close();
  });

  test('Bild speichern: das PNG hat die Pixel der Zeichenfläche und links die Parameter, bei Pixelverhältnis 2 verdoppelt, und den ganzen Link im Textblock', async () => {
    const { seite, fehler } = await oeffnen();
    const skript = ['klick EA1', 'tippe 60', 'taste Tab', 'klick RG_Ua_Wahl_4', 'klick Button1'];
    for (const zeile of skript) await zeileAusfuehren(seite, zeile);
    const datei = await herunterladen(seite, () => menuepunkt(seite, 'Bild speichern (PNG)'));
    // The desktop's core makes the same file, byte for byte but the link.
    const rohordner = await fs.mkdtemp(path.join(os.tmpdir(), 'oberwelle-roh-'));
    await referenzLaufen([...skript, 'bild datei'], rohordner);
    const desktop = await fs.readFile(path.join(rohordner, 'datei.png'));
    await fs.rm(rohordner, { recursive: true, force: true });
    assert.ok(ohneTexte(datei.inhalt).equals(ohneTexte(desktop)), 'die Bilddatei der Seite weicht von der des Desktops ab');
    assert.equal(datei.name, 'oberwelle.png');
    const png = pngLesen(datei.inhalt);
    assert.deepEqual([png.breite, png.hoehe], [1024, 740]);
    const vergleich = mitStreifenVergleichen(png, await leinwandLesen(seite), 1);
    assert.ok(vergleich.gleich, 'das PNG weicht rechts des Streifens von der Zeichenfläche ab');
    assert.ok(vergleich.beschrieben > 1000, `der Streifen ist leer (${vergleich.beschrieben} Pixel)`);
    const texte = pngTexte(datei.inhalt);
    assert.deepEqual(Object.keys(texte).sort(), ['Software', 'oberwelle']);
    await adresseAbwarten(seite);
    assert.equal(texte.oberwelle, await seite.evaluate(() => location.href), 'das PNG trägt nicht den Link');
    assert.equal(pngTexte(desktop).oberwelle, await seite.evaluate(() => location.hash));
    assert.ok(texte.oberwelle.endsWith('#EA1=60&UA=5&fg=1'), texte.oberwelle);
    assert.deepEqual(fehler, []);
    await seite.close();

    // At the device pixel ratio 2 the picture is drawn at 2048 x 1480 and the
    // PNG holds it as shown.
    const { seite: scharf, fehler: f } = await oeffnen(umgebung.adresse, { pixelverhaeltnis: 2 });
    const doppelt = pngLesen((await herunterladen(scharf, () => menuepunkt(scharf, 'Bild speichern (PNG)'))).inhalt);
    assert.deepEqual([doppelt.breite, doppelt.hoehe], [2048, 1480]);
    const scharfVergleich = mitStreifenVergleichen(doppelt, await leinwandLesen(scharf), 2);
    assert.ok(scharfVergleich.gleich, 'das PNG weicht rechts des Streifens von der Zeichenfläche ab');
    assert.ok(scharfVergleich.beschrieben > 4000, 'der Streifen ist leer');
    assert.deepEqual(f, []);
    await scharf.close();
  });

  test('Bild kopieren und Link kopieren: die Zwischenablage hält das PNG der Zeichenfläche und die Adresse', async () => {
    await umgebung.chromium.browser.defaultBrowserContext().overridePermissions(new URL(umgebung.adresse).origin,
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const { seite, fehler } = await oeffnen();
    await seite.bringToFront();
    await zeileAusfuehren(seite, 'klick Binvertier');
    await menuepunkt(seite, 'Bild kopieren');
    const kopie = await seite.evaluate(async () => {
      for (let i = 0; i < 50; i++) {
        const [eintrag] = await navigator.clipboard.read();
        if (eintrag?.types.includes('image/png')) {
          const bytes = new Uint8Array(await (await eintrag.getType('image/png')).arrayBuffer());
          let t = '';
          for (let j = 0; j < bytes.length; j += 8192) t += String.fromCharCode(...bytes.subarray(j, j + 8192));
          return btoa(t);
        }
        await new Promise((r) => setTimeout(r, 100));
      }
      return null;
    });
    assert.ok(kopie, 'kein Bild in der Zwischenablage');
    const png = pngLesen(Buffer.from(kopie, 'base64'));
    assert.deepEqual([png.breite, png.hoehe], [1024, 740]);
    const vergleich = mitStreifenVergleichen(png, await leinwandLesen(seite), 1);
    assert.ok(vergleich.gleich && vergleich.beschrieben > 1000, 'das kopierte Bild ist nicht die Bilddatei');

    await menuepunkt(seite, 'Link kopieren');
    assert.equal(await seite.evaluate(() => navigator.clipboard.readText()), await seite.evaluate(() => location.href));
    assert.deepEqual(fehler, []);
    await seite.close();
  });

  test('Werte speichern: die Tabelle, und bei einem Gleitkommafehler die Meldung statt der Datei', async () => {
    const { seite, fehler } = await oeffnen();
    const csv = await herunterladen(seite, () => menuepunkt(seite, 'Werte speichern (CSV)'));
    assert.equal(csv.name, 'oberwelle.csv');
    const text = csv.inhalt.toString('utf8');
    assert.ok(text.startsWith('\ufeffParameter;Wert;Einheit\r\n'), text.slice(0, 40));
    for (const kopf of ['k;A UE in V;Phase UE in °;A U R3 in V;Phase U R3 in °;Verstärkung;Phasenverschiebung in °',
      'Größe;Wert;Einheit\r\nU0eff;', 't in s;UE in V;U R3 in V', 'w/w1;Verstärkung;Phasenverschiebung in °'])
      assert.ok(text.includes(`\r\n\r\n${kopf}`), `Abschnitt ${kopf} fehlt`);

    for (const zeile of ['klick E_r1', 'tippe 0', 'taste Tab', 'klick E_r3', 'tippe 0', 'taste Enter'])
      await zeileAusfuehren(seite, zeile, { boxenBeantworten: true });
    const [referenz] = await referenzLaufen(['klick E_r1', 'tippe 0', 'taste Tab', 'klick E_r3', 'tippe 0',
      'taste Enter', 'bild R1 = R3 = 0']);
    const gleitkommafehler = referenz.boxen[0].split(': ');
    const boxenVorher = await seite.evaluate(() => window.oberwelle.boxenGezeigt);
    const fokus = await seite.evaluate(() => document.activeElement.id);
    await menuepunkt(seite, 'Werte speichern (CSV)');
    const box = await boxLesen(seite);
    assert.deepEqual([box.titel, box.text], [gleitkommafehler[0], gleitkommafehler.slice(1).join(': ')]);
    await seite.keyboard.press('Enter');
    assert.equal(await boxLesen(seite), null);
    assert.equal(await seite.evaluate(() => document.activeElement.id), fokus);
    assert.equal(await seite.evaluate(() => window.oberwelle.boxenGezeigt), boxenVorher + 1);
    assert.equal(await seite.evaluate(hashInDerSeite), referenz.hash);
    assert.deepEqual(fehler, []);
    await seite.close();
  });

  test('Drucken: nur das Bild und darunter die Parameter', async () => {
    const { seite, fehler } = await oeffnen();
    await zeileAusfuehren(seite, 'klick EA1');
    await zeileAusfuehren(seite, 'tippe 60');
    await zeileAusfuehren(seite, 'taste Tab');
    const bildschirm = await leinwandLesen(seite);
    await seite.emulateMediaType('print');
    await seite.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    // Drawn anew at the printer's resolution into the print's own canvas.
    assert.deepEqual(await seite.$eval('#druckbild', (e) => [e.width, e.height]), [3072, 2220]);
    const druck = await seite.evaluate(() => ({
      sichtbar: [...document.querySelectorAll('#druck > *, body > *')]
        .filter((e) => getComputedStyle(e).display !== 'none').map((e) => e.id),
      zeilen: [...document.querySelectorAll('#druckwerte tr')].map((z) => [...z.cells].map((e) => e.textContent)),
    }));
    assert.deepEqual(druck.sichtbar.sort(), ['druck', 'druckbild', 'druckwerte']);
    // The heading, five harmonics, then seven values and the output.
    assert.equal(druck.zeilen.length, 1 + 5 + 8);
    assert.deepEqual(druck.zeilen[2], ['1', (await seite.$eval('#EA1', (e) => e.value)).trim(), (await seite.$eval('#EP1', (e) => e.value)).trim()]);
    assert.equal(druck.zeilen[2][1], '6.00000E+001');
    assert.deepEqual(druck.zeilen.at(-1), ['Ausgang', 'UA = U R3', '']);
    await seite.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    await seite.emulateMediaType('screen');
    assert.deepEqual(await seite.$eval('#druckbild', (e) => [e.width, e.height]), [0, 0]);
    assert.ok((await leinwandLesen(seite)).equals(bildschirm), 'nach dem Druck weicht das Bild ab');
    assert.deepEqual(fehler, []);
    await seite.close();
  });
});

describe('Installieren und offline', () => {
  test('Manifest und Service Worker; ohne Netz lädt die Seite neu und zeigt ihr Bild', async () => {
    const { seite, fehler } = await oeffnen();
    const manifest = await seite.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      return (await fetch(link.href)).json();
    });
    assert.equal(manifest.display, 'standalone');
    assert.ok(manifest.icons.some((i) => i.sizes === '512x512'));
    await seite.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
    });
    await seite.reload({ waitUntil: 'load' });
    await seite.evaluate(() => window.oberwelle.bereit);
    const online = await zeileAusfuehren(seite, 'bild online');
    await seite.setOfflineMode(true);
    await seite.reload({ waitUntil: 'load' });
    await seite.evaluate(() => window.oberwelle.bereit);
    assert.deepEqual(await zeileAusfuehren(seite, 'bild online'), online);
    const [desktop] = await referenzLaufen([`verweis ${online.verweis}`, 'bild Desktop mit Link']);
    assert.equal(online.hash, desktop.hash);
    assert.equal(await seite.evaluate(() => navigator.onLine), false);
    await seite.setOfflineMode(false);
    assert.deepEqual(fehler, []);
    await seite.close();
  });
});

// A school server over plain http by its name: no secure context, so no
// clipboard, no worker, no installing. Chromium maps the name to the local
// server.
describe('Über http von einem Schulserver', () => {
  const HOST = 'schulserver.example';
  let chromium;
  let adresse;
  before(async () => {
    chromium = await browserStarten([`--host-resolver-rules=MAP ${HOST} 127.0.0.1`]);
    adresse = umgebung.adresse.replace('127.0.0.1', HOST);
  });
  after(async () => chromium?.schliessen());

  test('Die Seite sagt, was fehlt und warum; "Link kopieren" zeigt den Link markiert, "Bild kopieren" speichert das Bild', async () => {
    const { seite, fehler } = await seiteOeffnen(chromium.browser, adresse);
    assert.deepEqual(await seite.evaluate(() => [window.isSecureContext, 'serviceWorker' in navigator,
      document.querySelector('link[rel=manifest]') !== null]), [false, false, false]);
    await zeileAusfuehren(seite, 'klick EA1');
    await zeileAusfuehren(seite, 'tippe 60');
    await zeileAusfuehren(seite, 'taste Tab');

    const [x, y] = await mitte(seite, 'bild');
    await seite.mouse.click(x + 200, y, { button: 'right' });
    const offen = await seite.evaluate(() => {
      const hinweis = document.getElementById('mitnahmehinweis');
      const m = document.getElementById('kontextmenue').getBoundingClientRect();
      const h = hinweis.getBoundingClientRect();
      return {
        eintraege: [...document.querySelectorAll('#kontextmenue [role=menuitem]')]
          .map((e) => [e.getAttribute('aria-label') ?? e.textContent, e.querySelector('.grund')?.textContent ?? '']),
        hinweis: hinweis.hidden ? null : hinweis.textContent,
        darunter: Math.abs(h.top - m.bottom) < 1 && Math.abs(h.left - m.left) < 1,
      };
    });
    const zwischenablage = 'Die Zwischenablage gibt der Browser nur Seiten über https oder von localhost frei';
    assert.deepEqual(offen, {
      eintraege: [
        ['Bild speichern (PNG)', ''],
        ['Bild kopieren', `${zwischenablage}: das Bild wird gespeichert.`],
        ['Werte speichern (CSV)', ''],
        ['Link kopieren', `${zwischenablage}: der Link wird markiert gezeigt, Strg+C kopiert ihn.`],
        ['Drucken', ''],
        ['Rechenweg', ''],
      ],
      hinweis: 'Diese Seite kommt über http: offline nutzen und installieren lässt sie sich nur über https oder von localhost.',
      darunter: true,
    });
    const menueknoten = await seite.accessibility.snapshot({ root: await seite.$('#kontextmenue'), interestingOnly: false });
    assert.equal(menueknoten.description, offen.hinweis);
    await seite.screenshot({ path: path.join(os.tmpdir(), 'oberwelle-http-menue.png') });
    await seite.keyboard.press('Escape');

    // "Link kopieren": the link in a box, selected, the focus in it; Enter
    // closes it and the focus is back where it was.
    await adresseAbwarten(seite);
    const fokus = await seite.evaluate(() => document.activeElement.id);
    await menuepunkt(seite, 'Link kopieren');
    const box = await seite.evaluate(() => {
      const feld = document.getElementById('verweisbox-link');
      return {
        offen: document.getElementById('verweisbox')?.open ?? false,
        link: feld.value,
        markiert: feld.selectionStart === 0 && feld.selectionEnd === feld.value.length,
        fokus: document.activeElement === feld,
        grund: document.getElementById('verweisbox-grund').textContent,
      };
    });
    assert.deepEqual(box, { offen: true, link: await seite.evaluate(() => location.href), markiert: true, fokus: true,
      grund: `${zwischenablage}: der Link wird markiert gezeigt, Strg+C kopiert ihn.` });
    assert.match(box.link, /^http:\/\/schulserver\.example:\d+\/#.*EA1=60/);
    await seite.screenshot({ path: path.join(os.tmpdir(), 'oberwelle-http-link.png') });
    await seite.keyboard.press('Enter');
    assert.deepEqual(await seite.evaluate(() => [document.getElementById('verweisbox'), document.activeElement.id]),
      [null, fokus]);

    // "Bild kopieren": the picture saved, the same file as "Bild speichern".
    const datei = await herunterladen(seite, () => menuepunkt(seite, 'Bild kopieren'));
    assert.equal(datei.name, 'oberwelle.png');
    const vergleich = mitStreifenVergleichen(pngLesen(datei.inhalt), await leinwandLesen(seite), 1);
    assert.ok(vergleich.gleich, 'das PNG weicht rechts des Streifens von der Zeichenfläche ab');
    assert.ok(vergleich.beschrieben > 1000, `der Streifen ist leer (${vergleich.beschrieben} Pixel)`);
    assert.deepEqual(fehler, []);
    await seite.close();
  });
});

describe('Der Service Worker antwortet nur für das Programm', () => {
  // A worksheet a teacher places beside the page, and a file that is missing:
  // both come from the server as they are, not the program from the cache.
  test('Ein Arbeitsblatt daneben und eine fehlende Datei aus dem Netz, die Seite selbst aus dem Cache', async () => {
    const name = `arbeitsblatt-${process.pid}-${Date.now()}.html`;
    const datei = path.join(umgebung.ordner, name);
    const inhalt = '<!DOCTYPE html><html lang="de"><title>Arbeitsblatt</title><p>Aufgabe 1</p></html>';
    await fs.writeFile(datei, inhalt);
    try {
      const { seite, fehler } = await oeffnen();
      await seite.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
          await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
      });
      for (const [pfad, status] of [[name, 200], ['fehlt.html', 404], ['fehlt/index.html', 404]]) {
        const antwort = await seite.goto(umgebung.adresse + pfad, { waitUntil: 'load' });
        assert.equal(antwort.status(), status, pfad);
        assert.equal(antwort.fromServiceWorker(), false, `${pfad} kam vom Service Worker`);
        if (status === 200) assert.equal(await antwort.text(), inhalt, pfad);
      }
      for (const pfad of ['', 'index.html', '?klasse=9b#EA1=60']) {
        const antwort = await seite.goto(umgebung.adresse + pfad, { waitUntil: 'load' });
        assert.equal(antwort.fromServiceWorker(), true, `${pfad || 'der Ordner'} kam nicht vom Service Worker`);
        await seite.evaluate(() => window.oberwelle.bereit);
      }
      // The 404 pages log their own load failures; the program logs nothing.
      assert.deepEqual(fehler.filter((f) => f.startsWith('Seitenfehler')), []);
      await seite.close();
    } finally {
      await fs.rm(datei, { force: true });
    }
  });
});

describe('Verweis', () => {
  // A page opened at the address; the box the start-up showed is read and
  // answered. No script of the page may open a dialog of the browser.
  async function mitVerweisOeffnen(url) {
    const { seite, fehler } = await oeffnen(url);
    seite.on('dialog', (d) => {
      fehler.push(`Dialog: ${d.message()}`);
      d.dismiss();
    });
    const boxen = [];
    for (let box = await boxLesen(seite); box !== null; box = await boxLesen(seite)) {
      boxen.push(`${box.titel}: ${box.text}`);
      await seite.keyboard.press('Enter');
    }
    return { seite, fehler, boxen };
  }

  test('Zustand → Link → neue Seite: dieselben Bildbytes, dieselben Felder, dasselbe Bild wie der Desktop mit dem Link; neu geladen ebenso', async () => {
    const { seite, fehler } = await oeffnen();
    const verlauf = await seite.evaluate(() => history.length);
    for (const zeile of ['klick EA1', 'tippe 60', 'taste Tab', 'tippe -45,5', 'taste Tab', 'klick E_c',
      'tippe 2,2e-6', 'taste Enter', 'klick RG_Ua_Wahl_4', 'klick Binvertier', 'klick Button1', 'klick B_ua'])
      await zeileAusfuehren(seite, zeile, { boxenBeantworten: true });
    const vorher = await zeileAusfuehren(seite, 'bild vorher');
    const link = await seite.evaluate(() => location.href);
    const bytes = await leinwandLesen(seite);
    assert.equal(vorher.verweis, '#EA1=60&EP1=-45.5&E_c=22e-7&UA=5&hell=1&ausgang=1&fg=1');
    assert.equal(await seite.evaluate(() => history.length), verlauf, 'der Link legt Verlaufseinträge an');
    await seite.close();

    const frisch = await mitVerweisOeffnen(link);
    assert.deepEqual(frisch.boxen, []);
    assert.ok((await leinwandLesen(frisch.seite)).equals(bytes), 'der Link gibt ein anderes Bild');
    const nachher = await zeileAusfuehren(frisch.seite, 'bild nachher');
    assert.deepEqual(nachher.felder, vorher.felder);
    assert.equal(nachher.verweis, vorher.verweis);
    await frisch.seite.reload({ waitUntil: 'load' });
    await frisch.seite.evaluate(() => window.oberwelle.bereit);
    assert.ok((await leinwandLesen(frisch.seite)).equals(bytes), 'neu geladen ein anderes Bild');

    const [desktop] = await referenzLaufen([`verweis ${vorher.verweis}`, 'bild Desktop mit Link']);
    assert.equal(desktop.hash, vorher.hash, 'der Desktop gibt mit dem Link ein anderes Bild');
    assert.deepEqual(desktop.felder, vorher.felder);
    assert.deepEqual([...fehler, ...frisch.fehler], []);
    await frisch.seite.close();
  });

  test('Abgelehnte und feindliche Links: die Meldung wie auf dem Desktop, sonst die Startwerte, nichts ausgeführt', async () => {
    const [start] = await referenzLaufen(['bild start']);
    const faelle = [
      '#EA0=abc',
      '#EA1=60&foo=1&EA2=1,5e',
      '#<script>alert(1)</script>',
      '#EA0=%ZZ&UA=9&hell=ja',
      `#EA0=${'1'.repeat(10000)}`,
      '#javascript:alert(1)',
    ];
    for (const fall of faelle) {
      // The fragment as the browser sends it into the page.
      const fragment = new URL(umgebung.adresse + fall).hash;
      const [soll] = await referenzLaufen([`verweis ${fragment}`, 'bild mit Verweis']);
      assert.ok(soll.boxen.length === 1, `${fall.slice(0, 40)}: der Desktop meldet nichts`);
      const { seite, fehler, boxen } = await mitVerweisOeffnen(umgebung.adresse + fall);
      assert.deepEqual(boxen, soll.boxen.map((t) => t.replace(/\r/g, '\n')), fall.slice(0, 40));
      const ist = await zeileAusfuehren(seite, 'bild mit Verweis');
      assert.equal(ist.hash, soll.hash, fall.slice(0, 40));
      assert.deepEqual(ist.felder, soll.felder);
      assert.equal(ist.verweis, soll.verweis);
      if (!fall.includes('EA1=60')) assert.equal(ist.hash, start.hash, `${fall.slice(0, 40)}: nicht das Startbild`);
      assert.equal(await seite.evaluate(() => document.scripts.length), 5);
      assert.deepEqual(fehler, [], fall.slice(0, 40));
      await seite.close();
    }
  });

  test('"Neu starten" nach "Beenden" beginnt mit den Startwerten', async () => {
    const [start] = await referenzLaufen(['bild start']);
    const { seite, fehler } = await oeffnen(`${umgebung.adresse}#EA0=12&UA=1`);
    assert.notEqual(await seite.evaluate(hashInDerSeite), start.hash);
    const verlauf = await seite.evaluate(() => history.length);
    await zeileAusfuehren(seite, 'klick Bende');
    await Promise.all([seite.waitForNavigation(), seite.click('#neustart')]);
    // The new document's script may still be on its way when the load is
    // reported; wait for it, across the navigation.
    await seite.waitForFunction(() => window.oberwelle !== undefined);
    await seite.evaluate(() => window.oberwelle.bereit);
    assert.equal(await seite.evaluate(hashInDerSeite), start.hash);
    assert.equal((await zeileAusfuehren(seite, 'bild neu')).verweis, start.verweis);
    assert.equal(await seite.evaluate(() => history.length), verlauf);
    assert.deepEqual(fehler, []);
    await seite.close();
  });
});
