// The browser edition in headless Chromium: the desktop's end-to-end scenario
// played in the page, and the picture compared pixel for pixel with the
// desktop build's for the start values and random parameter sets typed into
// the fields. Needs OBERWELLE_SEITE (the page's folder) and
// OBERWELLE_REFERENZ (the native seitenreferenz program).
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import {
  BREITE,
  HOEHE,
  LEISTE,
  abweichendeBildschirmpixel,
  boxLesen,
  browserStarten,
  hashInDerSeite,
  leinwandLesen,
  mitte,
  pflichtUmgebung,
  pngLesen,
  referenzLaufen,
  serverStarten,
  seiteOeffnen,
  tastenDruecken,
  zeileAusfuehren,
  zugangstexteDesDesktops,
} from './werkzeug.mjs';
import { tippenNachKlick } from './bedienproben.mjs';
import { bedienszenario, steuerelementeVergleichen } from './szenario.mjs';

const ordner = path.resolve(pflichtUmgebung('OBERWELLE_SEITE'));
let server;
let adresse;
let chromium;

before(async () => {
  ({ server, adresse } = await serverStarten(ordner));
  chromium = await browserStarten();
});

after(async () => {
  await chromium?.schliessen();
  server?.close();
});

// Runs the script in the page; every picture line is compared with the
// reference's line of the same place. A picture that differs is fetched
// whole from both sides and its differing pixels counted.
async function vergleichen(seite, skript, referenz, { boxenBeantworten = true } = {}) {
  const boxen = [];
  let i = 0;
  let bilder = 0;
  for (const zeile of skript) {
    const ist = await zeileAusfuehren(seite, zeile, { boxenBeantworten, boxen });
    if (ist === null) continue;
    const soll = referenz[i++];
    assert.ok(soll, `die Referenz hat kein Bild ${ist.name}`);
    assert.equal(ist.name, soll.name);
    if (ist.hash !== soll.hash) {
      const anders = await abweichendePixel(seite, skript, soll.name);
      assert.fail(`Bild "${soll.name}": ${anders} Pixel weichen vom Desktop ab`);
    }
    steuerelementeVergleichen(ist, soll);
    assert.deepEqual(ist.boxen, soll.boxen, `Bild "${soll.name}": andere Meldungen`);
    bilder++;
  }
  assert.equal(i, referenz.length, 'die Seite zeigte weniger Bilder als die Referenz');
  return bilder;
}

async function abweichendePixel(seite, skript, name) {
  const rohordner = await fs.mkdtemp(path.join(os.tmpdir(), 'oberwelle-roh-'));
  try {
    await referenzLaufen(skript, rohordner);
    const soll = await fs.readFile(path.join(rohordner, `${name}.rgba`));
    const ist = await leinwandLesen(seite);
    let anders = 0;
    for (let p = 0; p < soll.length; p += 4)
      if (soll.readUInt32LE(p) !== ist.readUInt32LE(p)) anders++;
    return anders;
  } finally {
    await fs.rm(rohordner, { recursive: true, force: true });
  }
}

// --- random parameter sets from a fixed seed -------------------------------------

function zufallsgenerator(saat) {
  let s = saat >>> 0;
  return (n) => {
    // mulberry32
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return (((t ^ (t >>> 14)) >>> 0) % n);
  };
}

const FELDER = ['EA0', 'EA1', 'EP1', 'EA2', 'EP2', 'EA3', 'EP3', 'EA4', 'EP4', 'E_f1', 'E_w1',
  'E_r1', 'E_r2', 'E_r3', 'E_l', 'E_c'];

