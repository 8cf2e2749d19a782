// The page's control of the screen's greys, its counterpart of the window's
// Screen Greys dialog: the numbers of the two patches of the calibration
// add-in that blend into their fields, the greys they stand for, and the
// button that downloads the calibration add-in.
'use strict';

// The controls of the settings that no list of modes, check box or slider
// shows, by the key of the row: each makes itself at the end of the
// settings from its row {key, caption, help, lowest, highest} and the page's side {answerTo,
// busyWith, chosen, download}, and gives back {show(value)}.
const askedControls = {
  greys: makeScreenGreys,
};

async function makeScreenGreys(row, page) {
  const $ = (id) => document.getElementById(id);
  const fieldset = Object.assign(document.createElement('fieldset'), { id: 'screengreys', className: 'choices' });
  const legend = document.createElement('legend');
  legend.textContent = row.caption;
  const patchField = (id, caption) => {
    const label = document.createElement('label');
    label.append(caption, ' ', Object.assign(document.createElement('input'), { id, type: 'number', step: 1 }));
    return label;
  };
  const value = Object.assign(document.createElement('output'), { id: 'greysvalue', title: row.help });
  value.htmlFor = 'level1patch level2patch';
  value.setAttribute('aria-live', 'polite');
  const button = Object.assign(document.createElement('button'), { id: 'calibrationbutton', type: 'button',
                                                                   textContent: 'Calibration add-in' });
  const note = Object.assign(document.createElement('p'), { id: 'greysnote', className: 'note' });
  fieldset.append(legend, patchField('level1patch', 'Top half patch'), patchField('level2patch', 'Bottom half patch'),
                  value, button, note);
  $('controls').append(fieldset);

  // How to read the calibration add-in, as the tip of the button and of the
  // whole, and what the greys change.
  const calibration = await page.answerTo('calibration');
  if (calibration) {
    button.title = calibration.reading;
    fieldset.title = calibration.reading;
    note.textContent = calibration.note;
  }
  // Each field holds to the patches whose greys lie within the row's range.
  const within = await page.answerTo('patchesWithin', { lowest: row.lowest, highest: row.highest });
  if (within)
    for (const level of ['level1', 'level2'])
      Object.assign($(`${level}patch`), { min: within[level].first, max: within[level].last });

  // Two patch numbers become the screen's greys, rendered with, kept and a
  // step to undo; numbers that give none are refused in words and change
  // nothing.
  const choosePatches = async () => {
    const patches = { level1: Number($('level1patch').value), level2: Number($('level2patch').value) };
    const answer = await page.answerTo('greysOfPatches', patches);
    if (!answer) return;
    if (answer.refusal !== undefined) {
      value.value = answer.refusal;
      return;
    }
    value.value = answer.greys;
    await page.chosen(row, answer.greys);
  };
  for (const patch of ['level1patch', 'level2patch']) $(patch).addEventListener('change', page.busyWith(choosePatches));
  button.addEventListener('click', page.busyWith(async () => {
    const answer = await page.answerTo('calibration');
    if (answer) page.download(answer.addin, 'greys.adn', 'application/x-organiser-addin');
  }));

  // The greys and the patches nearest to them.
  const show = page.busyWith(async (greys) => {
    value.value = greys;
    const patches = await page.answerTo('patchesOfGreys', { greys });
    if (!patches) return;
    $('level1patch').value = patches.level1;
    $('level2patch').value = patches.level2;
  });
  return { show };
}
