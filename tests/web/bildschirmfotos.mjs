// Screenshots of the page in headless Chromium for docs/, run by hand:
//   OBERWELLE_SEITE=build-web/oberwelle node tests/web/bildschirmfotos.mjs docs
// The start picture; the frequency response with the output view over it;
// the "Fehler" box of a refused entry; the start picture at common screen
// sizes and pixel ratios, and in a 1024 x 740 window zoomed to 80 %; an
// upright tablet and phone, a 1920 x 970 window zoomed to 200 %; the
// context menu of the drawing area and the print preview (the print style
// sheet, A4 landscape at 96 dpi); the printed PDF pages of the dark and the
// light scheme, rendered by poppler's pdftoppm at 100 dpi.
import { execFile } from 'node:child_process';
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { browserStarten, mitte, serverStarten, seiteOeffnen } from './werkzeug.mjs';

const ordner = path.resolve(process.env.OBERWELLE_SEITE || 'build-web/oberwelle');
const ziel = path.resolve(process.argv[2] || 'docs');

const { server, adresse } = await serverStarten(ordner);
const chromium = await browserStarten();
try {
  const { seite } = await seiteOeffnen(chromium.browser, adresse);
  const klicken = async (name) => {
    const [x, y] = await mitte(seite, name);
    await seite.mouse.click(x, y);
  };
  await seite.screenshot({ path: path.join(ziel, 'seite_start.png') });
  await klicken('Button1');
  await klicken('B_ua');
  await seite.screenshot({ path: path.join(ziel, 'seite_frequenzgang_ausgang.png') });
  await klicken('EA2');
  await seite.keyboard.type('12 V');
  await seite.keyboard.press('Tab');
  await seite.screenshot({ path: path.join(ziel, 'seite_fehler.png') });
  await seite.close();
  const groessen = [
    ['seite_1366x657.png', 1366, 657, 1],
    ['seite_1536x730_125.png', 1536, 730, 1.25],
    ['seite_1280x610_150.png', 1280, 610, 1.5],
    ['seite_1920x970.png', 1920, 970, 1],
    ['seite_zoom80.png', 1280, 925, 0.8],
  ];
  for (const [datei, breite, hoehe, pixelverhaeltnis] of groessen) {
    const { seite: s } = await seiteOeffnen(chromium.browser, adresse, { breite, hoehe, pixelverhaeltnis });
    await s.screenshot({ path: path.join(ziel, datei) });
    await s.close();
  }

  const mobil = [
    ['seite_768x1024.png', 768, 1024, 2],
    ['seite_390x844.png', 390, 844, 3],
  ];
  for (const [datei, width, height, deviceScaleFactor] of mobil) {
    const s = await chromium.browser.newPage();
    await s.setViewport({ width, height, deviceScaleFactor, isMobile: true, hasTouch: true });
    await s.goto(adresse, { waitUntil: 'load' });
    await s.evaluate(() => window.oberwelle.bereit);
    await s.screenshot({ path: path.join(ziel, datei) });
    await s.close();
  }
  // Zoomed to 200 % in a 1920 x 970 window: the pixel ratio doubled, the
  // space in CSS pixels halved; the form twice its fitted size, scrolled to
  // its middle.
  const { seite: zoom } = await seiteOeffnen(chromium.browser, adresse, { breite: 1920, hoehe: 970 });
  await zoom.setViewport({ width: 960, height: 485, deviceScaleFactor: 2 });
  await zoom.waitForFunction(() => window.oberwelle.skala > 2);
  await zoom.evaluate(() => window.scrollTo(200, 250));
  await zoom.screenshot({ path: path.join(ziel, 'seite_zoom200.png') });
  await zoom.close();

  // The printed pages, as the print dialog makes them, in both schemes.
  const druckordner = await fs.mkdtemp(path.join(os.tmpdir(), 'oberwelle-druck-'));
  const { seite: druck } = await seiteOeffnen(chromium.browser, adresse);
  for (const schema of ['dunkel', 'hell']) {
    if (schema === 'hell') {
      const [x, y] = await mitte(druck, 'Binvertier');
      await druck.mouse.click(x, y);
    }
    const pdf = path.join(druckordner, `${schema}.pdf`);
    await fs.writeFile(pdf, await druck.pdf({ preferCSSPageSize: true }));
    await promisify(execFile)('pdftoppm', ['-r', '100', '-png', '-singlefile', pdf, path.join(ziel, `druck_${schema}`)]);
  }
  await druck.close();
  await fs.rm(druckordner, { recursive: true, force: true });

  const { seite: menue } = await seiteOeffnen(chromium.browser, adresse);
  const [x, y] = await mitte(menue, 'bild');
  await menue.mouse.click(x + 150, y - 100, { button: 'right' });
  await menue.keyboard.press('ArrowDown');
  await menue.screenshot({ path: path.join(ziel, 'kontextmenue_seite.png') });
  await menue.keyboard.press('Escape');
  // A4 landscape less the page's margins of 10 mm, at 96 pixels per inch.
  await menue.setViewport({ width: 1047, height: 718 });
  await menue.emulateMediaType('print');
  await menue.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  await menue.screenshot({ path: path.join(ziel, 'druckvorschau_seite.png') });
} finally {
  await chromium.schliessen();
  server.close();
}
