// The desktop's end-to-end scenario played in the page, with the checks
// between its steps: typing, a refused text, every button, the output choice
// by mouse and keys, values stepped by the keys, the focus order,
// "Invertieren" by mouse and keyboard, "Beenden" and starting again. Each picture and what the controls show are
// compared with the native program's run of the same steps. Engine-neutral:
// `seite` is puppeteer's page or anything with the same few methods.
import assert from 'node:assert/strict';
import { LEISTE, boxLesen, hashInDerSeite, mitte, referenzLaufen, tastenDruecken, zeileAusfuehren } from './werkzeug.mjs';

// What the controls show, against the reference. After "Beenden" the page's
// focus is on its button to start again, which the desktop has not.
export function steuerelementeVergleichen(ist, soll) {
  const { hash: _h, boxen: _b, ...istRest } = ist;
  const { hash: _s, boxen: _c, ...sollRest } = soll;
  if (soll.geschlossen) delete istRest.fokus, delete sollRest.fokus;
  assert.deepEqual(istRest, sollRest, `Bild "${soll.name}": die Steuerelemente weichen ab`);
}

// "Neu starten" after "Beenden": the page loads anew. Waits, across the
// navigation, for the new document's script and its first picture.
async function neuStarten(seite) {
  await seite.click('#neustart');
  for (let versuch = 0; ; versuch++) {
    const neu = await seite
      .evaluate(() => window.oberwelle !== undefined && document.getElementById('ende').hidden)
      .catch(() => false);
    if (neu) break;
    if (versuch > 200) throw new Error('die Seite startete nicht neu');
    await new Promise((weiter) => setTimeout(weiter, 50));
  }
  await seite.evaluate(() => window.oberwelle.bereit.then(() => true));
}

