// What a user takes away from the page: a context menu on the drawing area
// with the picture as a PNG (to save or to copy), the values as a CSV table,
// the link and the printout. The files, the link, the entries and where the
// menu opens come from the core (ow_png, ow_csv, ow_verweis_adresse,
// ow_mitnahme, ow_menue_oeffnet); the page reports what the browser grants
// and offers what the core gives. Fields keep the browser's own menu, so the
// menu changes no key that a field or the form uses.
'use strict';

(function () {

  const fenster = document.getElementById('fenster');
  const menue = document.getElementById('kontextmenue');
  // The entries and the file names come from the core once it is loaded;
  // until then the menu has none and does not open.
  let eintraege = [];
  // What each entry does where the page stands.
  let aktionen = new Map();
  let dateien = null;
  // The core's note on what the page lacks, shown below the open menu.
  let hinweis = null;
  // A menu key or Shift+F10 is down: the contextmenu event that follows comes
  // from the keyboard.
  let menuetaste = false;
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

  // The form computes the values; a fault it shows in its own box.
  function csvSpeichern() {
    if (kern()._ow_csv())
      herunterladen(new Blob([ausgabeLesen()], { type: 'text/csv;charset=utf-8' }), dateien.wertedatei);
  }

  function verweisAdresse() {
    const k = kern();
    const basis = location.href.split('#')[0];
    const laenge = k.lengthBytesUTF8(basis) + 1;
    const zeiger = k._malloc(laenge);
    k.stringToUTF8(basis, zeiger, laenge);
    const adresse = k.UTF8ToString(k._ow_verweis_adresse(zeiger));
    k._free(zeiger);
    return adresse;
  }

  // Where the clipboard is closed to the page: the link in a box, selected,
  // so that Ctrl+C copies it, with the core's reason.
  function verweisZeigen(grund) {
    const vorher = document.activeElement;
    const dialog = document.createElement('dialog');
    dialog.id = 'verweisbox';
    dialog.setAttribute('aria-labelledby', 'verweisbox-titel');
    dialog.setAttribute('aria-describedby', 'verweisbox-grund');
    const titel = document.createElement('div');
    titel.id = 'verweisbox-titel';
    titel.textContent = 'Link kopieren';
    const text = document.createElement('p');
    text.id = 'verweisbox-grund';
    text.textContent = grund;
    const feld = document.createElement('input');
    feld.id = 'verweisbox-link';
    feld.readOnly = true;
    feld.value = verweisAdresse();
    feld.setAttribute('aria-labelledby', 'verweisbox-titel');
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = 'OK';
    dialog.append(titel, text, feld, ok);
    document.body.appendChild(dialog);
    const zu = () => dialog.close();
    ok.addEventListener('click', zu);
    feld.addEventListener('keydown', (ereignis) => {
      if (ereignis.key === 'Enter') zu();
    });
    dialog.addEventListener('close', () => {
      dialog.remove();
      if (vorher && vorher.isConnected) vorher.focus({ preventScroll: true });
    });
    dialog.showModal();
    feld.focus();
    feld.select();
  }

  // The printout: the core draws the picture for paper (the light scheme at
  // the print scale) into the print's own canvas, so that the screen's
  // picture stays as it is, and gives the parameters below it as two tables,
  // the input voltage harmonic by harmonic and the circuit's values.
  const druckbild = document.getElementById('druckbild');

  function druckbildSetzen() {
    const k = kern();
    const zeiger = k._ow_druckbild();
    if (!zeiger) return;
    const breite = k._ow_druckbild_breite();
    const hoehe = k._ow_druckbild_hoehe();
    druckbild.width = breite;
    druckbild.height = hoehe;
    const pixel = new Uint8ClampedArray(k.HEAPU8.buffer, zeiger, breite * hoehe * 4);
    druckbild.getContext('2d', { alpha: false }).putImageData(new ImageData(pixel, breite, hoehe), 0, 0);
    k._ow_druckbild_freigeben();
  }

  function tabelleBauen(kopf, zeilen) {
    const tabelle = document.createElement('table');
    if (kopf) {
      const zeile = tabelle.createTHead().insertRow();
      for (const text of kopf) {
        const th = document.createElement('th');
        th.textContent = text;
        zeile.appendChild(th);
      }
    }
    const rumpf = tabelle.createTBody();
    for (const werte of zeilen) {
      const zeile = rumpf.insertRow();
      for (const text of werte) zeile.insertCell().textContent = text;
    }
    return tabelle;
  }

  function druckSetzen() {
    if (kern() === null || window.oberwelleRechenweg.druckAuftrag) return;
    druckbildSetzen();
    const werte = JSON.parse(kern().UTF8ToString(kern()._ow_druckwerte()));
    druckwerte.replaceChildren(tabelleBauen(werte.kopf, werte.harmonische), tabelleBauen(null, werte.schaltung));
  }

  // The print's canvas holds some 27 MB; it is emptied once printed.
  function druckLeeren() {
    druckbild.width = 0;
    druckbild.height = 0;
  }

  const bildSpeichern = () => herunterladen(pngBlob(), dateien.bilddatei);

  // What each entry does, by the page's name; and what it does instead where
  // the core says so, with the core's reason.
  const AKTIONEN = {
    png: bildSpeichern,
    kopieren: () => navigator.clipboard.write([new ClipboardItem({ 'image/png': pngBlob() })]),
    csv: csvSpeichern,
    link: () => navigator.clipboard.writeText(verweisAdresse()),
    drucken: () => window.print(),
    rechenweg: () => kern()._ow_rechenweg_oeffnen(),
  };
  const ERSATZ = {
    bild_speichern: () => bildSpeichern,
    verweis_zeigen: (grund) => () => verweisZeigen(grund),
  };

  // What the browser grants the page, for the core to choose the entries.
  function lage() {
    return [
      window.isSecureContext,
      typeof ClipboardItem === 'function' && !!navigator.clipboard?.write,
      !!navigator.clipboard?.writeText,
    ].map(Number);
  }

  function aufbauen() {
    const k = kern();
    const mitnahme = JSON.parse(k.UTF8ToString(k._ow_mitnahme(...lage())));
    aktionen = new Map();
    eintraege = mitnahme.eintraege
      .filter(({ kennung }) => kennung in AKTIONEN)
      .map(({ kennung, text, ausfuehrung, hinweis: grund, ansicht }) => {
        const eintrag = document.createElement('button');
        eintrag.type = 'button';
        eintrag.setAttribute('role', 'menuitem');
        eintrag.tabIndex = -1;
        eintrag.dataset.aktion = kennung;
        eintrag.textContent = text;
        // A view is set apart from the take-aways by a line above it.
        if (ansicht) eintrag.classList.add('ansicht');
        if (grund !== '') {
          const zeile = document.createElement('span');
          zeile.className = 'grund';
          zeile.id = 'grund-' + kennung;
          zeile.textContent = grund;
          eintrag.append(zeile);
          eintrag.setAttribute('aria-label', text);
          eintrag.setAttribute('aria-describedby', zeile.id);
        }
        aktionen.set(eintrag, ausfuehrung in ERSATZ ? ERSATZ[ausfuehrung](grund) : AKTIONEN[kennung]);
        return eintrag;
      });
    menue.replaceChildren(
      ...eintraege.flatMap((e, i) => {
        if (!e.classList.contains('ansicht') || i === 0 || eintraege[i - 1].classList.contains('ansicht')) return [e];
        const trenner = document.createElement('div');
        trenner.setAttribute('role', 'separator');
        trenner.className = 'trenner';
        return [trenner, e];
      }),
    );
    dateien = mitnahme;
    if (mitnahme.hinweis !== '') {
      hinweis = document.createElement('div');
      hinweis.id = 'mitnahmehinweis';
      hinweis.setAttribute('role', 'note');
      hinweis.hidden = true;
      hinweis.textContent = mitnahme.hinweis;
      menue.after(hinweis);
      menue.setAttribute('aria-describedby', hinweis.id);
    }
  }

  // The menu opens only while the form takes input: not over a box, not
  // after "Beenden".
  function formBereit() {
    return eintraege.length > 0 && kern() !== null && !document.getElementById('box').open && !fenster.inert;
  }

  function oeffnen(x, y) {
    vorherFokus = document.activeElement;
    menue.hidden = false;
    if (hinweis) hinweis.hidden = false;
    const breite = menue.offsetWidth;
    const hoehe = menue.offsetHeight + (hinweis ? hinweis.offsetHeight : 0);
    const links = Math.max(0, Math.min(x, window.innerWidth - breite));
    const oben = Math.max(0, Math.min(y, window.innerHeight - hoehe));
    menue.style.left = links + 'px';
    menue.style.top = oben + 'px';
    if (hinweis) {
      hinweis.style.left = links + 'px';
      hinweis.style.top = oben + menue.offsetHeight + 'px';
      hinweis.style.width = breite + 'px';
    }
    eintraege[0].focus();
  }

  function schliessen(fokusZurueck) {
    if (menue.hidden) return;
    menue.hidden = true;
    if (hinweis) hinweis.hidden = true;
    if (fokusZurueck && vorherFokus && vorherFokus.isConnected) vorherFokus.focus({ preventScroll: true });
    vorherFokus = null;
  }

  function waehlen(eintrag) {
    schliessen(true);
    Promise.resolve()
      .then(aktionen.get(eintrag))
      .catch(() => {});
  }

  // The control under the pointer or with the focus, by its number; -1 for
  // the drawing area and the panels and labels on it.
  function ortVon(ziel) {
    const item = ziel.closest('.item');
    const element = item ? item.querySelector('input') : ziel.closest('[data-nummer]');
    return element ? Number(element.dataset.nummer) : -1;
  }

  // Whether the core opens the menu there. Where it does not, a field keeps
  // the browser's own menu, and elsewhere no menu opens, as on the desktop.
  function menueZulassen(ereignis, tastatur) {
    if (kern()._ow_menue_oeffnet(tastatur ? 1 : 0, ortVon(ereignis.target))) return true;
    if (!ereignis.target.closest('input[type=text]')) ereignis.preventDefault();
    return false;
  }

  // Right click, the menu key and Shift+F10 all come as the contextmenu
  // event; a key just pressed tells the keyboard's from the pointer's.
  function kontextmenue(ereignis) {
    const tastatur = menuetaste;
    menuetaste = false;
    if (!formBereit() || !menueZulassen(ereignis, tastatur)) return;
    ereignis.preventDefault();
    let { clientX: x, clientY: y } = ereignis;
    // From the keyboard the menu opens below the focused control, as on the
    // desktop; some browsers give such an event the point (0, 0).
    if (tastatur || (x === 0 && y === 0)) {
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
    if (ereignis.touches.length !== 1) return;
    const { clientX, clientY } = ereignis.touches[0];
    const ort = ortVon(ereignis.target);
    langerDruck = setTimeout(() => {
      langerDruck = null;
      if (formBereit() && kern()._ow_menue_oeffnet(0, ort)) oeffnen(clientX, clientY);
    }, 600);
  }

  function tasteGedrueckt(ereignis) {
    menuetaste = ereignis.key === 'ContextMenu' || (ereignis.key === 'F10' && ereignis.shiftKey);
  }

  function beruehrungVorbei() {
    clearTimeout(langerDruck);
    langerDruck = null;
  }

  fenster.addEventListener('contextmenu', kontextmenue);
  document.addEventListener('keydown', tasteGedrueckt, true);
  document.addEventListener('keyup', () => setTimeout(() => {
    menuetaste = false;
  }, 0), true);
  fenster.addEventListener('touchstart', beruehrt, { passive: true });
  for (const art of ['touchend', 'touchmove', 'touchcancel']) fenster.addEventListener(art, beruehrungVorbei);
  menue.addEventListener('keydown', menueTaste);
  menue.addEventListener('click', (ereignis) => {
    const eintrag = ereignis.target.closest('[role=menuitem]');
    if (eintrag) waehlen(eintrag);
  });
  menue.addEventListener('contextmenu', (ereignis) => ereignis.preventDefault());
  document.addEventListener('mousedown', (ereignis) => {
    menuetaste = false;
    if (!menue.contains(ereignis.target)) schliessen(false);
  }, true);
  window.addEventListener('blur', () => schliessen(false));
  window.addEventListener('beforeprint', druckSetzen);
  window.addEventListener('afterprint', druckLeeren);
  window.oberwelle.bereit.then(aufbauen).catch(() => {});
})();
