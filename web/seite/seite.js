// The page of the browser edition. It builds the form's controls from the
// control table that the core hands over, shows what the core writes, and
// reports every action of the user to the core, which decides everything:
// the page decides no focus move, takes no field over and runs no handler itself.
'use strict';

(function () {
  const BREITE = 1024;
  const HOEHE = 740;
  const PFEILE = { ArrowUp: 0, ArrowDown: 1, ArrowLeft: 2, ArrowRight: 3 };

  const fenster = document.getElementById('fenster');
  const leinwand = document.getElementById('bild');
  const kontext = leinwand.getContext('2d', { alpha: false });
  const box = document.getElementById('box');
  const ende = document.getElementById('ende');

  let kern = null;
  // Controls by name, and the focusable ones by their element number.
  const nachName = new Map();
  const nachNummer = [];
  const items = [];
  let bild = null;
  let ersterBild = true;
  // Set while the core moves the focus, so that a field losing it then is not
  // taken for a field left by some other way.
  let eigenerWechsel = false;
  // The control a mouse press reached; its release in a field is the click.
  let zugelassenerDruck = null;
  let boxenGezeigt = 0;

  function nummerVon(element) {
    const n = element && element.dataset ? element.dataset.nummer : undefined;
    return n === undefined ? -1 : Number(n);
  }

  function istFeld(element) {
    return element !== null && element.classList.contains('feld');
  }

  // --- building the controls from the table ---------------------------------

  // The width of a blank in the browser's rendering of a font.
  const blankbreiten = new Map();
  let mass = null;
  function blankbreite(pixel) {
    if (!blankbreiten.has(pixel)) {
      mass = mass || document.createElement('canvas').getContext('2d');
      mass.font = pixel + 'px Arial, "Liberation Sans", sans-serif';
      blankbreiten.set(pixel, mass.measureText(' ').width);
    }
    return blankbreiten.get(pixel);
  }

  // The desktop draws its captions with glyphs hinted to whole pixels, a
  // blank of 13 pixels' height 4 pixels wide, or the table's own blank width
  // for a label; the captions place their words by runs of blanks, so every
  // blank here gets that width too.
  function schriftSetzen(element, schrift, alsLabel) {
    element.style.fontSize = schrift.pixel + 'px';
    const blank = blankbreite(schrift.pixel);
    const soll = alsLabel && schrift.blank > 0 ? schrift.blank : Math.round(blank);
    element.style.wordSpacing = (soll - blank).toFixed(3) + 'px';
  }

  function beschreibungSetzen(element, text) {
    const id = 'beschreibung-' + (element.id || element.dataset.name);
    const hinweis = document.createElement('span');
    hinweis.id = id;
    hinweis.className = 'versteckt';
    hinweis.textContent = text;
    fenster.appendChild(hinweis);
    element.setAttribute('aria-describedby', id);
  }

  function zugangSetzen(element, zeile) {
    element.setAttribute('aria-label', zeile.zugangsname);
    beschreibungSetzen(element, zeile.beschreibung);
  }

  function anlegen(zeile) {
    let element;
    switch (zeile.art) {
      case 'feld':
        element = document.createElement('input');
        element.type = 'text';
        element.spellcheck = false;
        element.autocomplete = 'off';
        element.value = zeile.name;
        break;
      case 'knopf':
        element = document.createElement('button');
        element.type = 'button';
        element.textContent = zeile.text;
        break;
      case 'radiogruppe':
        element = document.createElement('div');
        element.setAttribute('role', 'radiogroup');
        break;
      default:
        element = document.createElement('div');
        element.textContent = zeile.art === 'wertlabel' ? tabelle.wertlabel_platzhalter : zeile.text;
    }
    element.classList.add('steuer', zeile.art);
    element.id = zeile.name;
    element.dataset.name = zeile.name;
    const [links, oben, breite, hoehe] = zeile.kasten;
    element.style.left = links + 'px';
    element.style.top = oben + 'px';
    if (zeile.art === 'label' || zeile.art === 'wertlabel') {
      // A label grows with its caption, as on the desktop.
      element.style.minWidth = breite + 'px';
    } else {
      element.style.width = breite + 'px';
    }
    element.style.height = hoehe + 'px';
    schriftSetzen(element, zeile.schrift, zeile.art === 'label' || zeile.art === 'wertlabel');
    if (zeile.art === 'panel') element.style.background = flaechenfarbe;
    if (zeile.nummer !== undefined) {
      element.dataset.nummer = zeile.nummer;
      element.tabIndex = reihenplatz(zeile.nummer);
      nachNummer[zeile.nummer] = element;
    }
    if (zeile.zugangsname !== undefined) zugangSetzen(element, zeile);
    (zeile.eltern ? nachName.get(zeile.eltern) : fenster).appendChild(element);
    nachName.set(zeile.name, element);
    if (zeile.art === 'radiogruppe') itemsAnlegen(element);
  }

  function itemsAnlegen(gruppe) {
    tabelle.ausgangsitems.forEach((item, index) => {
      const rahmen = document.createElement('label');
      rahmen.className = 'item';
      const [links, oben, breite, hoehe] = item.kasten;
      rahmen.style.left = links + 'px';
      rahmen.style.top = oben + 'px';
      rahmen.style.width = breite + 'px';
      rahmen.style.height = hoehe + 'px';
      const knopf = document.createElement('input');
      knopf.type = 'radio';
      knopf.name = 'RG_Ua_Wahl';
      knopf.id = item.name;
      knopf.dataset.name = item.name;
      knopf.dataset.nummer = item.nummer;
      knopf.dataset.index = index;
      zugangSetzen(knopf, item);
      const text = document.createElement('span');
      text.textContent = item.text;
      rahmen.append(knopf, text);
      gruppe.appendChild(rahmen);
      nachNummer[item.nummer] = knopf;
      nachName.set(item.name, knopf);
      items.push(knopf);
    });
    itemWaehlen(2);
  }

  let tabelle = null;
  let flaechenfarbe = '';

  function aufbauen() {
    const [r, g, b] = tabelle.flaechenfarbe;
    flaechenfarbe = `rgb(${r}, ${g}, ${b})`;
    schriftSetzen(fenster, tabelle.fensterschrift, false);
    for (const zeile of tabelle.steuerelemente) anlegen(zeile);
  }

  // --- what the core calls ---------------------------------------------------

  function textSetzen(name, text) {
    const element = nachName.get(name);
    if (!element) return;
    if (istFeld(element)) element.value = text;
    else element.textContent = text;
  }

  function feldfarbeSetzen(nummer, r, g, b) {
    nachNummer[nummer].style.backgroundColor = `rgb(${r}, ${g}, ${b})`;
  }

  function feldtext(nummer) {
    return nachNummer[nummer].value;
  }

  function fokus() {
    return nummerVon(document.activeElement);
  }

  function fokusGeben(nummer, tastatur) {
    const element = nachNummer[nummer];
    eigenerWechsel = true;
    try {
      element.focus({ preventScroll: true });
    } finally {
      eigenerWechsel = false;
    }
    // Buttons and items show their focus frame when the keyboard or a focus
    // move brought the focus, not after a mouse press.
    if (tastatur) element.dataset.tastatur = '';
    else delete element.dataset.tastatur;
  }

  function textMarkieren(nummer) {
    nachNummer[nummer].select();
  }

  // The place in the focus order as tab index, counted from 1, so that the
  // browser's own order (as assistive software may follow it) is the
  // desktop's; the page moves the focus itself on Tab. Every item stands in
  // the place of the selected one.
  function reihenplatz(nummer) {
    const erstesItem = tabelle.ausgangsitems[0].nummer;
    const platz = tabelle.fokusreihe.indexOf(nummer >= erstesItem ? erstesItem : nummer);
    return platz + 1;
  }

  // Only the selected item stands in the tab order.
  function itemWaehlen(index) {
    items.forEach((knopf, i) => {
      knopf.checked = i === index;
      knopf.tabIndex = i === index ? reihenplatz(Number(knopf.dataset.nummer)) : -1;
    });
  }

  function titelSetzen(titel) {
    document.title = titel;
  }

  // The rasteriser's buffer inside the wasm memory, wrapped by ImageData
  // without a copy; putImageData copies it into the canvas.
  function bildZeigen(pixel, breite, hoehe) {
    if (bild === null || bild.data.buffer !== pixel.buffer || bild.data.byteOffset !== pixel.byteOffset)
      bild = new ImageData(pixel, breite, hoehe);
    kontext.putImageData(bild, 0, 0);
    if (ersterBild) {
      ersterBild = false;
      performance.mark('oberwelle-erstes-bild');
    }
  }

  function boxZeigen(fehler, titel, text) {
    document.getElementById('box-titel').textContent = titel;
    // The carriage return of a message is a line break.
    document.getElementById('box-text').textContent = text.replace(/\r/g, '\n');
    box.dataset.art = fehler ? 'gleitkommafehler' : 'eingabefehler';
    boxenGezeigt++;
    box.showModal();
    document.getElementById('box-ok').focus();
  }

  function boxBeantworten() {
    if (!box.open) return;
    box.close();
    kern._ow_box_beantwortet();
  }

  // "Beenden": a page cannot close a tab it did not open, so it stops taking
  // input and says so, with a way to start again.
  function schliessen() {
    fenster.inert = true;
    fenster.classList.add('beendet');
    ende.hidden = false;
    lageSetzen();
    document.getElementById('neustart').focus();
  }

  // --- what the user does ----------------------------------------------------

  function tasteGedrueckt(ereignis) {
    const ziel = ereignis.target;
    const nummer = nummerVon(ziel);
    if (ereignis.key === 'Tab') {
      // The core's focus order replaces the browser's.
      ereignis.preventDefault();
      kern._ow_tab(ereignis.shiftKey ? 1 : 0);
      return;
    }
    if (nummer < 0) return;
    if (istFeld(ziel) && ereignis.key === 'Enter') {
      // The field never receives Enter: it moves the focus on.
      ereignis.preventDefault();
      kern._ow_ext_key(nummer);
    } else if (ziel.classList.contains('knopf') && ereignis.key === 'Enter') {
      ereignis.preventDefault();
      kern._ow_knopf(nummer);
    } else if (ziel.type === 'radio' && ereignis.key in PFEILE) {
      ereignis.preventDefault();
      kern._ow_pfeiltaste(PFEILE[ereignis.key]);
    }
  }

  // A press is reported before the browser moves the focus. Where the core
  // refuses it, the browser must not move the focus either. A press beside
  // every control (panels, labels, the picture) moves no focus at all, as on
  // the desktop.
  function mausGedrueckt(ereignis) {
    const item = ereignis.target.closest('.item');
    const ziel = item ? item.querySelector('input') : ereignis.target.closest('[data-nummer]');
    zugelassenerDruck = null;
    if (ziel === null) {
      ereignis.preventDefault();
      return;
    }
    if (!kern._ow_mausdruck(nummerVon(ziel))) {
      ereignis.preventDefault();
      return;
    }
    zugelassenerDruck = ziel;
    if (istFeld(ziel)) return;  // the browser gives the focus and places the caret
    // Buttons and items take the focus on a press in every browser alike.
    ereignis.preventDefault();
    if (document.activeElement !== ziel) fokusGeben(nummerVon(ziel), false);
  }

  function geklickt(ereignis) {
    const ziel = ereignis.target;
    const nummer = nummerVon(ziel);
    if (nummer < 0) return;
    if (istFeld(ziel)) {
      if (zugelassenerDruck !== ziel) return;
      zugelassenerDruck = null;
      kern._ow_click_focus(nummer);
    } else if (ziel.classList.contains('knopf')) {
      // A mouse click, Space or the browser's own activation: the core acts
      // only if the button holds the focus.
      kern._ow_knopf(nummer);
    }
  }

  function itemGeaendert(ereignis) {
    const ziel = ereignis.target;
    if (ziel.type === 'radio' && ziel.checked) kern._ow_item_gewaehlt(Number(ziel.dataset.index));
  }

  // A field that loses the focus to another control without the core moving
  // it (a screen reader, say) is taken over now.
  function fokusVerlassen(ereignis) {
    if (eigenerWechsel || !istFeld(ereignis.target)) return;
    if (nummerVon(ereignis.relatedTarget) < 0) return;
    kern._ow_fokus_verloren(nummerVon(ereignis.target));
  }

  function boxTaste(ereignis) {
    if (['Enter', ' ', 'Escape'].includes(ereignis.key)) {
      ereignis.preventDefault();
      boxBeantworten();
    } else if (ereignis.key === 'Tab') {
      ereignis.preventDefault();
    }
  }

  function lageSetzen() {
    const links = Math.max(0, Math.floor((window.innerWidth - BREITE) / 2));
    const oben = Math.max(0, Math.floor((window.innerHeight - HOEHE) / 2));
    fenster.style.left = links + 'px';
    fenster.style.top = oben + 'px';
    if (ende.hidden) return;
    ende.style.left = links + Math.floor((BREITE - ende.offsetWidth) / 2) + 'px';
    ende.style.top = oben + Math.floor((HOEHE - ende.offsetHeight) / 2) + 'px';
  }

  function verbinden() {
    fenster.addEventListener('keydown', tasteGedrueckt);
    fenster.addEventListener('mousedown', mausGedrueckt, true);
    fenster.addEventListener('click', geklickt);
    fenster.addEventListener('change', itemGeaendert);
    fenster.addEventListener('focusout', fokusVerlassen);
    box.addEventListener('keydown', boxTaste);
    box.addEventListener('cancel', (ereignis) => {
      ereignis.preventDefault();
      boxBeantworten();
    });
    document.getElementById('box-ok').addEventListener('click', boxBeantworten);
    document.getElementById('neustart').addEventListener('click', () => location.reload());
    window.addEventListener('resize', lageSetzen);
  }

  const seite = {
    textSetzen,
    feldfarbeSetzen,
    feldtext,
    fokus,
    fokusGeben,
    textMarkieren,
    itemWaehlen,
    titelSetzen,
    bildZeigen,
    boxZeigen,
    schliessen,
  };

  async function starten() {
    performance.mark('oberwelle-skript');
    kern = await Oberwelle({ seite });
    performance.mark('oberwelle-modul');
    tabelle = JSON.parse(kern.UTF8ToString(kern._ow_steuertabelle()));
    aufbauen();
    verbinden();
    lageSetzen();
    kern._ow_starten();
    // The first focus of the window: the core's start-up, then EA0 has the
    // focus with its text selected.
    kern._ow_aktivieren();
  }

  // For the tests and the measurements: the core and the canvas.
  window.oberwelle = {
    bereit: starten().catch((fehler) => {
      document.body.textContent = 'Das Programm konnte nicht geladen werden: ' + fehler;
      throw fehler;
    }),
    get kern() {
      return kern;
    },
    get boxenGezeigt() {
      return boxenGezeigt;
    },
    leinwand,
  };
})();