// Number texts of the kinds a user types: plain ones, with a decimal comma,
// with an exponent, with leading blanks, zeros, and values far out.
function zahltext(zufall, mitVorzeichen) {
  const art = zufall(100);
  let text = mitVorzeichen && zufall(100) < 30 ? '-' : '';
  if (art < 8) return text + (zufall(2) ? '0' : '0,000');
  if (art < 12) return text + ['1E+999', '1E-999', '9.99E+998', '1e-4940'][zufall(4)];
  const ziffern = String(1 + zufall(99999));
  const punkt = zufall(ziffern.length + 1);
  text += ziffern.slice(0, punkt);
  if (punkt < ziffern.length) text += (zufall(3) ? '.' : ',') + ziffern.slice(punkt);
  if (art < 70) return (zufall(5) === 0 ? '  ' : '') + text;
  const exponent = art < 85 ? 1 + zufall(40) : -1 - zufall(40);
  return text + (zufall(2) ? 'E' : 'e') + (exponent > 0 && zufall(2) ? '+' : '') + exponent;
}

// Per set: the fields typed into, each entered by a click and left by Tab or
// Enter, or reached by Tab from the field before; the output choice; then
// the three views in the scheme in force and, after "Invertieren", in the
// other one.
function zufallsskript(anzahl, saat) {
  const zufall = zufallsgenerator(saat);
  const skript = [];
  for (let n = 1; n <= anzahl; n++) {
    let vorige = -2;
    for (let f = 0; f < FELDER.length; f++) {
      if (zufall(100) >= 45) continue;
      const vorzeichen = ['EA0', 'EP1', 'EP2', 'EP3', 'EP4'].includes(FELDER[f]);
      if (vorige === f - 1 && FELDER[f] !== 'E_r1') skript.push('taste Tab');
      else skript.push(`klick ${FELDER[f]}`);
      skript.push(`tippe ${zahltext(zufall, vorzeichen)}`);
      vorige = f;
    }
    skript.push(zufall(2) ? 'taste Enter' : 'taste Tab');
    skript.push(`klick RG_Ua_Wahl_${zufall(5)}`);
    for (const schema of ['a', 'b']) {
      if (schema === 'b') skript.push('klick Binvertier');
      skript.push(`bild satz ${n}${schema} eingang`);
      skript.push('klick B_ua');
      skript.push(`bild satz ${n}${schema} ausgang`);
      skript.push('klick Button1');
      skript.push(`bild satz ${n}${schema} frequenzgang`);
    }
  }
  return skript;
}

// Sets that make the analysis fault part-way: the fault box, and the picture
// as far as it was drawn.
const FEHLERSKRIPT = [
  'klick E_r1', 'tippe 0', 'taste Tab', 'klick E_r3', 'tippe 0', 'taste Enter',
  'bild R1 = R3 = 0', 'klick B_ua', 'bild R1 = R3 = 0 ausgang', 'klick Button1',
  'bild R1 = R3 = 0 frequenzgang',
  'klick E_r1', 'tippe 1E+999', 'taste Tab', 'tippe 1e+999', 'taste Tab', 'tippe 1E+999',
  'taste Tab', 'tippe 1E+999', 'taste Tab', 'tippe 1E+999', 'taste Tab', 'klick RG_Ua_Wahl_4',
  'bild Bauteile 1E+999', 'klick Button1', 'bild Bauteile 1E+999 frequenzgang',
  'klick E_r1', 'tippe 100', 'taste Tab', 'tippe 10', 'taste Tab', 'tippe 1E10', 'taste Tab',
  'tippe 0.1', 'taste Tab', 'tippe 1E-6', 'taste Tab', 'bild Bauteile zurück',
];

// The start values in both schemes and all three views.
const STARTSKRIPT = [
  'bild start',
  'klick B_ua',
  'bild start ausgang',
  'klick Button1',
  'bild start frequenzgang',
  'klick Binvertier',
  'bild start hell',
  'klick B_ua',
  'bild start hell ausgang',
  'klick Button1',
  'bild start hell frequenzgang',
];

