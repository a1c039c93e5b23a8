// The worked solution's panel in headless Chromium: opened from the context
// menu and from the strip above the form, placed beside, below or over the
// form as the core lays it out, its formulas typeset as MathML, its text in
// the accessibility tree only as far as it is revealed, step by step with the
// keys, Escape giving the focus back, the link opening it, a take-over
// changing its numbers in the same task, and its printout on A4. Needs
// OBERWELLE_SEITE.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { after, before, describe, test } from 'node:test';
import { browserStarten, mitte, pngLesen, seiteOeffnen, testumgebung, zeileAusfuehren } from './werkzeug.mjs';
import { formelHoehen, tafelLesen } from './rechenwegproben.mjs';

const ausfuehren = promisify(execFile);
const umgebung = testumgebung(before, after);
const DOCS = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../docs');
// Room right of the form for the panel.
const BREIT = { breite: 1400, hoehe: 800 };
const oeffnen = (verweis = '', groesse = BREIT) =>
  seiteOeffnen(umgebung.chromium.browser, umgebung.adresse + verweis, groesse);

async function kontextmenuepunkt(seite, text) {
  const [x, y] = await mitte(seite, 'bild');
  await seite.mouse.click(x + 200, y, { button: 'right' });
  const eintraege = await seite.$$eval('#kontextmenue [role=menuitem]', (e) => e.map((x) => x.textContent));
  const i = eintraege.indexOf(text);
  assert.ok(i >= 0, `„${text}“ fehlt im Kontextmenü: ${eintraege}`);
  await seite.click(`#kontextmenue [role=menuitem]:nth-of-type(${i + 1})`);
}

// The names of a part's steps at full length, from a page opened on it.
async function schrittnamen(verweis) {
  const { seite } = await oeffnen(verweis);
  const namen = (await tafelLesen(seite)).schritte;
  await seite.close();
  return namen;
}

