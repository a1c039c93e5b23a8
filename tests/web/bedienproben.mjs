// Checks of the page that every engine must pass alike, engine-neutral as
// szenario.mjs: `seite` is puppeteer's page or anything with the same few
// methods (motoren.mjs drives WebKit so over WebDriver).
import assert from 'node:assert/strict';
import { mitte, referenzLaufen, zeileAusfuehren, zustandInDerSeite } from './werkzeug.mjs';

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

// Where the context menu opens, the same as on the desktop: a right click on
// the drawing area opens it, one on a button or an item does not (and no
// other menu either); with `tastatur` Shift+F10 on a focused button opens
// it. With `felder` also a right click and Shift+F10 in a field: the
// browser's own menu stays.
export async function menueOrte(seite, { felder = true, tastatur = true } = {}) {
  await seite.evaluate(() => {
    window.menueVerhindert = null;
    window.addEventListener('contextmenu', (ereignis) => {
      window.menueVerhindert = ereignis.defaultPrevented;
    });
  });
  const lage = () => seite.evaluate(() => ({
    offen: !document.getElementById('kontextmenue').hidden,
    verhindert: window.menueVerhindert,
    fokus: document.activeElement.id,
  }));
  const rechtsklick = async (name, dx = 0) => {
    const [x, y] = await mitte(seite, name);
    await seite.mouse.click(x + dx, y, { button: 'right' });
  };
  const umschaltF10 = async () => {
    await seite.keyboard.down('Shift');
    await seite.keyboard.press('F10');
    await seite.keyboard.up('Shift');
  };

  await rechtsklick('bild', 200);
  assert.equal((await lage()).offen, true, 'Rechtsklick auf die Zeichenfläche öffnet das Menü nicht');
  await seite.keyboard.press('Escape');
  assert.equal((await lage()).offen, false);

  for (const name of ['Button1', 'RG_Ua_Wahl_2', ...(felder ? ['EA1'] : [])]) {
    await rechtsklick(name);
    const { offen, verhindert } = await lage();
    assert.equal(offen, false, `Rechtsklick auf ${name} öffnet das Menü`);
    // A field keeps the browser's menu; elsewhere none opens.
    assert.equal(verhindert, !name.startsWith('E'), `Rechtsklick auf ${name}: Menü des Browsers`);
  }

  if (!tastatur) return;
  await zeileAusfuehren(seite, 'klick Binvertier');
  await umschaltF10();
  assert.equal((await lage()).offen, true, 'Umschalt+F10 auf dem Knopf öffnet das Menü nicht');
  // Below the button, as far as the window lets it.
  const [links, oben, soll] = await seite.evaluate(() => {
    const m = document.getElementById('kontextmenue').getBoundingClientRect();
    const k = document.getElementById('Binvertier').getBoundingClientRect();
    return [m.left, m.top, [k.left, Math.min(k.bottom, window.innerHeight - m.height)]];
  });
  assert.ok(Math.abs(links - soll[0]) < 1 && Math.abs(oben - soll[1]) < 1, `Menü bei ${links}, ${oben} statt ${soll}`);
  await seite.keyboard.press('Escape');
  assert.deepEqual(await lage(), { offen: false, verhindert: true, fokus: 'Binvertier' });
  if (felder) {
    await zeileAusfuehren(seite, 'klick EA1');
    await umschaltF10();
    assert.deepEqual(await lage(), { offen: false, verhindert: false, fokus: 'EA1' });
  }
}
