// The worked solution's panel and the strip above the form with its "Lernen"
// menu. The core decides what the panel shows (rechenweg_zeigen writes its
// HTML, the controls' state and the phasor diagrams), where it stands
// (ow_formlage) and what each control and key does; the page builds the
// controls from the core's texts and forwards what the user does. It is
// loaded before seite.js, which hands the functions under `seite` to the
// core and the layout to `lage`.
'use strict';

(function () {

  const leiste = document.getElementById('leiste');
  const lernen = document.getElementById('lernen');
  const lernmenue = document.getElementById('lernmenue');
  const tafel = document.getElementById('rechenweg');
  const inhalt = document.getElementById('rw-inhalt');
  const teilwahl = document.getElementById('rw-teil');
  const stufenwahl = document.getElementById('rw-stufe');
  const schrittweise = document.getElementById('rw-schrittweise');
  const zurueck = document.getElementById('rw-zurueck');
  const weiter = document.getElementById('rw-weiter');
  const anzeige = document.getElementById('rw-anzeige');
  const druck = document.getElementById('rechenweg-druck');

  let kern = null;
  let tabelle = null;
  // The control that held the focus before the panel opened: it gets it back.
  let vorherFokus = null;
  // "Rechenweg drucken" asked for the printout that follows.
  let druckAuftrag = false;
  let lageNeu = () => {};

  const offen = () => !tafel.hidden;

  function optionenSetzen(wahl, namen) {
    wahl.replaceChildren(...namen.map((name, i) => new Option(name, String(i))));
  }

  // --- what the core calls ---------------------------------------------------

  function rechenwegZeigen(html, teil, stufe, schrittweiseAn, schrittanzeige) {
    const neu = !offen();
    if (neu) vorherFokus = document.activeElement;
    inhalt.innerHTML = html;
    teilwahl.value = String(teil);
    stufenwahl.value = String(stufe);
    schrittweise.checked = schrittweiseAn;
    zurueck.hidden = weiter.hidden = !schrittweiseAn;
    if (anzeige.textContent !== schrittanzeige) anzeige.textContent = schrittanzeige;
    if (!neu) return;
    tafel.hidden = false;
    lageNeu();
    // The focus moves once the core's step has ended, so that the form sees
    // the move as any other.
    setTimeout(() => {
      if (offen() && !tafel.contains(document.activeElement)) tafel.focus({ preventScroll: true });
    }, 0);
  }

  function rechenwegSchliessen() {
    if (!offen()) return;
    const hatteFokus = tafel.contains(document.activeElement);
    tafel.hidden = true;
    inhalt.replaceChildren();
    lageNeu();
    const ziel = vorherFokus;
    vorherFokus = null;
    if (hatteFokus && ziel && ziel.isConnected) setTimeout(() => ziel.focus({ preventScroll: true }), 0);
  }

  // A diagram the core drew, into the canvas of its section: the screen's
  // panel or the printout's section.
  function zeigerbildZeigen(fuerDruck, k, pixel, breite, hoehe, formBreite, formHoehe) {
    const ort = fuerDruck ? druck : inhalt;
    const leinwand = ort.querySelector(`canvas.zeiger[data-k="${k}"]`);
    if (!leinwand) return;
    leinwand.width = breite;
    leinwand.height = hoehe;
    leinwand.style.width = formBreite + 'px';
    leinwand.style.aspectRatio = `${formBreite} / ${formHoehe}`;
    leinwand.getContext('2d', { alpha: false }).putImageData(new ImageData(pixel, breite, hoehe), 0, 0);
  }

  function rechenwegDruck(html) {
    druck.innerHTML = html;
  }

  // --- the layout ------------------------------------------------------------

  // The strip's height and the panel's place from the core's layout.
  function lage(l) {
    leiste.style.height = l.leiste + 'px';
    const t = l.tafel;
    tafel.dataset.ort = t.ort;
    if (t.ort === 'keiner') return;
    tafel.style.left = t.links + 'px';
    tafel.style.top = t.oben + 'px';
    tafel.style.width = t.breite + 'px';
    tafel.style.height = t.hoehe + 'px';
  }

  // --- what the user does ----------------------------------------------------

  // A key in the panel goes to the core unless a control of the panel uses
  // it itself (a choice its arrows, a button or box Space and Enter); the
  // core says whether it took it, else the key does its default (scrolling).
  function tasteInTafel(ereignis) {
    const ziel = ereignis.target;
    if (ereignis.altKey || ereignis.metaKey) return;
    if (ziel.tagName === 'SELECT' && ereignis.key !== 'Escape') return;
    if ((ziel.tagName === 'BUTTON' || ziel.tagName === 'INPUT') && (ereignis.key === ' ' || ereignis.key === 'Enter')) return;
    const taste = tabelle.tasten[ereignis.key];
    if (taste === undefined) return;
    if (kern._ow_rechenweg_taste(taste, ereignis.ctrlKey ? 1 : 0)) {
      ereignis.preventDefault();
      ereignis.stopPropagation();
    }
  }

  function latexText() {
    return kern.UTF8ToString(kern._ow_rechenweg_latex());
  }

  // Where the page may not write the clipboard: the text selected in a box,
  // with the core's reason, as the link is shown.
  function latexZeigen(grund) {
    const vorher = document.activeElement;
    const dialog = document.createElement('dialog');
    dialog.id = 'latexbox';
    dialog.setAttribute('aria-labelledby', 'latexbox-titel');
    dialog.setAttribute('aria-describedby', 'latexbox-grund');
    const titel = document.createElement('div');
    titel.id = 'latexbox-titel';
    titel.textContent = tabelle.texte.latex;
    const text = document.createElement('p');
    text.id = 'latexbox-grund';
    text.textContent = grund;
    const feld = document.createElement('textarea');
    feld.id = 'latexbox-text';
    feld.readOnly = true;
    feld.rows = 12;
    feld.value = latexText();
    feld.setAttribute('aria-labelledby', 'latexbox-titel');
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = 'OK';
    dialog.append(titel, text, feld, ok);
    document.body.appendChild(dialog);
    ok.addEventListener('click', () => dialog.close());
    dialog.addEventListener('close', () => {
      dialog.remove();
      if (vorher && vorher.isConnected) vorher.focus({ preventScroll: true });
    });
    dialog.showModal();
    feld.focus();
    feld.select();
  }

  function latexKopieren() {
    const lage = [window.isSecureContext, !!navigator.clipboard?.write, !!navigator.clipboard?.writeText].map(Number);
    const mitnahme = JSON.parse(kern.UTF8ToString(kern._ow_mitnahme(...lage)));
    if (mitnahme.latex.ausfuehrung === 'text_zeigen') latexZeigen(mitnahme.latex.hinweis);
    else navigator.clipboard.writeText(latexText()).catch(() => {});
  }

  // The printout of the panel: prepared before the browser prints (also for
  // a print the test runner starts), undone after it.
  function druckVormerken() {
    druckAuftrag = true;
  }

  function vorDemDruck() {
    if (!druckAuftrag) return;
    if (kern._ow_rechenweg_druck()) document.body.classList.add('rechenweg-druck');
  }

  function nachDemDruck() {
    if (!druckAuftrag) return;
    druckAuftrag = false;
    document.body.classList.remove('rechenweg-druck');
    druck.replaceChildren();
  }

  // --- the strip's menu --------------------------------------------------------

  let lerneintraege = [];
  const LERNAKTIONEN = {
    rechenweg: () => kern._ow_rechenweg_oeffnen(),
  };

  function lernmenueBauen() {
    const mitnahme = JSON.parse(kern.UTF8ToString(kern._ow_mitnahme(1, 1, 1)));
    lerneintraege = mitnahme.eintraege
      .filter(({ ansicht, kennung }) => ansicht && kennung in LERNAKTIONEN)
      .map(({ kennung, text }) => {
        const eintrag = document.createElement('button');
        eintrag.type = 'button';
        eintrag.setAttribute('role', 'menuitem');
        eintrag.tabIndex = -1;
        eintrag.dataset.aktion = kennung;
        eintrag.textContent = text;
        return eintrag;
      });
    lernmenue.replaceChildren(...lerneintraege);
  }

  function lernmenueOeffnen() {
    const r = lernen.getBoundingClientRect();
    lernmenue.style.left = r.left + 'px';
    lernmenue.style.top = r.bottom + 'px';
    lernmenue.hidden = false;
    lernen.setAttribute('aria-expanded', 'true');
    lerneintraege[0]?.focus();
  }

  function lernmenueSchliessen(fokusZurueck) {
    if (lernmenue.hidden) return;
    lernmenue.hidden = true;
    lernen.setAttribute('aria-expanded', 'false');
    if (fokusZurueck) lernen.focus({ preventScroll: true });
  }

  // The focus goes back to the button first, so that a view opened from the
  // menu gives it back there when it closes.
  function lernenWaehlen(eintrag) {
    lernmenueSchliessen(true);
    LERNAKTIONEN[eintrag.dataset.aktion]();
  }

  function lernmenueTaste(ereignis) {
    const i = lerneintraege.indexOf(document.activeElement);
    const n = lerneintraege.length;
    const ziele = { ArrowDown: (i + 1) % n, ArrowUp: (i - 1 + n) % n, Home: 0, End: n - 1 };
    if (ereignis.key in ziele) lerneintraege[ziele[ereignis.key]].focus();
    else if ((ereignis.key === 'Enter' || ereignis.key === ' ') && i >= 0) lernenWaehlen(lerneintraege[i]);
    else if (ereignis.key === 'Escape' || ereignis.key === 'Tab') lernmenueSchliessen(true);
    else return;
    ereignis.preventDefault();
    ereignis.stopPropagation();
  }

  function verbinden() {
    const befehl = (name) => () => kern._ow_rechenweg_befehl(tabelle.befehle[name]);
    const t = tabelle.texte;
    document.getElementById('rechenweg-titel').textContent = t.titel;
    document.getElementById('rw-teil-name').textContent = t.teil;
    document.getElementById('rw-stufe-name').textContent = t.stufe;
    document.getElementById('rw-schrittweise-name').textContent = t.schrittweise;
    zurueck.textContent = t.zurueck;
    weiter.textContent = t.weiter;
    const schliessen = document.getElementById('rw-schliessen');
    schliessen.setAttribute('aria-label', t.schliessen);
    schliessen.title = t.schliessen;
    const drucken = document.getElementById('rw-drucken');
    drucken.textContent = t.drucken;
    const latex = document.getElementById('rw-latex');
    latex.textContent = t.latex;
    lernen.textContent = t.lernen + ' ▾';
    lernen.setAttribute('aria-label', t.lernen);
    optionenSetzen(teilwahl, tabelle.teile);
    optionenSetzen(stufenwahl, tabelle.stufen);

    teilwahl.addEventListener('change', () => kern._ow_rechenweg_teil(Number(teilwahl.value)));
    stufenwahl.addEventListener('change', () => kern._ow_rechenweg_stufe(Number(stufenwahl.value)));
    schrittweise.addEventListener('change', () => kern._ow_rechenweg_schrittweise(schrittweise.checked ? 1 : 0));
    zurueck.addEventListener('click', befehl('zurueck'));
    weiter.addEventListener('click', befehl('weiter'));
    schliessen.addEventListener('click', befehl('schliessen'));
    drucken.addEventListener('click', () => {
      druckVormerken();
      window.print();
    });
    latex.addEventListener('click', latexKopieren);
    tafel.addEventListener('keydown', tasteInTafel);

    lernmenueBauen();
    lernen.addEventListener('click', () => (lernmenue.hidden ? lernmenueOeffnen() : lernmenueSchliessen(true)));
    lernen.addEventListener('keydown', (ereignis) => {
      if (ereignis.key === 'ArrowDown') {
        ereignis.preventDefault();
        lernmenueOeffnen();
      }
    });
    lernmenue.addEventListener('keydown', lernmenueTaste);
    lernmenue.addEventListener('click', (ereignis) => {
      const eintrag = ereignis.target.closest('[role=menuitem]');
      if (eintrag) lernenWaehlen(eintrag);
    });
    document.addEventListener('mousedown', (ereignis) => {
      if (!lernmenue.contains(ereignis.target) && ereignis.target !== lernen) lernmenueSchliessen(false);
    }, true);
    window.addEventListener('beforeprint', vorDemDruck);
    window.addEventListener('afterprint', nachDemDruck);
  }

  window.oberwelleRechenweg = {
    seite: { rechenwegZeigen, rechenwegSchliessen, rechenwegDruck, zeigerbildZeigen },
    lage,
    offen,
    // The core and its control table, once loaded; the page's layout to run
    // again when the panel opens or closes.
    starten(k, t, lageSetzen) {
      kern = k;
      tabelle = t.rechenweg;
      lageNeu = lageSetzen;
      verbinden();
    },
    druckVormerken,
    get druckAuftrag() {
      return druckAuftrag;
    },
  };
})();
