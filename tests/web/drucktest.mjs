// The printout as Chromium prints it: the page printed to PDF (which runs
// the page's beforeprint and afterprint), then read with poppler's tools:
// the embedded picture's size, the ink on the rendered page and the text of
// the parameter tables. Both colour schemes print the same white page.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { after, before, describe, test } from 'node:test';
import { leinwandLesen, pngLesen, seiteOeffnen, testumgebung, zeileAusfuehren } from './werkzeug.mjs';

const ausfuehren = promisify(execFile);
const umgebung = testumgebung(before, after);

// The pages of a PDF rendered at 40 dpi, as one PNG per page.
async function seitenRendern(pdf, ordner, name) {
  await ausfuehren('pdftoppm', ['-r', '40', '-png', pdf, path.join(ordner, name)]);
  const dateien = (await fs.readdir(ordner)).filter((d) => d.startsWith(name + '-') && d.endsWith('.png')).sort();
  return Promise.all(dateien.map(async (d) => pngLesen(await fs.readFile(path.join(ordner, d)))));
}

// The images of a PDF as `pdfimages -list` gives them: width and height.
async function bilderDesPdf(pdf) {
  const { stdout } = await ausfuehren('pdfimages', ['-list', pdf]);
  return stdout
    .trim()
    .split('\n')
    .slice(2)
    .map((zeile) => zeile.trim().split(/\s+/))
    .map((spalten) => ({ breite: Number(spalten[3]), hoehe: Number(spalten[4]) }));
}

// The share of the page that takes ink: the mean darkness of its pixels,
// 0 for a white page, 1 for a black one.
function tinte({ pixel }) {
  let summe = 0;
  for (let i = 0; i < pixel.length; i += 4) summe += 765 - pixel[i] - pixel[i + 1] - pixel[i + 2];
  return summe / ((pixel.length / 4) * 765);
}

describe('Drucken', () => {
  test('Dunkel und hell am Bildschirm: ein weißes Blatt, das Bild in Druckauflösung, die Parameter je Harmonische in einer Zeile', async () => {
    const ordner = await fs.mkdtemp(path.join(os.tmpdir(), 'oberwelle-druck-'));
    const { seite, fehler } = await seiteOeffnen(umgebung.chromium.browser, umgebung.adresse);
    for (const zeile of ['klick EA1', 'tippe 60', 'taste Tab', 'klick EP4', 'tippe -30', 'taste Tab', 'klick EA4', 'tippe 5', 'taste Tab'])
      await zeileAusfuehren(seite, zeile);
    const felder = await seite.evaluate(() =>
      Object.fromEntries([...document.querySelectorAll('input[type=text]')].map((e) => [e.id, e.value.trim()])));

    const seiten = {};
    for (const schema of ['dunkel', 'hell']) {
      if (schema === 'hell') await zeileAusfuehren(seite, 'klick Binvertier');
      const bildschirm = await leinwandLesen(seite);
      const pdf = path.join(ordner, `${schema}.pdf`);
      await fs.writeFile(pdf, await seite.pdf({ preferCSSPageSize: true }));
      // Printing leaves the screen's picture as it was.
      assert.ok((await leinwandLesen(seite)).equals(bildschirm), `${schema}: das Bild am Bildschirm änderte sich`);

      const bilder = await bilderDesPdf(pdf);
      assert.deepEqual(bilder, [{ breite: 3072, hoehe: 2220 }], `${schema}: Bilder im PDF`);

      seiten[schema] = await seitenRendern(pdf, ordner, schema);
      assert.equal(seiten[schema].length, 1, `${schema}: eine Seite`);
      const anteil = tinte(seiten[schema][0]);
      assert.ok(anteil < 0.06, `${schema}: ${(anteil * 100).toFixed(1)} % der Seite in Tinte`);

      const { stdout: text } = await ausfuehren('pdftotext', ['-layout', pdf, '-']);
      const zeilen = text.split('\n').map((z) => z.trim().split(/\s{2,}/));
      const zeileVon = (anfang) => zeilen.find((z) => z[0] === anfang);
      assert.deepEqual(zeileVon('k').slice(0, 3), ['k', 'Amplitude Ak in V', 'Phase Øk in °']);
      assert.deepEqual(zeileVon('0').slice(0, 2), ['0', felder.EA0]);
      for (let k = 1; k <= 4; k++)
        assert.deepEqual(zeileVon(String(k)).slice(0, 3), [String(k), felder[`EA${k}`], felder[`EP${k}`]], `Harmonische ${k}`);
      assert.equal(felder.EA1, '6.00000E+001');
      assert.equal(felder.EP4, '-3.00000E+001');
      for (const [name, feld] of [['R3', 'E_r3'], ['C', 'E_c']]) {
        const zeile = zeilen.find((z) => z.includes(name));
        assert.equal(zeile[zeile.indexOf(name) + 1], felder[feld], name);
      }
    }
    // The same sheet whatever the screen showed.
    assert.ok(seiten.dunkel[0].pixel.equals(seiten.hell[0].pixel), 'die Blätter der beiden Schemata weichen ab');
    assert.deepEqual(fehler, []);
    await seite.close();
    await fs.rm(ordner, { recursive: true, force: true });
  });
});
