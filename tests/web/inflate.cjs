// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own inflater, for browsers without DecompressionStream, against
// what zlib writes: stored, fixed-code and dynamic-code blocks, empty and
// long inputs; and every kind of damage a download can do, which must throw
// and never return wrong bytes.
// Usage: node inflate.cjs <platform/web/inflate.js>
'use strict';
const fs = require('fs');
const vm = require('vm');
const zlib = require('zlib');
const {Verdict} = require('./browser.cjs');

const context = {Uint8Array, Uint16Array, Error};
vm.runInNewContext(fs.readFileSync(process.argv[2], 'utf8'), context);
const inflate = context.kvInflate;
const verdict = new Verdict();

// Bytes that look like a program's: repeats at every distance, and runs.
function sample(size, seed) {
  const bytes = Buffer.alloc(size);
  let state = seed;
  for (let i = 0; i < size; i++) {
    state = (state * 1103515245 + 12345) >>> 0;
    bytes[i] = i > 300 && state % 3 === 0 ? bytes[i - 1 - (state >>> 8) % 300] : (state >>> 16) & 0xff;
  }
  return bytes;
}
function random(size, seed) {
  const bytes = Buffer.alloc(size);
  for (let i = 0, state = seed; i < size; i++) bytes[i] = (state = (state * 69069 + 1) >>> 0) >>> 24;
  return bytes;
}

const Cases = [
  {name: 'nothing', input: Buffer.alloc(0), options: {}},
  {name: 'one byte, fixed codes', input: Buffer.from('a'), options: {strategy: zlib.constants.Z_FIXED}},
  {name: 'a text, fixed codes', input: Buffer.from('Ваш результат: 72 из 120. '.repeat(40)),
   options: {strategy: zlib.constants.Z_FIXED}},
  {name: 'stored blocks', input: sample(200000, 7), options: {level: 0}},
  {name: 'random bytes, stored by zlib itself', input: random(70000, 3), options: {level: 9}},
  {name: 'dynamic codes, best', input: sample(300000, 11), options: {level: 9}},
  {name: 'dynamic codes, fastest', input: sample(100000, 5), options: {level: 1}},
  {name: 'runs only', input: Buffer.alloc(100000, 0x41), options: {level: 9}},
  {name: 'Huffman codes only', input: sample(50000, 2), options: {strategy: zlib.constants.Z_HUFFMAN_ONLY}},
  {name: 'the name and a comment in the header', input: sample(5000, 9), options: {}, header: true},
];

// A gzip member with FNAME and FCOMMENT set, as other tools write them.
function withNamedHeader(member) {
  const name = Buffer.from('module.wasm\0'), comment = Buffer.from('kvornel\0');
  const head = Buffer.from(member.subarray(0, 10));
  head[3] |= 8 | 16;
  return Buffer.concat([head, name, comment, member.subarray(10)]);
}

for (const item of Cases) {
  let member = zlib.gzipSync(item.input, item.options);
  if (item.header) member = withNamedHeader(member);
  let out = null;
  try {
    out = Buffer.from(inflate(new Uint8Array(member)));
  } catch (error) {
    verdict.check(false, `${item.name}: ${error.message}`);
    continue;
  }
  verdict.check(out.equals(item.input), `${item.name}: ${item.input.length} bytes back from ${member.length}`);
}

// Damage to a real-sized member: each must throw.
const whole = zlib.gzipSync(sample(150000, 13), {level: 9});
const flipped = (at) => { const copy = Buffer.from(whole); copy[at] ^= 0x10; return copy; };
const Damages = [
  {name: 'cut in half', bytes: whole.subarray(0, whole.length >> 1)},
  {name: 'cut before its check sum', bytes: whole.subarray(0, whole.length - 8)},
  {name: 'a byte changed in the middle', bytes: flipped(whole.length >> 1)},
  {name: 'a byte changed near the start', bytes: flipped(40)},
  {name: 'its check sum changed', bytes: flipped(whole.length - 6)},
  {name: 'its size changed', bytes: flipped(whole.length - 3)},
  {name: 'not gzip', bytes: Buffer.from('\0asm\x01\0\0\0' + 'x'.repeat(40))},
];
for (const item of Damages) {
  let threw = false;
  try {
    inflate(new Uint8Array(item.bytes));
  } catch (error) {
    threw = /damaged/.test(error.message);
  }
  verdict.check(threw, `${item.name}: refused as damaged`);
}
verdict.finish();