describe('Rechenweg auf der Seite', () => {
  test('Aus dem Kontextmenü und aus der Leiste über der Form geöffnet, rechts neben der Form', async () => {
    const { seite, fehler } = await oeffnen();
    await zeileAusfuehren(seite, 'klick EA1');
    await kontextmenuepunkt(seite, 'Rechenweg');
    let t = await tafelLesen(seite);
    assert.equal(t.offen, true);
    assert.equal(t.ort, 'rechts');
    assert.equal(t.titel, 'Rechenweg');
    assert.ok(t.abschnitte[0].startsWith('k = 1'), t.abschnitte[0]);
    assert.ok(t.schritte.length > 5, `${t.schritte.length} Schritte`);
    // Beside the form: its left edge on the form's right edge, from the strip to the bottom.
    assert.ok(Math.abs(t.rechteck.x - (t.form.x + t.form.width)) <= 1, JSON.stringify(t));
    assert.equal(t.rechteck.y, t.leiste.height);
    assert.equal(t.rechteck.y + t.rechteck.height, BREIT.hoehe);
    assert.ok(t.rechteck.x + t.rechteck.width <= BREIT.breite);
    await seite.evaluate(() => new Promise((r) => setTimeout(r, 0)));
    assert.equal(await seite.evaluate(() => location.hash.includes('rw=1.z')), true, 'der Link trägt rw');
    // Escape closes it and gives the focus back to the field it came from.
    assert.equal(await seite.evaluate(() => document.getElementById('rechenweg').contains(document.activeElement)), true);
    await seite.keyboard.press('Escape');
    t = await tafelLesen(seite);
    assert.equal(t.offen, false);
    await seite.evaluate(() => new Promise((r) => setTimeout(r, 0)));
    assert.equal(await seite.evaluate(() => document.activeElement.id), 'EA1');

    // The strip: above the form, its menu lists the views.
    const leiste = await seite.$eval('#leiste', (e) => e.getBoundingClientRect().toJSON());
    const form = await seite.$eval('#fenster', (e) => e.getBoundingClientRect().toJSON());
    assert.ok(leiste.bottom <= form.top, `Leiste ${leiste.bottom}, Form ${form.top}`);
    await seite.click('#lernen');
    const punkte = await seite.$$eval('#lernmenue [role=menuitem]', (e) => e.map((x) => x.textContent));
    assert.deepEqual(punkte, ['Rechenweg']);
    assert.equal(await seite.evaluate(() => document.activeElement.textContent), 'Rechenweg');
    await seite.keyboard.press('Enter');
    t = await tafelLesen(seite);
    assert.equal(t.offen, true);
    assert.equal(await seite.$eval('#lernmenue', (m) => m.hidden), true);
    assert.deepEqual(fehler, []);
    await seite.close();
  });

  test('Die Tafel rechts, unten oder über der Form, wie der Kern sie legt; die Form behält ihre Größe', async () => {
    for (const [breite, hoehe, ort] of [[1400, 800, 'rechts'], [1024, 1100, 'unten'], [1024, 770, 'darueber']]) {
      const { seite } = await oeffnen('#rw=1.z', { breite, hoehe });
      const t = await tafelLesen(seite);
      assert.equal(t.ort, ort, `${breite} x ${hoehe}`);
      const f = Math.min(breite / 1024, (hoehe - t.leiste.height) / 740);
      assert.ok(Math.abs(t.form.width - 1024 * f) <= 1, `Formbreite ${t.form.width} bei ${breite} x ${hoehe}`);
      if (ort === 'unten') assert.ok(Math.abs(t.rechteck.y - (t.form.y + t.form.height)) <= 1);
      if (ort === 'darueber') {
        assert.equal(t.rechteck.x + t.rechteck.width, breite);
        assert.equal(await seite.$eval('#rw-schliessen', (k) => k.getBoundingClientRect().width > 0), true);
        await seite.click('#rw-schliessen');
        assert.equal((await tafelLesen(seite)).offen, false);
      }
      await seite.close();
    }
  });

  test('MathML gesetzt: ein Bruch ist höher als eine Textzeile', async () => {
    const { seite } = await oeffnen('#rw=1.f');
    const h = await formelHoehen(seite);
    assert.ok(h.bruch > h.zeile * 1.3, `Bruch ${h.bruch} px, Zeile ${h.zeile} px`);
    assert.ok(h.mfrac > 0, 'mfrac ohne Größe');
    await seite.close();
  });

  test('Schritt für Schritt: nur die gezeigten Schritte im Zugänglichkeitsbaum, → deckt einen auf', async () => {
    const alle = await schrittnamen('#rw=1.z');
    const { seite } = await oeffnen('#rw=1.z.3');
    const baum = JSON.stringify(await seite.accessibility.snapshot({ root: await seite.$('#rechenweg') }));
    // A later step whose name repeats a shown one is left out of the check.
    const gezeigt = alle.slice(0, 3);
    for (const [i, name] of alle.entries()) {
      if (i >= 3 && gezeigt.includes(name)) continue;
      assert.equal(baum.includes(name), i < 3, `Schritt ${i + 1}: ${name}`);
    }
    let t = await tafelLesen(seite);
    assert.equal(t.anzeige, `Schritt 3 von ${alle.length}`);
    await seite.focus('#rechenweg');
    await seite.keyboard.press('ArrowRight');
    t = await tafelLesen(seite);
    assert.deepEqual(t.schritte, alle.slice(0, 4));
    assert.equal(t.anzeige, `Schritt 4 von ${alle.length}`);
    await seite.keyboard.press('ArrowLeft');
    await seite.keyboard.press('ArrowLeft');
    assert.deepEqual((await tafelLesen(seite)).schritte, alle.slice(0, 2));
    await seite.click('#rw-weiter');
    assert.deepEqual((await tafelLesen(seite)).schritte, alle.slice(0, 3));
    // Outside step by step the arrows scroll: the core leaves them to the page.
    await seite.click('#rw-schrittweise');
    assert.deepEqual((await tafelLesen(seite)).schritte, alle);
    const genommen = await seite.evaluate(() => {
      const e = new KeyboardEvent('keydown', { key: 'ArrowRight', bubbles: true, cancelable: true });
      document.getElementById('rechenweg').dispatchEvent(e);
      return e.defaultPrevented;
    });
    assert.equal(genommen, false);
    await seite.close();
  });

  test('Der Link #rw=g.e.3 öffnet die Summe in Ergebnissen mit drei Schritten', async () => {
    const alle = await schrittnamen('#rw=g.e');
    const { seite } = await oeffnen('#rw=g.e.3');
    const t = await tafelLesen(seite);
    assert.equal(t.offen, true);
    assert.deepEqual([t.teil, t.stufe, t.schrittweise], ['Gesamt', 'Ergebnisse', true]);
    assert.deepEqual(t.schritte, alle.slice(0, 3));
    assert.equal(t.anzeige, `Schritt 3 von ${alle.length}`);
    assert.equal(t.abschnitte.length, 1);
    await seite.close();
  });

  test('Eine Übernahme in EA1 ändert die Zahlen der Tafel in derselben Aufgabe', async () => {
    const { seite, fehler } = await oeffnen('#rw=1.z');
    const vorher = (await tafelLesen(seite)).text;
    await zeileAusfuehren(seite, 'klick EA1');
    await seite.evaluate(() => {
      window.addEventListener('keydown', (e) => {
        if (e.key === 'Tab') window.nachTab = document.getElementById('rw-inhalt').textContent;
      });
    });
    await zeileAusfuehren(seite, 'tippe 60');
    await zeileAusfuehren(seite, 'taste Tab');
    const nachTab = await seite.evaluate(() => window.nachTab);
    assert.notEqual(nachTab, vorher);
    assert.ok(nachTab.includes('60'), nachTab.slice(0, 400));
    assert.equal(nachTab, (await tafelLesen(seite)).text);
    assert.deepEqual(fehler, []);
    await seite.close();
  });

  test('Rechenweg drucken: A4 hoch, k = 1 und die Summe auf höchstens zwei Seiten', async () => {
    const ordner = await fs.mkdtemp(path.join(os.tmpdir(), 'oberwelle-rwdruck-'));
    const k1 = await schrittnamen('#rw=1.z');
    const summe = await schrittnamen('#rw=g.z');
    const { seite, fehler } = await oeffnen('#rw=1.z');
    await seite.evaluate(() => window.oberwelleRechenweg.druckVormerken());
    const pdf = path.join(ordner, 'rechenweg.pdf');
    await fs.writeFile(pdf, await seite.pdf({ preferCSSPageSize: true }));
    const { stdout: info } = await ausfuehren('pdfinfo', [pdf]);
    assert.match(info, /Page size:\s+59[45]\.\d+ x 841\.\d+ pts \(A4\)/);
    const seiten = Number(/Pages:\s+(\d+)/.exec(info)[1]);
    assert.ok(seiten >= 1 && seiten <= 2, `${seiten} Seiten`);
    const { stdout: text } = await ausfuehren('pdftotext', [pdf, '-']);
    // Without any white space: the indices set lower come out of the PDF as
    // words of their own.
    const ohne = (t) => t.replace(/\s+/g, '');
    for (const name of [...k1, ...summe]) assert.ok(ohne(text).includes(ohne(name)), `„${name}“ fehlt im Druck`);
    assert.equal(text.includes('Drucken'), false, 'kein Bedienelement im Druck');
    // The phasor diagram of k = 1 in the light scheme, though the screen shows
    // the dark one: its ground white, at twice the screen's resolution.
    await ausfuehren('pdfimages', ['-png', pdf, path.join(ordner, 'bild')]);
    const bilder = (await fs.readdir(ordner)).filter((d) => d.startsWith('bild-') && d.endsWith('.png'));
    assert.equal(bilder.length, 1, `Bilder im Druck: ${bilder}`);
    const zeiger = pngLesen(await fs.readFile(path.join(ordner, bilder[0])));
    assert.deepEqual([zeiger.breite, zeiger.hoehe], [800, 640]);
    assert.equal(zeiger.pixel.readUIntBE(0, 3), 0xffffff, 'der Grund des Zeigerdiagramms ist nicht weiß');
    // The print's own content is removed again, the screen's panel stays.
    assert.equal(await seite.evaluate(() => document.getElementById('rechenweg-druck').childElementCount), 0);
    assert.equal((await tafelLesen(seite)).offen, true);
    await ausfuehren('pdftoppm', ['-r', '100', '-f', '1', '-l', '1', '-png', '-singlefile', pdf, path.join(DOCS, 'rechenweg_druck_seite')]);
    assert.deepEqual(fehler, []);
    await seite.close();
    await fs.rm(ordner, { recursive: true, force: true });
  });

  // "Als LaTeX kopieren": on localhost the document goes to the clipboard;
  // over plain http from a school server it is shown selected in a box with
  // the core's reason, and closing the box gives the focus back.
  test('Als LaTeX kopieren: in die Zwischenablage, über http markiert in einer Box', async () => {
    const { seite, fehler } = await oeffnen('#rw=1.f');
    await umgebung.chromium.browser.defaultBrowserContext().overridePermissions(umgebung.adresse, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await seite.click('#rw-latex');
    const kopiert = await seite.evaluate(() => navigator.clipboard.readText());
    assert.match(kopiert, /^\\documentclass/);
    assert.ok(kopiert.includes('\\end{document}') && kopiert.includes('Kreisfrequenz'), kopiert.slice(0, 200));
    assert.equal(await seite.$('#latexbox'), null);
    assert.deepEqual(fehler, []);
    await seite.close();

    const HOST = 'schulserver.example';
    const http = await browserStarten([`--host-resolver-rules=MAP ${HOST} 127.0.0.1`]);
    try {
      const { seite: s, fehler: f } = await seiteOeffnen(http.browser, umgebung.adresse.replace('127.0.0.1', HOST) + '#rw=1.f', BREIT);
      await s.click('#rw-latex');
      const box = await s.evaluate(() => ({
        offen: document.getElementById('latexbox')?.open,
        grund: document.getElementById('latexbox-grund').textContent,
        text: document.getElementById('latexbox-text').value,
        markiert: document.activeElement.id === 'latexbox-text' &&
          document.activeElement.selectionEnd - document.activeElement.selectionStart === document.activeElement.value.length,
      }));
      assert.equal(box.offen, true);
      assert.match(box.grund, /https oder von localhost.*Strg\+C/);
      assert.equal(box.text, kopiert);
      assert.equal(box.markiert, true);
      await s.keyboard.press('Escape');
      await s.waitForFunction(() => document.getElementById('latexbox') === null);
      assert.equal(await s.evaluate(() => document.activeElement.id), 'rw-latex');
      assert.deepEqual(f, []);
    } finally {
      await http.schliessen();
    }
  });

  test('Bildschirmfoto', async () => {
    const { seite } = await oeffnen('#rw=1.z');
    await seite.screenshot({ path: path.join(DOCS, 'rechenweg_seite_chromium.png') });
    await seite.close();
  });
});