describe('Bildvergleich mit dem Desktop', () => {
  test('Startwerte, Sätze mit Gleitkommafehlern und 22 Zufallssätze, beide Farbschemata, alle drei Ansichten', async () => {
    const skript = [...STARTSKRIPT, ...FEHLERSKRIPT, ...zufallsskript(22, 20261216)];
    const referenz = await referenzLaufen(skript);
    const { seite, fehler } = await seiteOeffnen(chromium.browser, adresse);
    const bilder = await vergleichen(seite, skript, referenz);
    const boxen = referenz.reduce((summe, b) => summe + b.boxen.length, 0);
    console.log(`# ${bilder} Bilder verglichen, 0 Pixel abweichend, ${boxen} Meldungen gleich`);
    assert.ok(bilder >= 6 + 22 * 6);
    assert.deepEqual(fehler, []);
    await seite.close();
  });
});

describe('Bedienung wie auf dem Desktop', () => {
  test('Szenario: Eingaben, abgelehnter Text, alle Knöpfe, Ausgangswahl, Invertieren, Beenden', async () => {
    const { seite, fehler } = await seiteOeffnen(chromium.browser, adresse);
    await bedienszenario(seite);
    assert.deepEqual(fehler, []);
    await seite.close();
  });

  test('Klick ins Feld mit dem Fokus und in ein anderes: der ganze Text markiert, Tippen ersetzt ihn', async () => {
    const { seite, fehler } = await seiteOeffnen(chromium.browser, adresse);
    await tippenNachKlick(seite);
    assert.deepEqual(fehler, []);
    await seite.close();
  });

  // A paste that the field cannot hold: the page refuses it with the
  // desktop's box, the field keeps its text and the focus, and leaving it
  // takes the old text over.
  test('Zu langer eingefügter Text: dieselbe Meldung wie auf dem Desktop', async () => {
    const skript = ['klick E_r1', 'einfuegen 40002', 'bild zu lang eingefügt', 'taste Tab',
      'bild danach verlassen'];
    const referenz = await referenzLaufen(skript);
    assert.deepEqual(referenz[0].boxen, ['Fehler: Der eingefügte Text ist zu lang: das Feld hätte '
      + 'damit 40002 Zeichen.\nEin Eingabefeld fasst höchstens 32767 Zeichen; seine Eingabe bleibt, '
      + 'wie sie war.']);
    assert.equal(referenz[0].fokus, 'E_r1');
    const { seite, fehler } = await seiteOeffnen(chromium.browser, adresse);
    assert.equal(await vergleichen(seite, skript, referenz), 2);
    assert.deepEqual(fehler, []);
    await seite.close();
  });

  // The wheel over the focused field steps it, a notch a step, and the page
  // keeps the wheel from scrolling; over another field the wheel is the
  // page's and changes nothing.
  test('Rad über dem Feld mit dem Fokus stuft seinen Wert, über einem anderen nicht', async () => {
    const skript = ['klick E_c', 'rad E_c 2', 'bild C zwei Kerben hoch', 'rad E_l 1', 'rad E_c -1',
      'bild L unverändert, C eine Kerbe herunter'];
    const referenz = await referenzLaufen(skript);
    assert.deepEqual(referenz.map((b) => b.felder[15]), [' 1.50000E-006', ' 1.20000E-006']);
    const { seite, fehler } = await seiteOeffnen(chromium.browser, adresse);
    assert.equal(await vergleichen(seite, skript, referenz), 2);
    const behalten = await seite.evaluate(() => ['E_c', 'E_l'].map((id) => {
      const rad = new WheelEvent('wheel', { deltaY: 1, bubbles: true, cancelable: true });
      return !document.getElementById(id).dispatchEvent(rad);
    }));
    assert.deepEqual(behalten, [true, false], 'das Rad gehört dem Feld mit dem Fokus, sonst der Seite');
    assert.deepEqual(fehler, []);
    await seite.close();
  });

  test('Ein langer abgelehnter Text ohne Blanks bleibt in der Meldung und im Fenster', async () => {
    const { seite, fehler } = await seiteOeffnen(chromium.browser, adresse);
    const [x, y] = await mitte(seite, 'EA3');
    await seite.mouse.click(x, y);
    await seite.evaluate(() => {
      document.activeElement.value = 'x'.repeat(400);
    });
    await tastenDruecken(seite, 'Tab');
    const box = await boxLesen(seite);
    // The form cuts the text; what remains has no blank either.
    assert.ok(box?.text.startsWith('Ihre Eingabe   ' + 'x'.repeat(60)), 'keine Meldung mit dem Text');
    const masse = await seite.evaluate(() => {
      const r = document.getElementById('box').getBoundingClientRect();
      const t = document.getElementById('box-text');
      return { rechts: r.right, unten: r.bottom, breit: t.scrollWidth - t.clientWidth };
    });
    assert.ok(masse.rechts <= BREITE && masse.unten <= HOEHE + LEISTE, `Meldung reicht bis ${masse.rechts}, ${masse.unten}`);
    assert.ok(masse.breit <= 0, `der Text läuft ${masse.breit} Pixel über`);
    assert.deepEqual(fehler, []);
    await seite.close();
  });

  test('Offline als Datei geöffnet, Pixel der Seite gleich den Pixeln des Fensters, scharf bei Pixelverhältnis 2', async () => {
    const referenz = await referenzLaufen(['bild start']);
    const datei = pathToFileURL(path.join(ordner, 'index.html')).href;
    const { seite, fehler } = await seiteOeffnen(chromium.browser, datei);
    assert.equal(await seite.evaluate(hashInDerSeite), referenz[0].hash);
    await seite.close();

    // Every canvas pixel is one device pixel: at 1024 x 740 below the strip
    // and ratio 1 page pixel (x, y + strip) is the picture's pixel (x, y)
    // wherever no control covers it; at ratio 2 the picture is drawn at twice
    // the resolution and shown as it is.
    for (const verhaeltnis of [1, 2]) {
      const { seite: s, fehler: f } = await seiteOeffnen(chromium.browser, adresse, { pixelverhaeltnis: verhaeltnis });
      const bild = await leinwandLesen(s);
      const foto = pngLesen(await s.screenshot({ type: 'png' }));
      assert.equal(foto.breite, BREITE * verhaeltnis);
      assert.equal(foto.hoehe, (HOEHE + LEISTE) * verhaeltnis);
      assert.equal(bild.length, BREITE * HOEHE * verhaeltnis * verhaeltnis * 4);
      // The drawing area right of the panels and above the buttons.
      assert.equal(abweichendeBildschirmpixel(bild, BREITE * verhaeltnis, foto, [230, 0, BREITE, 670], verhaeltnis, [0, LEISTE * verhaeltnis]), 0,
        `Pixelverhältnis ${verhaeltnis}: Bildschirmpixel weichen ab`);
      assert.deepEqual(f, []);
      await s.close();
    }
    assert.deepEqual(fehler, []);
  });
});