// The scenario as a script, run by the reference for its pictures; the page
// runs it step by step with the checks in between.
export async function bedienszenario(seite) {
  const schritte = [];
  const s = (zeile, pruefen) => schritte.push({ zeile, pruefen });
  const zustand = () => seite.evaluate(() => {
    const f = document.activeElement;
    return {
      fokus: f ? f.id : '',
      markiert: f && f.tagName === 'INPUT' && f.type === 'text'
        ? f.selectionStart === 0 && f.selectionEnd === f.value.length && f.value.length > 0
        : false,
      wert: f && f.tagName === 'INPUT' ? f.value : '',
      boxen: window.oberwelle.boxenGezeigt,
      tastatur: f ? f.dataset.tastatur !== undefined : false,
      rahmen: f ? getComputedStyle(f).outlineStyle : '',
    };
  });

  s('bild start', async () => {
    const z = await zustand();
    assert.equal(z.fokus, 'EA0');
    assert.ok(z.markiert, 'EA0 hat seinen Text nicht markiert');
    const lage = await seite.$eval('#fenster', (e) => [e.getBoundingClientRect().x, e.getBoundingClientRect().y]);
    // At the left edge, right below the strip.
    assert.deepEqual(lage, [0, LEISTE]);
  });
  // Clicking into a field selects its text; typing replaces it; Tab leaves it.
  s('klick EA1');
  s('tippe 60');
  s('taste Tab');
  s('bild A1 = 60', async () => {
    const z = await zustand();
    assert.equal(z.fokus, 'EP1');
    assert.ok(z.markiert);
  });
  // By Tab alone: the next field is entered with its text selected.
  s('tippe 45');
  s('taste Tab');
  s('tippe 5');
  s('taste Enter');
  s('bild Phi1 und A2 per Tab und Enter', async () => assert.equal((await zustand()).fokus, 'EP2'));
  // A refused text: the box, the focus back in the field with its text selected.
  s('klick EA3');
  s('tippe 12 V');
  s('taste Tab', async () => {
    const box = await boxLesen(seite);
    assert.deepEqual(box, {
      titel: 'Fehler',
      text: 'Ihre Eingabe   12 V\nenthält unzulässige Zeichen!',
      okHatFokus: true,
      symbol: true,
    });
    await tastenDruecken(seite, 'Escape');
    const z = await zustand();
    assert.equal(z.fokus, 'EA3');
    assert.equal(z.wert, '12 V');
    assert.ok(z.markiert, 'der abgelehnte Text ist nicht markiert');
  });
  s('bild nach der Ablehnung');
  // A press on a button while the field holds the refused text: one box,
  // no action, the focus back in the field.
  s('klick Button1', async () => {
    const vorher = (await zustand()).boxen;
    assert.notEqual(await boxLesen(seite), null, 'keine Meldung beim Druck auf Frequenzgang');
    await seite.click('#box-ok');
    const z = await zustand();
    assert.equal(z.boxen, vorher, 'mehr als eine Meldung');
    assert.equal(z.fokus, 'EA3');
    assert.ok(z.markiert);
  });
  s('bild kein Frequenzgang nach der Ablehnung');
  // Every button; the first press on the output button right after typing
  // takes the field over, rewrites the button's caption during the press
  // and still clicks.
  s('tippe 20,5');
  s('klick B_ua');
  s('bild A3 = 20,5, UA anzeigen');
  s('klick Button1');
  s('bild Frequenzgang');
  // The output choice by click and by the arrow keys, wrapping round.
  s('klick RG_Ua_Wahl_4');
  s('bild U C gewählt');
  s('taste Runter');
  s('bild Pfeil nach unten: U R1', async () => {
    const z = await zustand();
    assert.equal(z.fokus, 'RG_Ua_Wahl_0');
    const tabindex = await seite.$$eval('input[type=radio]', (r) => r.map((i) => i.tabIndex));
    assert.deepEqual(tabindex, [19, -1, -1, -1, -1]);
    // The browser's own order follows the desktop's focus order.
    const reihe = await seite.$$eval('[tabindex]', (e) => e.filter((x) => x.tabIndex > 0)
      .sort((a, b) => a.tabIndex - b.tabIndex).map((x) => x.id));
    assert.deepEqual(reihe, ['EA0', 'EA1', 'EP1', 'EA2', 'EP2', 'EA3', 'EP3', 'EA4', 'EP4', 'E_f1',
      'E_w1', 'Bende', 'Binvertier', 'E_r1', 'E_r2', 'E_r3', 'E_l', 'E_c', 'RG_Ua_Wahl_0',
      'Button1', 'B_ua']);
  });
  s('taste Hoch');
  s('taste Links');
  s('bild Pfeile zurück: U L');
  s('taste Rechts');
  s('bild Pfeil nach rechts: U C');
  // Values that step: Up three times in E_c through the E12 series, each
  // press one take-over and one picture; with Shift a decade up, Page Down
  // a decade down; in EP1 a typed text taken over before its step.
  s('klick E_c');
  s('taste Hoch');
  s('taste Hoch');
  s('taste Hoch', async () => {
    const z = await zustand();
    assert.equal(z.fokus, 'E_c');
    assert.equal(z.wert, ' 1.80000E-006');
    assert.ok(z.markiert, 'der gestufte Wert ist nicht markiert');
  });
  s('bild C drei Schritte hoch');
  s('taste ShiftHoch');
  s('bild C eine Dekade hoch');
  s('taste BildRunter');
  s('taste Runter');
  s('bild C eine Dekade und einen Schritt herunter', async () => {
    assert.equal((await zustand()).wert, ' 1.50000E-006');
  });
  s('klick EP1');
  s('tippe 12,3');
  s('taste Hoch');
  s('bild Phi1 getippt und einen Grad hoch', async () => {
    const z = await zustand();
    assert.equal(z.fokus, 'EP1');
    assert.equal(z.wert, ' 1.30000E+001');
  });
  // The whole focus order by Tab, one step back by Shift+Tab.
  for (let i = 0; i < 21; i++) s('taste Tab');
  s('bild einmal rundum');
  s('taste ShiftTab');
  s('bild einmal zurück');
  // "Invertieren" twice: by the mouse, then by Enter on the focused button
  // reached by the keyboard, which shows a plain focus frame.
  s('klick Binvertier');
  s('bild hell');
  s('taste ShiftTab');
  s('taste Tab', async () => {
    const z = await zustand();
    assert.equal(z.fokus, 'Binvertier');
    assert.ok(z.tastatur);
    assert.equal(z.rahmen, 'solid');
  });
  s('taste Enter');
  s('bild wieder dunkel');
  s('klick Bende');
  s('bild beendet', async () => {
    const ende = await seite.$eval('#ende', (e) => (e.hidden ? '' : e.textContent.trim()));
    assert.match(ende, /^Das Programm wurde beendet\./);
    const vorher = await seite.$eval('#EA1', (e) => e.value);
    const [x, y] = await mitte(seite, 'EA1');
    await seite.mouse.click(x, y);
    await seite.keyboard.type('99');
    assert.equal(await seite.$eval('#EA1', (e) => e.value), vorher, 'die Seite nimmt nach Beenden noch Eingaben');
  });

  const skript = schritte.map((x) => x.zeile);
  const referenz = await referenzLaufen(skript);
  let i = 0;
  for (const { zeile, pruefen } of schritte) {
    const ist = await zeileAusfuehren(seite, zeile);
    if (ist !== null) {
      const soll = referenz[i++];
      assert.equal(ist.hash, soll.hash, `Bild "${soll.name}" weicht vom Desktop ab`);
      steuerelementeVergleichen(ist, soll);
    }
    if (pruefen) await pruefen();
  }
  assert.equal(await seite.evaluate(() => window.oberwelle.boxenGezeigt), 2);

  // Starting again gives the start picture.
  await neuStarten(seite);
  assert.equal(await seite.evaluate(hashInDerSeite), referenz[0].hash);
}
