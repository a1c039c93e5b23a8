// The page of the browser edition. It builds the form's controls from the
// control table that the core hands over, shows what the core writes, and
// reports every action of the user to the core, which decides everything:
// the page decides no focus move, takes no field over and runs no handler itself.
'use strict';

(function () {

  const fenster = document.getElementById('fenster');
  const leinwand = document.getElementById('bild');
  const kontext = leinwand.getContext('2d', { alpha: false });
  const box = document.getElementById('box');
  const ende = document.getElementById('ende');
  const rechenweg = window.oberwelleRechenweg;

  let kern = null;
  // Controls by name, and the focusable ones by their element number.
  const nachName = new Map();
  const nachNummer = [];
  const items = [];
  let bild = null;
  let ersterBild = true;
  // The control a mouse press reached; its release in a field is the click.
  let zugelassenerDruck = null;
  // The field a drag started in, so that a text moved within it is known.
  let gezogenAus = null;
  let boxenGezeigt = 0;
  // The core's control table, the names of the kinds of control in it, and
  // the window's size.
  let tabelle = null;
  let art = null;
  let breite = 0;
  let hoehe = 0;
  let flaechenfarbe = '';

  function nummerVon(element) {
    const n = element && element.dataset ? element.dataset.nummer : undefined;
    return n === undefined ? -1 : Number(n);
  }

  function istFeld(element) {
    return element !== null && element.classList.contains(art.Feld);
  }

  function istKnopf(element) {
    return element.classList.contains(art.Knopf);
  }

  function istLabel(zeile) {
    return zeile.art === art.Label || zeile.art === art.Wertlabel;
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
      case art.Feld:
        element = document.createElement('input');
        element.type = 'text';
        element.spellcheck = false;
        element.autocomplete = 'off';
        element.maxLength = tabelle.feld_hoechstlaenge;
        element.value = zeile.text;
        break;
      case art.Knopf:
        element = document.createElement('button');
        element.type = 'button';
        element.textContent = zeile.text;
        break;
      case art.Radiogruppe:
        element = document.createElement('div');
        element.setAttribute('role', 'radiogroup');
        break;
      default:
        element = document.createElement('div');
        element.textContent = zeile.text;
    }
    element.classList.add('steuer', zeile.art);
    element.id = zeile.name;
    element.dataset.name = zeile.name;
    const [links, oben, breite, hoehe] = zeile.kasten;
    element.style.left = links + 'px';
    element.style.top = oben + 'px';
    if (istLabel(zeile)) {
      // A label grows with its caption, as on the desktop.
      element.style.minWidth = breite + 'px';
    } else {
      element.style.width = breite + 'px';
    }
    element.style.height = hoehe + 'px';
    schriftSetzen(element, zeile.schrift, istLabel(zeile));
    if (zeile.art === art.Panel) element.style.background = flaechenfarbe;
    if (zeile.nummer !== undefined) {
      element.dataset.nummer = zeile.nummer;
      element.tabIndex = zeile.reihenplatz;
      nachNummer[zeile.nummer] = element;
    }
    if (zeile.zugangsname !== undefined) zugangSetzen(element, zeile);
    (zeile.eltern ? nachName.get(zeile.eltern) : fenster).appendChild(element);
    nachName.set(zeile.name, element);
    if (zeile.art === art.Radiogruppe) itemsAnlegen(element);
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
      knopf.dataset.reihenplatz = item.reihenplatz;
      zugangSetzen(knopf, item);
      const text = document.createElement('span');
      text.textContent = item.text;
      rahmen.append(knopf, text);
      gruppe.appendChild(rahmen);
      nachNummer[item.nummer] = knopf;
      nachName.set(item.name, knopf);
      items.push(knopf);
    });
    itemWaehlen(tabelle.startitem);
  }

  function aufbauen() {
    art = tabelle.arten;
    [breite, hoehe] = tabelle.groesse;
    fenster.style.width = breite + 'px';
    fenster.style.height = hoehe + 'px';
    document.title = tabelle.titel;
    const [r, g, b] = tabelle.flaechenfarbe;
    flaechenfarbe = `rgb(${r}, ${g}, ${b})`;
    schriftSetzen(fenster, tabelle.fensterschrift, false);
    for (const zeile of tabelle.steuerelemente) anlegen(zeile);
    ansageAnlegen();
  }

  // --- what the core calls ---------------------------------------------------

  function textSetzen(name, text) {
    const element = nachName.get(name);
    if (!element) return;
    if (istFeld(element)) element.value = text;
    else inhaltErsetzen(element, text);
  }

  // A caption is changed in its text node rather than replaced by a new one:
  // the core rewrites a button's caption during the mouse press on it, and
  // WebKit sends no click when the node under the press has left the page.
  function inhaltErsetzen(element, text) {
    const knoten = element.firstChild;
    if (knoten !== null && knoten === element.lastChild && knoten.nodeType === Node.TEXT_NODE) knoten.data = text;
    else element.textContent = text;
  }

  function feldfarbeSetzen(nummer, r, g, b) {
    nachNummer[nummer].style.backgroundColor = `rgb(${r}, ${g}, ${b})`;
  }

  function feldinhalt(nummer) {
    return nachNummer[nummer].value;
  }

  function fokus() {
    return nummerVon(document.activeElement);
  }

  function fokusGeben(nummer, tastatur) {
    const element = nachNummer[nummer];
    element.focus({ preventScroll: true });
    // Buttons and items show their focus frame when the keyboard or a focus
    // move brought the focus, not after a mouse press.
    if (tastatur) element.dataset.tastatur = '';
    else delete element.dataset.tastatur;
  }

  function textMarkieren(nummer) {
    nachNummer[nummer].select();
  }

  // Every control's tab index is its place in the core's focus order, so
  // that the browser's own order (as assistive software may follow it) is
  // the desktop's; the page moves the focus itself on Tab. Only the selected
  // item stands in the tab order.
  function itemWaehlen(index) {
    items.forEach((knopf, i) => {
      knopf.checked = i === index;
      knopf.tabIndex = i === index ? Number(knopf.dataset.reihenplatz) : -1;
    });
  }

  function titelSetzen(titel) {
    document.title = titel;
  }

  // The rasteriser's buffer inside the wasm memory, wrapped by ImageData
  // without a copy; putImageData copies it into the canvas.
  function bildZeigen(pixel, breite, hoehe) {
    if (leinwand.width !== breite || leinwand.height !== hoehe) {
      leinwand.width = breite;
      leinwand.height = hoehe;
      bild = null;
    }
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
    document.getElementById('box-text').textContent = text;
    box.dataset.art = fehler ? 'gleitkommafehler' : 'eingabefehler';
    boxenGezeigt++;
    box.showModal();
    document.getElementById('box-ok').focus();
  }

  function boxBeantworten() {
    if (!box.open) return;
    box.close();
    if (lokaleBox) {
      lokaleBox.focus({ preventScroll: true });
      lokaleBox = null;
      return;
    }
    kern._ow_box_beantwortet();
  }

  // A fault box of the page's own, for a file the core could not make: the
  // form knows nothing of it, so its answer goes back to the focus only.
  let lokaleBox = null;
  function meldungZeigen(text) {
    const vorher = document.activeElement || document.body;
    boxZeigen(true, document.querySelector('title').textContent, text);
    lokaleBox = vorher;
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

  // --- the link ---------------------------------------------------------------

  // The address is the link of what is shown: the core tells every change,
  // and the page replaces its history entry with it, so that a reload or a
  // bookmark comes back to the same setup. The entry is written once per
  // turn of the event loop, after the handler that changed it: a history
  // update costs Chromium a few milliseconds, which so stay out of the
  // handler that draws, and several changes in one turn make one update.
  let verweisOffen = null;
  function verweisZeigen(fragment) {
    if (verweisOffen === null) setTimeout(verweisSchreiben, 0);
    verweisOffen = fragment;
  }

  // The page's address without its fragment.
  function adresseOhneVerweis() {
    return location.href.split('#')[0];
  }

  function verweisSchreiben() {
    const fragment = verweisOffen;
    verweisOffen = null;
    verweisUebergebenAls = null;
    try {
      history.replaceState(history.state, '', adresseOhneVerweis() + fragment);
    } catch {
      // A browser that keeps a page opened as a file from changing its address.
    }
  }

  // The link the page was opened with, for the core's activation to apply;
  // the core reads it and refuses what it cannot take, the page runs nothing.
  function verweisVormerken() {
    if (location.hash !== '') verweisUebergeben(kern._ow_verweis_vormerken);
  }

  function verweisUebergeben(ausfuehren) {
    const fragment = location.hash;
    const laenge = kern.lengthBytesUTF8(fragment) + 1;
    const zeiger = kern._malloc(laenge);
    kern.stringToUTF8(fragment, zeiger, laenge);
    ausfuehren(zeiger);
    kern._free(zeiger);
  }

  // A fragment typed or pasted into the open tab, or reached by Back or
  // Forward, is applied as opening the page with it; the core ignores the
  // link it told last, which the page's own writes put into the address.
  // Both events come for one change; the second finds the fragment handed in.
  let verweisUebergebenAls = null;
  function verweisGeaendert() {
    if (location.hash === verweisUebergebenAls || fenster.classList.contains('beendet')) return;
    verweisUebergebenAls = location.hash;
    verweisUebergeben(kern._ow_verweis_oeffnen);
  }

  // "Neu starten" starts from the start values, not from the last link: the
  // address without a fragment loads the page anew in the same history entry.
  function neuStarten() {
    location.replace(adresseOhneVerweis());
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
    if (istFeld(ziel) && ereignis.key in tabelle.schritttasten && !ereignis.isComposing &&
        !ereignis.ctrlKey && !ereignis.altKey && !ereignis.metaKey) {
      // Up, Down, Page Up and Page Down step the field's value; the core
      // answers whether the key was the field's, which then neither moves
      // the caret nor scrolls the page.
      if (kern._ow_wert_schritt(nummer, tabelle.schritttasten[ereignis.key], ereignis.shiftKey ? 1 : 0))
        ereignis.preventDefault();
    } else if (istFeld(ziel) && ereignis.key === 'Enter') {
      // The field never receives Enter: it moves the focus on.
      ereignis.preventDefault();
      kern._ow_ext_key(nummer);
    } else if (istKnopf(ziel) && ereignis.key === 'Enter') {
      ereignis.preventDefault();
      kern._ow_knopf(nummer);
    } else if (ziel.type === 'radio' && ereignis.key in tabelle.pfeiltasten) {
      ereignis.preventDefault();
      kern._ow_pfeiltaste(tabelle.pfeiltasten[ereignis.key]);
    }
  }

  // The wheel over the focused field steps its value, a step per notch,
  // with Shift a large one, and does not scroll the page; over anything else
  // the page scrolls as usual. A notch is 100 pixels, 3 lines or a page;
  // touchpads and fine wheels send parts of it, which add up. Some engines
  // turn a Shift-wheel sideways, so a sideways turn counts when there is no
  // upright one.
  let radRest = 0;
  function radGedreht(ereignis) {
    const ziel = ereignis.target;
    if (!istFeld(ziel) || document.activeElement !== ziel) {
      radRest = 0;
      return;
    }
    ereignis.preventDefault();
    const weg = ereignis.deltaY !== 0 ? ereignis.deltaY : ereignis.deltaX;
    const kerbe = ereignis.deltaMode === WheelEvent.DOM_DELTA_LINE ? 3
      : ereignis.deltaMode === WheelEvent.DOM_DELTA_PAGE ? 1 : 100;
    radRest -= weg / kerbe;
    const nummer = nummerVon(ziel);
    const umschalt = ereignis.shiftKey ? 1 : 0;
    for (; radRest >= 1; radRest -= 1) kern._ow_wert_schritt(nummer, tabelle.schritttasten.ArrowUp, umschalt);
    for (; radRest <= -1; radRest += 1) kern._ow_wert_schritt(nummer, tabelle.schritttasten.ArrowDown, umschalt);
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
    } else if (istKnopf(ziel)) {
      // A mouse click, Space or the browser's own activation: the core acts
      // only if the button holds the focus.
      kern._ow_knopf(nummer);
    }
  }

  // WebKit leaves the caret where a press into a selection was, on the
  // release after the click's handlers ran (it waits for the release in case
  // the press drags the selection), and so undoes the core's selection of the
  // whole text. The release of a press that reached a field keeps its default
  // away; the click then ends with what the core chose, as in every engine.
  function mausLosgelassen(ereignis) {
    if (istFeld(ereignis.target) && zugelassenerDruck === ereignis.target) ereignis.preventDefault();
  }

  function itemGeaendert(ereignis) {
    const ziel = ereignis.target;
    if (ziel.type === 'radio' && ziel.checked) kern._ow_item_gewaehlt(Number(ziel.dataset.index));
  }

  // Every focus a field loses goes to the core with the control that gains
  // it; the core decides whether the field counts as left.
  function fokusVerlassen(ereignis) {
    if (!istFeld(ereignis.target)) return;
    kern._ow_fokus_verloren(nummerVon(ereignis.target), nummerVon(ereignis.relatedTarget));
  }

  // A paste or a drop into a field: the core weighs the length the text
  // would have and refuses it, with its box, when the field cannot hold it.
  function einfuegungPruefen(ereignis, einfuegung, ersetzt) {
    const ziel = ereignis.target;
    if (!istFeld(ziel)) return;
    const laenge = ziel.value.length - ersetzt + einfuegung.length;
    if (!kern._ow_einfuegen(nummerVon(ziel), laenge)) ereignis.preventDefault();
  }

  function eingefuegt(ereignis) {
    const ziel = ereignis.target;
    const markiert = istFeld(ziel) ? ziel.selectionEnd - ziel.selectionStart : 0;
    einfuegungPruefen(ereignis, ereignis.clipboardData.getData('text/plain'), markiert);
  }

  // A text moved within its field keeps the length; any other drop adds to it.
  function abgelegt(ereignis) {
    const einfuegung = ereignis.dataTransfer.getData('text/plain');
    const verschoben = gezogenAus === ereignis.target && ereignis.dataTransfer.dropEffect === 'move';
    einfuegungPruefen(ereignis, einfuegung, verschoben ? einfuegung.length : 0);
  }

  function boxTaste(ereignis) {
    if (['Enter', ' ', 'Escape'].includes(ereignis.key)) {
      ereignis.preventDefault();
      boxBeantworten();
    } else if (ereignis.key === 'Tab') {
      ereignis.preventDefault();
    }
  }

  // --- the form's scale and place -------------------------------------------

  // The core's answer for the page's space: the form's scale (CSS pixels per
  // form pixel), its top-left corner, the scale the picture is drawn at
  // (device pixels per form pixel) and whether the page scrolls.
  let lage = { formskala: 1, links: 0, oben: 0, bildskala: 1, rollen: false };

  // The browser's zoom, as the page can see it: a zoom changes the pixel
  // ratio and shrinks the space in CSS pixels by the same factor, so that the
  // space in device pixels stays. A new pixel ratio with another space in
  // device pixels is a move to another screen, which keeps the zoom. The page
  // counts the zoom it opened at as none.
  let grundverhaeltnis = 0;
  let voriges = null;
  function zoomMessen(breite, hoehe, verhaeltnis) {
    const geraetebreite = breite * verhaeltnis;
    const geraetehoehe = hoehe * verhaeltnis;
    if (voriges === null) {
      grundverhaeltnis = verhaeltnis;
    } else if (verhaeltnis !== voriges.verhaeltnis) {
      const gleich = (a, b) => Math.abs(a - b) <= verhaeltnis + 1;
      if (!gleich(geraetebreite, voriges.breite) || !gleich(geraetehoehe, voriges.hoehe))
        grundverhaeltnis *= verhaeltnis / voriges.verhaeltnis;
    }
    voriges = { verhaeltnis, breite: geraetebreite, hoehe: geraetehoehe };
    return verhaeltnis / grundverhaeltnis;
  }

  // The space is the layout viewport without scrollbars: its client size
  // with the page's overflow hidden. A mobile browser widens innerWidth to
  // content that overflows, and a pinch shrinks it; neither changes this.
  function raumMessen() {
    const raum = document.documentElement;
    raum.style.overflow = 'hidden';
    return [raum.clientWidth, raum.clientHeight];
  }

  function lageBerechnen() {
    const [b, h] = raumMessen();
    const verhaeltnis = window.devicePixelRatio || 1;
    const lupe = window.visualViewport ? window.visualViewport.scale : 1;
    const tafelOffen = rechenweg.offen() ? 1 : 0;
    const json = kern.UTF8ToString(kern._ow_formlage(b, h, verhaeltnis, zoomMessen(b, h, verhaeltnis), lupe, tafelOffen));
    return JSON.parse(json);
  }

  // The canvas's size in form pixels, so that its buffer of
  // round(1024 bildskala) device pixels covers the form's width.
  function leinwandgroesseSetzen() {
    const s = lage.bildskala;
    leinwand.style.width = Math.round(breite * s) / s + 'px';
    leinwand.style.height = Math.round(hoehe * s) / s + 'px';
  }

  // Layout positions are multiples of 1/64 px: the next one at or above the
  // core's place, which lies on a device pixel's edge, keeps the form on it.
  function layoutpixel(wert) {
    return Math.ceil(wert * 64) / 64;
  }

  // The controls are scaled with the form, so that they stay on the picture;
  // the core draws the canvas at the picture's scale, one canvas pixel per
  // device pixel.
  function lageSetzen() {
    lage = lageBerechnen();
    document.documentElement.style.overflow = lage.rollen ? 'auto' : 'hidden';
    fenster.style.transformOrigin = '0 0';
    fenster.style.transform = lage.formskala === 1 ? '' : `scale(${lage.formskala})`;
    leinwandgroesseSetzen();
    const links = layoutpixel(lage.links);
    const oben = layoutpixel(lage.oben);
    fenster.style.left = links + 'px';
    fenster.style.top = oben + 'px';
    rechenweg.lage(lage);
    if (tabelle !== null) kern._ow_skala_setzen(lage.bildskala);
    if (ende.hidden) return;
    ende.style.left = links + Math.floor((breite * lage.formskala - ende.offsetWidth) / 2) + 'px';
    ende.style.top = oben + Math.floor((hoehe * lage.formskala - ende.offsetHeight) / 2) + 'px';
  }

  // A move to a screen of another pixel ratio (or a browser zoom) changes
  // devicePixelRatio; the query for the current ratio then stops matching.
  function pixelverhaeltnisBeobachten() {
    const anfrage = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    anfrage.addEventListener(
      'change',
      () => {
        lageSetzen();
        pixelverhaeltnisBeobachten();
      },
      { once: true },
    );
  }

  // While the page scrolls, a control that takes the focus is brought into view.
  function fokusZeigen(ereignis) {
    if (lage.rollen) ereignis.target.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  }

  // --- the picture's texts for screen readers --------------------------------

  // The canvas is hidden from assistive software; this visually hidden
  // region holds the texts the picture shows, line by line.
  let bildtextRegion = null;
  function bildtextSetzen(text) {
    if (bildtextRegion === null) {
      bildtextRegion = document.createElement('div');
      bildtextRegion.id = 'bildtext';
      bildtextRegion.className = 'nur-vorgelesen';
      bildtextRegion.setAttribute('role', 'region');
      bildtextRegion.setAttribute('aria-label', 'Bild');
      fenster.appendChild(bildtextRegion);
    }
    if (bildtextRegion.textContent !== text) bildtextRegion.textContent = text;
  }

  // A new picture is announced politely, with the core's short summary; the
  // region exists before the first picture, so that assistive software
  // follows it from the start, and a picture drawn anew at another scale,
  // with the same summary, is not announced again.
  let ansageRegion = null;
  function ansageAnlegen() {
    ansageRegion = document.createElement('div');
    ansageRegion.id = 'bildansage';
    ansageRegion.className = 'nur-vorgelesen';
    ansageRegion.setAttribute('aria-live', 'polite');
    fenster.appendChild(ansageRegion);
  }

  function bildAnsagen(text) {
    if (ansageRegion.textContent !== text) ansageRegion.textContent = text;
  }

  // A button that shows a state (the scheme, a view on the picture): pressed
  // or not, as the core says after every picture.
  function gedruecktSetzen(nummer, gedrueckt) {
    nachNummer[nummer].setAttribute('aria-pressed', String(gedrueckt));
  }

  // The accessible name the core gives a control whose caption changed.
  function zugangsnameSetzen(nummer, name) {
    const element = nachNummer[nummer];
    if (element.getAttribute('aria-label') !== name) element.setAttribute('aria-label', name);
  }

  function verbinden() {
    fenster.addEventListener('keydown', tasteGedrueckt);
    fenster.addEventListener('mousedown', mausGedrueckt, true);
    fenster.addEventListener('mouseup', mausLosgelassen);
    fenster.addEventListener('click', geklickt);
    fenster.addEventListener('change', itemGeaendert);
    fenster.addEventListener('focusout', fokusVerlassen);
    fenster.addEventListener('wheel', radGedreht, { passive: false });
    fenster.addEventListener('paste', eingefuegt);
    fenster.addEventListener('drop', abgelegt);
    fenster.addEventListener('dragstart', (ereignis) => {
      gezogenAus = ereignis.target;
    });
    fenster.addEventListener('dragend', () => {
      gezogenAus = null;
    });
    box.addEventListener('keydown', boxTaste);
    box.addEventListener('cancel', (ereignis) => {
      ereignis.preventDefault();
      boxBeantworten();
    });
    document.getElementById('box-ok').addEventListener('click', boxBeantworten);
    document.getElementById('neustart').addEventListener('click', neuStarten);
    window.addEventListener('resize', lageSetzen);
    window.addEventListener('hashchange', verweisGeaendert);
    window.addEventListener('popstate', verweisGeaendert);
    fenster.addEventListener('focusin', fokusZeigen);
    // A pinch on a touch screen: the picture drawn sharp at the magnification.
    if (window.visualViewport) window.visualViewport.addEventListener('resize', lageSetzen);
    pixelverhaeltnisBeobachten();
  }

  const seite = {
    textSetzen,
    feldfarbeSetzen,
    feldinhalt,
    fokus,
    fokusGeben,
    textMarkieren,
    itemWaehlen,
    titelSetzen,
    bildZeigen,
    bildtextSetzen,
    bildAnsagen,
    gedruecktSetzen,
    zugangsnameSetzen,
    boxZeigen,
    schliessen,
    verweisZeigen,
    ...rechenweg.seite,
  };

  async function starten() {
    performance.mark('oberwelle-skript');
    kern = await Oberwelle({ seite });
    performance.mark('oberwelle-modul');
    tabelle = JSON.parse(kern.UTF8ToString(kern._ow_steuertabelle()));
    aufbauen();
    verbinden();
    rechenweg.starten(kern, tabelle, lageSetzen);
    lageSetzen();
    kern._ow_starten(lage.bildskala, window.devicePixelRatio || 1);
    verweisVormerken();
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
    get skala() {
      return lage.bildskala;
    },
    get formskala() {
      return lage.formskala;
    },
    get tabelle() {
      return tabelle;
    },
    leinwand,
    meldungZeigen,
  };
})();