describe('Die Seite füllt ihren Platz', () => {
  // Viewport and device pixel ratio: the form's size below the strip, a
  // laptop, one with 125 % and one with 150 %, a large screen, today's size
  // and an upright phone.
  const GROESSEN = [
    [1024, 740 + LEISTE, 1],
    [1366, 657, 1],
    [1536, 730, 1.25],
    [1280, 610, 1.5],
    [1920, 970, 1],
    [390, 844, 3],
  ];
  for (const [breite, hoehe, verhaeltnis] of GROESSEN) {
    test(`${breite} x ${hoehe} bei Pixelverhältnis ${verhaeltnis}: ganz, mittig, scharf, Bild wie nativ`, async () => {
      const { seite, fehler } = await seiteOeffnen(chromium.browser, adresse, { breite, hoehe, pixelverhaeltnis: verhaeltnis });
      const lage = await seite.evaluate(() => {
        const r = document.getElementById('fenster').getBoundingClientRect();
        const k = document.getElementById('B_ua').getBoundingClientRect();
        const l = window.oberwelle.leinwand;
        return { skala: window.oberwelle.skala, r: [r.x, r.y, r.width, r.height], knopf: [k.x, k.y, k.width, k.height],
          puffer: [l.width, l.height], raum: [document.documentElement.clientWidth, document.documentElement.clientHeight],
        };
      });
      // The form has the space below the strip, whose height is a whole
      // number of device pixels.
      lage.leiste = Math.ceil(LEISTE * verhaeltnis - 1e-9) / verhaeltnis;
      const f = Math.min(breite / BREITE, (hoehe - lage.leiste) / HOEHE);
      assert.ok(Math.abs(lage.skala - f * verhaeltnis) < 1e-9, `Skala ${lage.skala}`);
      assert.deepEqual(lage.puffer, [Math.round(BREITE * lage.skala), Math.round(HOEHE * lage.skala)]);
      const [x, y, w, h] = lage.r;
      const geraetepixel = 1 / verhaeltnis;
      assert.ok(Math.abs(w - BREITE * f) <= geraetepixel && Math.abs(h - HOEHE * f) <= geraetepixel, `Größe ${w} x ${h}`);
      // Whole and centred in the space below the strip, a phone's included.
      assert.ok(Math.abs(x - (lage.raum[0] - w) / 2) <= 1 && Math.abs(y - lage.leiste - (lage.raum[1] - lage.leiste - h) / 2) <= 1, `Lage ${x}, ${y}`);
      assert.ok(x >= 0 && y >= lage.leiste && x + w <= lage.raum[0] + geraetepixel && y + h <= lage.raum[1] + geraetepixel);
      // A control scaled and placed with the form.
      const tabelle = await seite.evaluate(() => JSON.parse(window.oberwelle.kern.UTF8ToString(window.oberwelle.kern._ow_steuertabelle())));
      const kasten = tabelle.steuerelemente.find((z) => z.name === 'B_ua').kasten;
      const eltern = tabelle.steuerelemente.find((z) => z.name === tabelle.steuerelemente.find((e) => e.name === 'B_ua').eltern);
      const [el, eo] = eltern ? eltern.kasten : [0, 0];
      const soll = [x + (el + kasten[0]) * f, y + (eo + kasten[1]) * f, kasten[2] * f, kasten[3] * f];
      lage.knopf.forEach((wert, i) => assert.ok(Math.abs(wert - soll[i]) <= geraetepixel + 1e-6, `Knopf ${lage.knopf} statt ${soll}`));

      // The same bytes as the native rasteriser at the same scale.
      const referenz = await referenzLaufen([`skala ${lage.skala}`, 'bild start']);
      assert.equal(await seite.evaluate(hashInDerSeite), referenz[0].hash);

      // One canvas pixel per device pixel on the screen, in the drawing area.
      {
        const bild = await leinwandLesen(seite);
        const foto = pngLesen(await seite.screenshot({ type: 'png' }));
        // Shown at the form's place within one device pixel, each canvas pixel
        // on one device pixel: at one of those places every pixel matches.
        const [x0, y0] = [Math.round(x * verhaeltnis), Math.round(y * verhaeltnis)];
        const orte = [-1, 0, 1].flatMap((dy) => [-1, 0, 1].map((dx) => [x0 + dx, y0 + dy])).filter(([a, b]) => a >= 0 && b >= 0);
        const anders = Math.min(...orte.map((ort) => abweichendeBildschirmpixel(bild, lage.puffer[0], foto, [232, 2, BREITE - 2, 668], lage.skala, ort)));
        assert.equal(anders, 0, `${anders} Bildschirmpixel weichen von der Leinwand ab`);
      }
      assert.deepEqual(fehler, []);
      await seite.close();
    });
  }
});

