// Screenshots of the page in headless Chromium for docs/, run by hand:
//   OBERWELLE_SEITE=build-web/oberwelle node tests/web/bildschirmfotos.mjs docs
// The start picture; the frequency response with the output view over it;
// the "Fehler" box of a refused entry; the start picture at common screen
// sizes and pixel ratios, and in a 1024 x 740 window zoomed to 80 %; the
// context menu of the drawing area and the print preview (the print style
// sheet, A4 landscape at 96 dpi).
import path from 'node:path';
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
