// Checks of the page that every engine must pass alike, engine-neutral as
// szenario.mjs: `seite` is puppeteer's page or anything with the same few
// methods (motoren.mjs drives WebKit so over WebDriver).
import assert from 'node:assert/strict';
import { referenzLaufen, zeileAusfuehren, zustandInDerSeite } from './werkzeug.mjs';

// Whether the focused field holds its whole text selected.
const ganzMarkiert = () => {
  const f = document.activeElement;
  return f.tagName === 'INPUT' && f.value.length > 0 && f.selectionStart === 0 && f.selectionEnd === f.value.length;
};

// A click into the field that holds the focus (EA0 at the start, EA1 reached
// by Tab) and into one that does not (EP2): each time the whole text is
// selected after the click, and the digits typed replace it, as on the
// desktop.
export async function tippenNachKlick(seite) {
  const skript = [
    'klick EA0', 'tippe 25', 'taste Tab',
    'klick EA1', 'tippe 70', 'taste Tab',
    'klick EP2', 'tippe 30', 'taste Tab',
    'bild getippt',
  ];
  for (const zeile of skript.slice(0, -1)) {
    await zeileAusfuehren(seite, zeile);
    if (zeile.startsWith('klick '))
      assert.ok(await seite.evaluate(ganzMarkiert), `nach "${zeile}" ist der Text nicht ganz markiert`);
  }
  const [soll] = await referenzLaufen(skript);
  const ist = await seite.evaluate(zustandInDerSeite);
  assert.deepEqual(ist.felder, soll.felder, 'die Felder weichen vom Desktop ab');
  // The typed numbers, not digits inserted into the old texts.
  assert.deepEqual([ist.felder[0], ist.felder[1], ist.felder[4]].map(Number), [25, 70, 30]);
}
