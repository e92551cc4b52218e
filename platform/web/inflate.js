// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Inflates a gzip member: the page's WebAssembly, in a browser without
// DecompressionStream (Safari before 16.4, Firefox before 113), which every
// other browser inflates itself. Bytes that are not a whole member, or whose
// check sum or size disagrees, throw, as a damaged module must.
function kvInflate(gzip) {
  var at = 10, bitBuffer = 0, bitCount = 0;
  function damaged(what) { throw new Error('the compressed module is damaged: ' + what); }
  if (gzip.length < 18 || gzip[0] !== 0x1f || gzip[1] !== 0x8b || gzip[2] !== 8) damaged('no gzip header');
  var flags = gzip[3];
  if (flags & 4) at += 2 + (gzip[10] | gzip[11] << 8);
  if (flags & 8) while (gzip[at++]) {}
  if (flags & 16) while (gzip[at++]) {}
  if (flags & 2) at += 2;
  var end = gzip.length - 8;
  function word(offset) {
    return (gzip[offset] | gzip[offset + 1] << 8 | gzip[offset + 2] << 16 | gzip[offset + 3] << 24) >>> 0;
  }
  var out = new Uint8Array(word(end + 4)), put = 0;

  function bits(count) {
    while (bitCount < count) {
      if (at >= end) damaged('cut short');
      bitBuffer |= gzip[at++] << bitCount;
      bitCount += 8;
    }
    var value = bitBuffer & ((1 << count) - 1);
    bitBuffer >>>= count;
    bitCount -= count;
    return value;
  }
  // A canonical Huffman code from its code lengths: how many codes of each
  // length, and the symbols in code order.
  function code(lengths) {
    var counts = new Uint16Array(16), next = new Uint16Array(16), symbols = new Uint16Array(lengths.length);
    for (var i = 0; i < lengths.length; i++) counts[lengths[i]]++;
    for (i = 1; i < 15; i++) next[i + 1] = next[i] + counts[i];
    for (i = 0; i < lengths.length; i++) if (lengths[i]) symbols[next[lengths[i]]++] = i;
    return {counts: counts, symbols: symbols};
  }
  function decode(huffman) {
    for (var length = 1, value = 0, first = 0, index = 0; length < 16; length++) {
      value |= bits(1);
      var count = huffman.counts[length];
      if (value - first < count) return huffman.symbols[index + value - first];
      index += count;
      first = (first + count) << 1;
      value <<= 1;
    }
    damaged('no such code');
  }

  var LengthBase = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99,
                    115, 131, 163, 195, 227, 258];
  var LengthBits = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
  var DistanceBase = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025,
                      1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
  var LengthOrder = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

  function fixedCodes() {
    var lengths = new Uint8Array(288 + 30);
    lengths.fill(8, 0, 144); lengths.fill(9, 144, 256); lengths.fill(7, 256, 280);
    lengths.fill(8, 280, 288); lengths.fill(5, 288);
    return [code(lengths.subarray(0, 288)), code(lengths.subarray(288))];
  }
  function dynamicCodes() {
    var literals = bits(5) + 257, distances = bits(5) + 1, lengthCodes = bits(4) + 4;
    var lengthLengths = new Uint8Array(19);
    for (var i = 0; i < lengthCodes; i++) lengthLengths[LengthOrder[i]] = bits(3);
    var lengthCode = code(lengthLengths);
    var lengths = new Uint8Array(literals + distances);
    for (i = 0; i < lengths.length;) {
      var symbol = decode(lengthCode);
      if (symbol < 16) { lengths[i++] = symbol; continue; }
      var repeated = 0, times;
      if (symbol === 16) {
        if (i === 0) damaged('a repeat with nothing before it');
        repeated = lengths[i - 1];
        times = 3 + bits(2);
      } else {
        times = symbol === 17 ? 3 + bits(3) : 11 + bits(7);
      }
      if (i + times > lengths.length) damaged('too many code lengths');
      lengths.fill(repeated, i, i + times);
      i += times;
    }
    return [code(lengths.subarray(0, literals)), code(lengths.subarray(literals))];
  }

  for (var last = 0; !last;) {
    last = bits(1);
    var type = bits(2);
    if (type === 0) {
      bitBuffer = bitCount = 0;
      var stored = gzip[at] | gzip[at + 1] << 8;
      if ((stored ^ (gzip[at + 2] | gzip[at + 3] << 8)) !== 0xffff || at + 4 + stored > end ||
          put + stored > out.length)
        damaged('a stored block');
      out.set(gzip.subarray(at + 4, at + 4 + stored), put);
      at += 4 + stored;
      put += stored;
      continue;
    }
    if (type === 3) damaged('a block of no known type');
    var codes = type === 1 ? fixedCodes() : dynamicCodes();
    for (;;) {
      var symbol = decode(codes[0]);
      if (symbol < 256) {
        if (put >= out.length) damaged('longer than its size');
        out[put++] = symbol;
        continue;
      }
      if (symbol === 256) break;
      symbol -= 257;
      if (symbol >= 29) damaged('a length of no known code');
      var length = LengthBase[symbol] + bits(LengthBits[symbol]);
      var distanceSymbol = decode(codes[1]);
      if (distanceSymbol >= 30) damaged('a distance of no known code');
      var distance = DistanceBase[distanceSymbol] + bits(distanceSymbol < 4 ? 0 : (distanceSymbol >> 1) - 1);
      if (distance > put || put + length > out.length) damaged('a copy out of bounds');
      for (var from = put - distance; length--;) out[put++] = out[from++];
    }
  }

  var crc = -1;
  for (var i = 0; i < put; i++) {
    crc ^= out[i];
    for (var k = 0; k < 8; k++) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  if (put !== out.length || ((crc ^ -1) >>> 0) !== word(end)) damaged('its size or check sum');
  return out;
}
