// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// In the one-file page the WebAssembly is inside the page, gzip-compressed
// (compress_module.py): the browser reads every byte of the page before its
// first frame. The browser's own DecompressionStream inflates it where there
// is one, and inflate.js elsewhere. Once inflated it is compiled at once on the page's
// thread, small enough to take a few milliseconds; a browser that will not
// compile it at once gets it the usual way.
// The browser's own base64 decoder, where it has one, takes a millisecond
// where the script's loop takes ten.
function kvEmbeddedWasm() {
  if (!isDataURI(wasmBinaryFile)) return null;
  if (typeof Uint8Array.fromBase64 === 'function')
    return Uint8Array.fromBase64(wasmBinaryFile.slice(dataURIPrefix.length));
  return tryParseAsDataURI(wasmBinaryFile);
}

// Bytes that will not inflate are a module damaged on its way, which is
// what the page tells the visitor a module that will not compile is.
function kvInflated(gzip) {
  var inflated = typeof DecompressionStream === 'function'
    ? new Response(new Blob([gzip]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer()
    : Promise.resolve().then(function () { return kvInflate(gzip); });
  return inflated.then(function (bytes) { return new Uint8Array(bytes); }, function (failure) {
    throw new WebAssembly.CompileError(String(failure && failure.message || failure));
  });
}

// Served beside the page, the module is compiled as its bytes arrive. A
// server that does not call it application/wasm makes the browser refuse
// that, and the bytes are compiled once they are all there.
function kvStreamed(imports) {
  var whole = function () {
    return getBinaryPromise().then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
  };
  if (typeof WebAssembly.instantiateStreaming !== 'function') return whole();
  return WebAssembly.instantiateStreaming(fetch(wasmBinaryFile, {credentials: 'same-origin'}), imports)
      .catch(function (refused) {
        if (refused instanceof WebAssembly.CompileError) throw refused;
        console.warn('The program is compiled once all of it has arrived:', refused);
        return whole();
      });
}

function kvAtOnce(bytes, imports) {
  var instance = null;
  try {
    instance = new WebAssembly.Instance(new WebAssembly.Module(bytes), imports);
  } catch (refused) {}
  if (instance) return {instance: instance};
  return WebAssembly.instantiate(bytes, imports);
}

Module['instantiateWasm'] = function (imports, receiveInstance) {
  var gzip = kvEmbeddedWasm();
  (gzip ? kvInflated(gzip).then(function (bytes) { return kvAtOnce(bytes, imports); })
        : kvStreamed(imports)).then(function (result) {
    receiveInstance(result.instance);
  }, function (failure) {
    // A module that will not compile, as a damaged one: the program stops
    // here, and the page says so.
    abort(failure);
  });
  return {};
};