describe('Die Seite folgt ihrem Platz', () => {
  test('Neue Größe und neues Pixelverhältnis: das Bild neu gezeichnet wie nativ', async () => {
    const { seite, fehler } = await seiteOeffnen(chromium.browser, adresse);
    await seite.setViewport({ width: 1366, height: 657, deviceScaleFactor: 1.5 });
    await seite.waitForFunction(() => window.oberwelle.leinwand.width !== 1024);
    const skala = await seite.evaluate(() => window.oberwelle.skala);
    const leiste = await seite.$eval('#leiste', (e) => e.getBoundingClientRect().height);
    assert.ok(Math.abs(skala - ((657 - leiste) / HOEHE) * 1.5) < 1e-9, `Skala ${skala}`);
    const referenz = await referenzLaufen([`skala ${skala}`, 'bild start']);
    assert.equal(await seite.evaluate(hashInDerSeite), referenz[0].hash);
    assert.deepEqual(fehler, []);
    await seite.close();
  });

  test('Auf 200 % gezoomt: die Seite rollt, ein Steuerelement mit dem Fokus kommt ins Bild', async () => {
    const { seite, fehler } = await seiteOeffnen(chromium.browser, adresse);
    // The browser's zoom: twice the pixel ratio, half the space in CSS pixels.
    await seite.setViewport({ width: BREITE / 2, height: (HOEHE + LEISTE) / 2, deviceScaleFactor: 2 });
    // The form at twice its fitted scale, which the strip leaves a little below 1.
    await seite.waitForFunction(() => window.oberwelle.formskala > 0.9 && window.oberwelle.skala === 2 * window.oberwelle.formskala);
    for (let i = 0; i < 19; i++) await tastenDruecken(seite, 'Tab');
    const lage = await seite.evaluate(() => {
      const r = document.activeElement.getBoundingClientRect();
      return { id: document.activeElement.id, r: [r.left, r.top, r.right, r.bottom], rollen: [window.scrollX, window.scrollY] };
    });
    assert.equal(lage.id, 'Button1');
    assert.ok(lage.rollen[0] > 0 && lage.rollen[1] > 0, `${lage.id}: die Seite rollte nicht`);
    const [l, o, r, u] = lage.r;
    assert.ok(l >= 0 && o >= 0 && r <= BREITE / 2 && u <= (HOEHE + LEISTE) / 2, `${lage.id} liegt bei ${lage.r}`);
    assert.deepEqual(fehler, []);
    await seite.close();
  });
});

