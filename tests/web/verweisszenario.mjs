// A link changed in the open page, as Chromium, Firefox and WebKit all run
// it: a fragment set in the address of the open tab (with refused pairs too),
// Back, Forward and the bare address give the fields, the picture, the box
// and the address that opening the page with that fragment gives on the
// desktop. `seite` needs evaluate and keyboard.press (puppeteer's page, or
// the WebDriver adapter of motoren.mjs).
import assert from 'node:assert/strict';
import { boxLesen, referenzLaufen, zeileAusfuehren } from './werkzeug.mjs';

// Changes the address (a fragment set as a user types it, Back or Forward)
// and waits for the page's answer: its own listener comes first, then the
// address it writes a turn later. The box the change brought is read and
// answered.
export async function adresseAendern(seite, art, fragment = '') {
  await seite.evaluate(
    (a, f) =>
      new Promise((weiter) => {
        window.addEventListener('hashchange', () => setTimeout(() => weiter(true), 0), { once: true });
        if (a === 'hash') location.hash = f;
        else if (a === 'zurueck') history.back();
        else history.forward();
      }),
    art,
    fragment,
  );
  const boxen = [];
  for (let box = await boxLesen(seite); box !== null; box = await boxLesen(seite)) {
    boxen.push(`${box.titel}: ${box.text}`);
    await seite.keyboard.press('Enter');
  }
  return { ...(await zeileAusfuehren(seite, 'bild')), boxen };
}

// What the desktop shows when started with the link.
export async function verweisSoll(fragment) {
  const [bild] = await referenzLaufen(fragment === '' ? ['bild'] : [`verweis ${fragment}`, 'bild']);
  return bild;
}

export function verweisGleich(ist, soll, wozu) {
  assert.equal(ist.hash, soll.hash, `${wozu}: ein anderes Bild`);
  assert.deepEqual(ist.felder, soll.felder, `${wozu}: andere Felder`);
  assert.equal(ist.item, soll.item, wozu);
  assert.equal(ist.verweis, soll.verweis, `${wozu}: eine andere Adresse`);
  assert.deepEqual(ist.boxen, soll.boxen, `${wozu}: eine andere Meldung`);
}

// On a page just opened at the bare address.
export async function verweisInDerOffenenSeite(seite) {
  const a = '#EA2=5&EP2=-30&E_w1=1e3&UA=1&fg=1';
  const b = '#EA0=abc&EA3=12%20V&E_l=0.2&UA=9&hell=1';
  verweisGleich(await adresseAendern(seite, 'hash', a), await verweisSoll(a), 'getippt');
  const mitB = await adresseAendern(seite, 'hash', b);
  verweisGleich(mitB, await verweisSoll(b), 'mit abgelehnten Paaren');
  assert.equal(mitB.verweis, '#E_l=.2&hell=1');
  verweisGleich(await adresseAendern(seite, 'zurueck'), await verweisSoll(a), 'zurück');
  verweisGleich(await adresseAendern(seite, 'vor'), await verweisSoll(mitB.verweis), 'vor');
  verweisGleich(await adresseAendern(seite, 'hash', ''), await verweisSoll(''), 'ohne Link');
  assert.equal(await seite.evaluate(() => location.href.includes('#')), false, 'ohne Link: nicht die bloße Adresse');
  assert.equal(await seite.evaluate(() => window.oberwelle.boxenGezeigt), 1);
}
