// Speed of the browser edition in headless Chromium, run by hand:
//   OBERWELLE_SEITE=build-web/oberwelle node tests/web/leistung.mjs [LADUNGEN] [ZEICHNUNGEN]
// Measures, at three sizes and pixel ratios, page load to the first picture from a local server (the browser's
// cache off, so every load fetches and compiles everything anew), one redraw cycle
// and the two views inside the page around the core's call (median of many),
// the worked solution's panel built anew (document, HTML, phasor diagrams and
// the page's part) for one harmonic and for all of it, and the size of what
// is served after gzip.
import fs from 'node:fs/promises';
import path from 'node:path';
import zlib from 'node:zlib';
import { BREITE, HOEHE, LEISTE, browserStarten, pflichtUmgebung, serverStarten } from './werkzeug.mjs';

const ordner = path.resolve(pflichtUmgebung('OBERWELLE_SEITE'));
const ladungen = Number(process.argv[2] || 20);
const zeichnungen = Number(process.argv[3] || 100);

function median(werte) {
  const s = [...werte].sort((a, b) => a - b);
  const m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}

function spanne(werte) {
  return `Median ${median(werte).toFixed(2)} ms (min ${Math.min(...werte).toFixed(2)}, max ${Math.max(...werte).toFixed(2)})`;
}

async function messen(ansicht) {
  // One tab loading the page again and again: a new tab or browser context
  // would measure the browser's own start-up work for its window as well.
  const ladezeiten = [];
  const ladeseite = await chromium.browser.newPage();
  await ladeseite.setViewport(ansicht);
  await ladeseite.setCacheEnabled(false);
  for (let i = 0; i < ladungen; i++) {
    await ladeseite.goto(adresse, { waitUntil: 'load' });
    await ladeseite.evaluate(() => window.oberwelle.bereit);
    ladezeiten.push(await ladeseite.evaluate(() => performance.getEntriesByName('oberwelle-erstes-bild')[0].startTime));
  }
  await ladeseite.close();
  console.log(`Laden bis zum ersten Bild (${ladungen} Ladungen): ${spanne(ladezeiten)}`);

  const seite = await chromium.browser.newPage();
  await seite.setViewport(ansicht);
  await seite.goto(adresse, { waitUntil: 'load' });
  await seite.evaluate(() => window.oberwelle.bereit);
  console.log(`Skala des Bildes: ${await seite.evaluate(() => window.oberwelle.skala)}`);
  // Each button's handler through the core's exported call, the button
  // holding the focus as after a click: "Invertieren" is one whole redraw
  // cycle, "Frequenzgang" a redraw with the frequency response, the output
  // button the output view over the picture. putImageData is included.
  for (const [name, knopf] of [['Invertieren (Zeichenlauf)', 'Binvertier'], ['Frequenzgang', 'Button1'], ['UA anzeigen', 'B_ua']]) {
    const zeiten = await seite.evaluate((knopf, n) => {
      const element = document.getElementById(knopf);
      element.focus();
      const nummer = Number(element.dataset.nummer);
      const kern = window.oberwelle.kern;
      const zeiten = [];
      for (let i = 0; i < n; i++) {
        const t0 = performance.now();
        kern._ow_knopf(nummer);
        zeiten.push(performance.now() - t0);
      }
      return zeiten;
    }, knopf, zeichnungen);
    console.log(`${name} (${zeichnungen} Aufrufe): ${spanne(zeiten)}`);
  }
  await seite.close();

  // The worked solution after a change: opened anew, the core builds the
  // document, writes its HTML, draws each diagram at the page's ratio and
  // the page puts them in; as after a take-over or a step.
  for (const [name, verweis] of [['Rechenweg k = 1', '#rw=1.z'], ['Rechenweg alles', '#rw=a.z']]) {
    const rw = await chromium.browser.newPage();
    await rw.setViewport({ ...ansicht, width: Math.max(ansicht.width, 1400) });
    await rw.goto(adresse + verweis, { waitUntil: 'load' });
    await rw.evaluate(() => window.oberwelle.bereit);
    const zeiten = await rw.evaluate((n) => {
      const kern = window.oberwelle.kern;
      const zeiten = [];
      for (let i = 0; i < n; i++) {
        const t0 = performance.now();
        kern._ow_rechenweg_oeffnen();
        zeiten.push(performance.now() - t0);
      }
      return zeiten;
    }, zeichnungen);
    console.log(`${name} neu aufgebaut (${zeichnungen} Aufrufe): ${spanne(zeiten)}`);
    await rw.close();
  }
}

const { server, adresse } = await serverStarten(ordner);
const chromium = await browserStarten();
try {
  // Today's size at ratio 1, a laptop at 125 % and today's size at ratio 2
  // (the picture drawn at s = 2).
  for (const [breite, hoehe, verhaeltnis] of [[BREITE, HOEHE + LEISTE, 1], [1536, 730, 1.25], [BREITE, HOEHE + LEISTE, 2]]) {
    console.log(`--- ${breite} x ${hoehe} bei Pixelverhältnis ${verhaeltnis}`);
    await messen({ width: breite, height: hoehe, deviceScaleFactor: verhaeltnis });
  }
  let summe = 0;
  for (const datei of (await fs.readdir(ordner)).sort()) {
    const inhalt = await fs.readFile(path.join(ordner, datei));
    const gepackt = zlib.gzipSync(inhalt, { level: 9 }).length;
    if (datei.endsWith('.js')) summe += gepackt;
    console.log(`${datei}: ${inhalt.length} Bytes, gzip ${gepackt} Bytes`);
  }
  console.log(`JavaScript mit wasm zusammen nach gzip: ${summe} Bytes (${(summe / 1024).toFixed(1)} KiB)`);
} finally {
  await chromium.schliessen();
  server.close();
}
