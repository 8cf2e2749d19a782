// The page's control of the screen's greys, its counterpart of the window's
// Screen Greys dialog: the numbers of the two patches of the calibration
// add-in that blend into their fields, the grey beside each, the greys they
// stand for with a warning when they lie too close, and the buttons that
// download the calibration add-in, the finer one around the greys chosen
// and their check add-in.
'use strict';

// The controls of the settings that no list of modes, check box or slider
// shows, by the key of the row: each makes itself at the end of the
// settings from its row {key, caption, help, lowest, highest} and the page's
// side {answerTo, busyWith, chosen, valueOf, download}, and gives back
// {show(value)}.
const askedControls = {
  greys: makeScreenGreys,
};

async function makeScreenGreys(row, page) {
  const $ = (id) => document.getElementById(id);
  const fieldset = Object.assign(document.createElement('fieldset'), { id: 'screengreys', className: 'choices' });
  const legend = document.createElement('legend');
  legend.textContent = row.caption;
  // The grey fields' caption comes with the calibration's texts below.
  const greyCaptions = [];
  const numberField = (id, caption) => {
    const label = document.createElement('label');
    label.append(caption, ' ', Object.assign(document.createElement('input'), { id, type: 'number', step: 1 }));
    return label;
  };
  const greyField = (id) => {
    const caption = document.createElement('span');
    greyCaptions.push(caption);
    return numberField(id, caption);
  };
  const output = (id) => {
    const shown = Object.assign(document.createElement('output'), { id });
    shown.htmlFor = 'level1patch level2patch level1grey level2grey';
    shown.setAttribute('aria-live', 'polite');
    return shown;
  };
  const value = Object.assign(output('greysvalue'), { title: row.help });
  const warning = output('greyswarning');
  const button = (id, textContent = '') => Object.assign(document.createElement('button'), { id, type: 'button',
                                                                                            textContent });
  const calibrationButton = button('calibrationbutton', 'Calibration add-in');
  const finerButton = button('finerbutton');
  const checkButton = button('checkbutton');
  const note = Object.assign(document.createElement('p'), { id: 'greysnote', className: 'note' });
  fieldset.append(legend, numberField('level1patch', 'Top half patch'), greyField('level1grey'),
                  numberField('level2patch', 'Bottom half patch'), greyField('level2grey'), value, warning,
                  calibrationButton, finerButton, checkButton, note);
  $('controls').append(fieldset);

  // How to read each calibration add-in, as the tip of its button (the
  // coarse one's also of the whole), what the greys change, and the grey
  // fields' caption.
  const calibration = await page.answerTo('calibration');
  if (calibration) {
    calibrationButton.title = calibration.reading;
    fieldset.title = calibration.reading;
    note.textContent = calibration.note;
    for (const caption of greyCaptions) caption.textContent = calibration.greyCaption;
    Object.assign(finerButton, { textContent: calibration.finerCaption, title: calibration.finerReading });
    Object.assign(checkButton, { textContent: calibration.checkCaption, title: calibration.checkReading });
  }
  // Each patch field holds to the patches whose greys lie within the row's
  // range, each grey field to the range itself.
  const within = await page.answerTo('patchesWithin', { lowest: row.lowest, highest: row.highest });
  if (within)
    for (const level of ['level1', 'level2'])
      Object.assign($(`${level}patch`), { min: within[level].first, max: within[level].last });
  for (const level of ['level1', 'level2']) Object.assign($(`${level}grey`), { min: row.lowest, max: row.highest });

  // Greys the settings take become the screen's greys, rendered with, kept
  // and a step to undo, with a warning when they lie too close; greys that
  // are none are refused in words and change nothing.
  const take = async ({ greys, refusal, warning: words }) => {
    warning.value = words || '';
    if (refusal !== undefined) {
      value.value = refusal;
      return;
    }
    value.value = greys;
    await page.chosen(row, greys);
  };
  // Two patch numbers stand for greys, shown beside them.
  const choosePatches = async () => {
    const patches = { level1: Number($('level1patch').value), level2: Number($('level2patch').value) };
    const answer = await page.answerTo('greysOfPatches', patches);
    if (!answer) return;
    if (answer.refusal === undefined) {
      $('level1grey').value = answer.grey1;
      $('level2grey').value = answer.grey2;
    }
    await take(answer);
  };
  // Two greys typed set the patches nearest them.
  const chooseGreys = async () => {
    const greys = { level1: Number($('level1grey').value), level2: Number($('level2grey').value) };
    const answer = await page.answerTo('greysOfFields', greys);
    if (!answer) return;
    $('level1patch').value = answer.level1;
    $('level2patch').value = answer.level2;
    await take(answer);
  };
  for (const level of ['level1', 'level2']) {
    $(`${level}patch`).addEventListener('change', page.busyWith(choosePatches));
    $(`${level}grey`).addEventListener('change', page.busyWith(chooseGreys));
  }
  calibrationButton.addEventListener('click', page.busyWith(async () => {
    const answer = await page.answerTo('calibration');
    if (answer) page.download(answer.addin, 'greys.adn', 'application/x-organiser-addin');
  }));
  // The finer add-in around the greys in force ("fine"), or their check add-in.
  const saveCalibrationOf = (kind) => page.busyWith(async () => {
    const answer = await page.answerTo('calibrationAddin', { kind, greys: page.valueOf(row) });
    if (answer?.addin) page.download(answer.addin, answer.name, 'application/x-organiser-addin');
  });
  finerButton.addEventListener('click', saveCalibrationOf('fine'));
  checkButton.addEventListener('click', saveCalibrationOf('check'));

  // The greys, the patches nearest to them and their warning.
  const show = page.busyWith(async (greys) => {
    value.value = greys;
    const patches = await page.answerTo('patchesOfGreys', { greys });
    if (!patches) return;
    $('level1patch').value = patches.level1;
    $('level2patch').value = patches.level2;
    $('level1grey').value = patches.grey1;
    $('level2grey').value = patches.grey2;
    warning.value = patches.warning;
  });
  return { show };
}
