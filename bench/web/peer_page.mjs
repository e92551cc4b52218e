// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The peer of the bench: a jsPsych 8.3 page that asks the program's first
// statement on its five-point survey-likert scale, as plain files in a
// folder that opens from the disk: the page and the packages' own
// distributed script and style sheet, unchanged.

import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

// The program's five options, top to bottom, as the window's layout has them.
const Options = [
    'очень характерно для меня',
    'скорее да, чем нет',
    '50 на 50',
    'скорее нет, чем да',
    'описание совсем не верно',
];
const FirstStatementId = '10101';

export function FirstStatement(stringsTxt) {
    for (const line of readFileSync(stringsTxt, 'utf8').split('\n')) {
        const [id, text] = line.split('\t');
        if (id === FirstStatementId)
            return text;
    }
    throw new Error(`${stringsTxt} has no text ${FirstStatementId}`);
}

const Files = [
    ['jspsych/dist/index.browser.min.js', 'jspsych.js'],
    ['jspsych/css/jspsych.css', 'jspsych.css'],
    ['@jspsych/plugin-survey-likert/dist/index.browser.min.js', 'plugin-survey-likert.js'],
];

// Writes the folder and returns the page's path.
export function WritePeerPage(folder, nodeModules, statement) {
    mkdirSync(folder, { recursive: true });
    for (const [from, to] of Files)
        copyFileSync(join(nodeModules, from), join(folder, to));
    const trial = {
        type: '@TYPE@',
        questions: [{ prompt: statement, labels: Options, required: true }],
        button_label: 'Дальше',
    };
    const script = `const jsPsych = initJsPsych();
jsPsych.run([${JSON.stringify(trial).replace('"@TYPE@"', 'jsPsychSurveyLikert')}]);`;
    const html = `<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Кворнел</title>
<script src="jspsych.js"></script>
<script src="plugin-survey-likert.js"></script>
<link rel="stylesheet" href="jspsych.css">
</head>
<body>
<script>
${script}
</script>
</body>
</html>
`;
    const page = join(folder, 'index.html');
    writeFileSync(page, html);
    return page;
}