describe('Zugänglichkeit', () => {
  // What Chromium's accessibility tree announces, not just the attributes:
  // a label element or a missing attribute would change the computed name.
  test('Jedes Feld, jeder Knopf und die Ausgangswahl mit Namen und Beschreibung wie auf dem Desktop', async () => {
    const erwartet = await zugangstexteDesDesktops();
    assert.equal(erwartet.length, 16 + 4 + 5 + 1);
    const { seite, fehler } = await seiteOeffnen(chromium.browser, adresse);
    for (const { element, name, beschreibung } of erwartet) {
      const griff = await seite.$(`#${element}`);
      assert.ok(griff, `${element} fehlt in der Seite`);
      const knoten = await seite.accessibility.snapshot({ root: griff, interestingOnly: false });
      assert.equal(knoten?.name, name, `Name von ${element}`);
      assert.equal(knoten?.description, beschreibung, `Beschreibung von ${element}`);
    }
    assert.deepEqual(fehler, []);
    await seite.close();
  });

  // The toggles' pressed state and the polite announcement of a new picture,
  // as Chromium's accessibility tree exposes them.
  test('Umschalter mit ihrem Zustand, ein neues Bild höflich angesagt', async () => {
    const { seite, fehler } = await seiteOeffnen(chromium.browser, adresse);
    const cdp = await seite.createCDPSession();
    const knoten = async (id) => {
      const { root } = await cdp.send('DOM.getDocument');
      const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: `#${id}` });
      const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
      return Object.fromEntries((nodes[0].properties ?? []).map((p) => [p.name, p.value.value]));
    };
    const gedrueckt = async () => {
      const werte = {};
      for (const id of ['Button1', 'B_ua', 'Binvertier', 'Bende']) werte[id] = (await knoten(id)).pressed ?? null;
      return werte;
    };
    const ansage = () => seite.$eval('#bildansage', (e) => e.textContent);

    assert.equal((await knoten('bildansage')).live, 'polite');
    assert.deepEqual(await gedrueckt(), { Button1: 'false', B_ua: 'false', Binvertier: 'false', Bende: null });
    assert.match(await ansage(), /^Neues Bild, Ausgang U R3\. UE eff = .* V, k UE = .* %\.$/);

    // Each step: what is pressed after it, and what the announcement says.
    const schritte = [
      ['klick Binvertier', { Button1: 'false', B_ua: 'false', Binvertier: 'true', Bende: null }, /^Neues Bild, Ausgang U R3\./],
      ['klick Button1', { Button1: 'true', B_ua: 'false', Binvertier: 'true', Bende: null }, /Frequenzgang gezeigt\.$/],
      ['klick B_ua', { Button1: 'true', B_ua: 'true', Binvertier: 'true', Bende: null }, /Ausgangsansicht: UA eff = .* V, k UA = .* %\./],
      ['klick RG_Ua_Wahl_4', { Button1: 'false', B_ua: 'false', Binvertier: 'true', Bende: null }, /^Neues Bild, Ausgang U C\. [^:]*$/],
      ['klick Binvertier', { Button1: 'false', B_ua: 'false', Binvertier: 'false', Bende: null }, /^Neues Bild, Ausgang U C\./],
    ];
    for (const [zeile, soll, text] of schritte) {
      await zeileAusfuehren(seite, zeile);
      assert.deepEqual(await gedrueckt(), soll, `gedrückt nach "${zeile}"`);
      assert.match(await ansage(), text, `Ansage nach "${zeile}"`);
    }

    // The same picture drawn anew at another scale is no new picture.
    const vorher = await ansage();
    let geaendert = 0;
    await seite.exposeFunction('ansageGeaendert', () => geaendert++);
    await seite.$eval('#bildansage', (e) => new MutationObserver(() => window.ansageGeaendert())
      .observe(e, { childList: true, characterData: true, subtree: true }));
    await seite.setViewport({ width: 1366, height: 657, deviceScaleFactor: 1 });
    await seite.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 50))));
    assert.notEqual(await seite.$eval('#bild', (e) => e.width), BREITE, 'nicht neu gezeichnet');
    assert.equal(await ansage(), vorher);
    assert.equal(geaendert, 0);
    assert.deepEqual(fehler, []);
    await seite.close();
  });

  test('Der Name jedes Knopfs und Items enthält seinen sichtbaren Text, auch nach einem Wechsel der Aufschrift',
    async () => {
      const { seite, fehler } = await seiteOeffnen(chromium.browser, adresse);
      const pruefen = async (wann) => {
        for (const griff of await seite.$$('button.steuer, input[type=radio]')) {
          const sichtbar = await griff.evaluate((e) => (e.type === 'radio' ? e.parentElement : e).textContent);
          const { name } = await seite.accessibility.snapshot({ root: griff, interestingOnly: false });
          const eng = (t) => t.replace(/\s+/g, ' ').trim();
          assert.ok(eng(name).includes(eng(sichtbar)), `${wann}: "${name}" enthält nicht "${sichtbar}"`);
        }
      };
      await pruefen('beim Start');
      await zeileAusfuehren(seite, 'klick RG_Ua_Wahl_4');
      await pruefen('nach der Wahl von U C');
      assert.deepEqual(fehler, []);
      await seite.close();
    });
});
