// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly is inside the page. Compiled at once on the page's thread,
// it is ready as the page's script ends, instead of after a fetch of the
// page's own data and a compile elsewhere; it is small enough to take a few
// milliseconds. A browser that will not compile it at once gets it the
// usual way.
// The browser's own base64 decoder, where it has one, takes a millisecond
// where the script's loop takes ten.
function kvEmbeddedWasm() {
  if (!isDataURI(wasmBinaryFile)) return null;
  if (typeof Uint8Array.fromBase64 === 'function')
    return Uint8Array.fromBase64(wasmBinaryFile.slice(dataURIPrefix.length));
  return tryParseAsDataURI(wasmBinaryFile);
}

Module['instantiateWasm'] = function (imports, receiveInstance) {
  var bytes = kvEmbeddedWasm();
  if (bytes) {
    var instance = null;
    try {
      instance = new WebAssembly.Instance(new WebAssembly.Module(bytes), imports);
    } catch (refused) {}
    if (instance) {
      receiveInstance(instance);
      return instance.exports;
    }
  }
  (bytes ? Promise.resolve(bytes) : getBinaryPromise()).then(function (binary) {
    return WebAssembly.instantiate(binary, imports);
  }).then(function (result) {
    receiveInstance(result.instance);
  }, function (failure) {
    // A module that will not compile, as a damaged one: the program stops
    // here, and the page says so.
    abort(failure);
  });
  return {};
};
