// Readings of the worked solution's panel, the same in every engine: run in
// the page through evaluate, they use nothing but the DOM.

// What the panel shows: open or not, where, its rectangle and the form's and
// the strip's, the chosen part and level, the section headings, the step
// names, the step counter and the whole text.
export async function tafelLesen(seite) {
  return seite.evaluate(() => {
    const tafel = document.getElementById('rechenweg');
    const rechteck = (e) => {
      const r = e.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    };
    const wahl = (id) => {
      const w = document.getElementById(id);
      return w.options[w.selectedIndex]?.textContent;
    };
    const inhalt = document.getElementById('rw-inhalt');
    return {
      offen: !tafel.hidden,
      ort: tafel.dataset.ort,
      rechteck: rechteck(tafel),
      form: rechteck(document.getElementById('fenster')),
      leiste: rechteck(document.getElementById('leiste')),
      titel: document.getElementById('rechenweg-titel').textContent,
      teil: wahl('rw-teil'),
      stufe: wahl('rw-stufe'),
      schrittweise: document.getElementById('rw-schrittweise').checked,
      abschnitte: [...inhalt.querySelectorAll('h3')].map((h) => h.textContent),
      schritte: [...inhalt.querySelectorAll('.schrittname')].map((p) => p.textContent),
      anzeige: document.getElementById('rw-anzeige').textContent,
      text: inhalt.textContent,
    };
  });
}

// The height of the first formula that holds a fraction, of its fraction,
// and of a line of the step names' text.
export async function formelHoehen(seite) {
  return seite.evaluate(() => {
    const mfrac = document.querySelector('#rw-inhalt mfrac');
    const math = mfrac?.closest('math');
    return {
      bruch: math ? math.getBoundingClientRect().height : 0,
      mfrac: mfrac ? mfrac.getBoundingClientRect().height : 0,
      zeile: document.querySelector('#rw-inhalt .schrittname').getBoundingClientRect().height,
    };
  });
}
