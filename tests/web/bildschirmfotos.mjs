// Screenshots of the page in headless Chromium for docs/, run by hand:
//   OBERWELLE_SEITE=build-web/oberwelle node tests/web/bildschirmfotos.mjs docs
// The start picture; the frequency response with the output view over it;
// the "Fehler" box of a refused entry.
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
} finally {
  await chromium.schliessen();
  server.close();
}
