// What a user takes away from the page: a context menu on the drawing area
// with the picture as a PNG (to save or to copy), the values as a CSV table,
// the link and the printout. The files are made by the core (ow_png, ow_csv);
// the page only offers them. Fields keep the browser's own menu, so the menu
// changes no key that a field or the form uses.
'use strict';

(function () {

  const fenster = document.getElementById('fenster');
  const menue = document.getElementById('kontextmenue');
  // The entries and the file names come from the core's table once it is
  // loaded; until then the menu has none and does not open.
  let eintraege = [];
  let dateien = null;
  const druckwerte = document.getElementById('druckwerte');
  // The element that held the focus before the menu took it.
  let vorherFokus = null;
  let langerDruck = null;

  const kern = () => window.oberwelle.kern;

  function ausgabeLesen() {
    const k = kern();
    const zeiger = k._ow_ausgabe();
    return k.HEAPU8.slice(zeiger, zeiger + k._ow_ausgabe_laenge());
  }

  // The core's picture file: the picture as shown at the screen's
  // resolution with the parameters beside it, carrying the whole link (the
  // page's address and the setup's fragment).
  function pngBlob() {
    const k = kern();
    const adresse = location.href.split('#')[0];
    const laenge = k.lengthBytesUTF8(adresse) + 1;
    const zeiger = k._malloc(laenge);
    k.stringToUTF8(adresse, zeiger, laenge);
    k._ow_png(zeiger);
    k._free(zeiger);
    return new Blob([ausgabeLesen()], { type: 'image/png' });
  }

  function herunterladen(blob, name) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }

  function csvSpeichern() {
    if (!kern()._ow_csv()) {
      window.oberwelle.meldungZeigen(new TextDecoder().decode(ausgabeLesen()));
      return;
    }
    herunterladen(new Blob([ausgabeLesen()], { type: 'text/csv;charset=utf-8' }), dateien.wertedatei);
  }

  // The parameters below the printed picture: each field's name and text, and
  // the output chosen.
  function druckwerteSetzen() {
    druckwerte.replaceChildren();
    const zeile = (name, wert) => {
      const dt = document.createElement('dt');
      dt.textContent = name;
      const dd = document.createElement('dd');
      dd.textContent = wert;
      druckwerte.append(dt, dd);
    };
    for (const feld of fenster.querySelectorAll('input[type=text]'))
      zeile(feld.getAttribute('aria-label'), feld.value);
    const item = fenster.querySelector('input[type=radio]:checked');
    if (item) zeile('Ausgang', item.parentElement.textContent.trim());
  }

  const kopierenMoeglich = () =>
    window.isSecureContext && typeof ClipboardItem === 'function' && !!navigator.clipboard?.write;
  const textKopierenMoeglich = () => window.isSecureContext && !!navigator.clipboard?.writeText;

  const AKTIONEN = {
    png: { aktion: () => herunterladen(pngBlob(), dateien.bilddatei) },
    kopieren: {
      moeglich: kopierenMoeglich,
      aktion: () => navigator.clipboard.write([new ClipboardItem({ 'image/png': pngBlob() })]),
    },
    csv: { aktion: csvSpeichern },
    link: { moeglich: textKopierenMoeglich, aktion: () => navigator.clipboard.writeText(location.href) },
    drucken: { aktion: () => window.print() },
  };

  function aufbauen(mitnahme) {
    eintraege = mitnahme.eintraege
      .filter(({ kennung }) => kennung in AKTIONEN)
      .map(({ kennung, text }) => {
        const eintrag = document.createElement('button');
        eintrag.type = 'button';
        eintrag.setAttribute('role', 'menuitem');
        eintrag.tabIndex = -1;
        eintrag.dataset.aktion = kennung;
        eintrag.textContent = text;
        return eintrag;
      });
    menue.replaceChildren(...eintraege);
    dateien = mitnahme;
  }

  // The menu opens only while the form takes input: not over a box, not
  // after "Beenden".
  function formBereit() {
    return eintraege.length > 0 && kern() !== null && !document.getElementById('box').open && !fenster.inert;
  }

  function oeffnen(x, y) {
    vorherFokus = document.activeElement;
    for (const e of eintraege) {
      const moeglich = AKTIONEN[e.dataset.aktion].moeglich;
      e.setAttribute('aria-disabled', moeglich && !moeglich() ? 'true' : 'false');
    }
    menue.hidden = false;
    const breite = menue.offsetWidth;
    const hoehe = menue.offsetHeight;
    menue.style.left = Math.max(0, Math.min(x, window.innerWidth - breite)) + 'px';
    menue.style.top = Math.max(0, Math.min(y, window.innerHeight - hoehe)) + 'px';
    eintraege[0].focus();
  }

  function schliessen(fokusZurueck) {
    if (menue.hidden) return;
    menue.hidden = true;
    if (fokusZurueck && vorherFokus && vorherFokus.isConnected) vorherFokus.focus({ preventScroll: true });
    vorherFokus = null;
  }

  function waehlen(eintrag) {
    if (eintrag.getAttribute('aria-disabled') === 'true') return;
    schliessen(true);
    Promise.resolve()
      .then(AKTIONEN[eintrag.dataset.aktion].aktion)
      .catch(() => {});
  }

  // Right click, the menu key and Shift+F10 all come as the contextmenu
  // event; on a field the browser's own menu stays.
  function kontextmenue(ereignis) {
    if (ereignis.target.closest('input[type=text]') || !formBereit()) return;
    ereignis.preventDefault();
    let { clientX: x, clientY: y } = ereignis;
    if (x === 0 && y === 0) {
      const r = (document.activeElement || fenster).getBoundingClientRect();
      x = r.left;
      y = r.bottom;
    }
    oeffnen(x, y);
  }

  function menueTaste(ereignis) {
    const i = eintraege.indexOf(document.activeElement);
    const n = eintraege.length;
    const ziele = { ArrowDown: (i + 1) % n, ArrowUp: (i - 1 + n) % n, Home: 0, End: n - 1 };
    if (ereignis.key in ziele) {
      eintraege[ziele[ereignis.key]].focus();
    } else if (ereignis.key === 'Enter' || ereignis.key === ' ') {
      if (i >= 0) waehlen(eintraege[i]);
    } else if (ereignis.key === 'Escape' || ereignis.key === 'Tab') {
      schliessen(true);
    } else {
      return;
    }
    ereignis.preventDefault();
    ereignis.stopPropagation();
  }

  // A long press on a touch screen, where the browser sends no contextmenu.
  function beruehrt(ereignis) {
    if (ereignis.touches.length !== 1 || ereignis.target.closest('input[type=text]')) return;
    const { clientX, clientY } = ereignis.touches[0];
    langerDruck = setTimeout(() => {
      langerDruck = null;
      if (formBereit()) oeffnen(clientX, clientY);
    }, 600);
  }

  function beruehrungVorbei() {
    clearTimeout(langerDruck);
    langerDruck = null;
  }

  fenster.addEventListener('contextmenu', kontextmenue);
  fenster.addEventListener('touchstart', beruehrt, { passive: true });
  for (const art of ['touchend', 'touchmove', 'touchcancel']) fenster.addEventListener(art, beruehrungVorbei);
  menue.addEventListener('keydown', menueTaste);
  menue.addEventListener('click', (ereignis) => {
    const eintrag = ereignis.target.closest('[role=menuitem]');
    if (eintrag) waehlen(eintrag);
  });
  menue.addEventListener('contextmenu', (ereignis) => ereignis.preventDefault());
  document.addEventListener('mousedown', (ereignis) => {
    if (!menue.contains(ereignis.target)) schliessen(false);
  }, true);
  window.addEventListener('blur', () => schliessen(false));
  window.addEventListener('beforeprint', druckwerteSetzen);
  window.oberwelle.bereit.then(() => aufbauen(window.oberwelle.tabelle.mitnahme)).catch(() => {});
})();
