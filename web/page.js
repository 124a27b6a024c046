// The page around the program: the screen's size, uploads and downloads,
// messages, and what is shown when the program has ended.

(function() {
  'use strict';

  var canvas = document.getElementById('screen');
  var box = document.getElementById('screen-box');
  var message = document.getElementById('message');
  var uploadInput = document.getElementById('upload-file');
  var downloadList = document.getElementById('download-file');

  function say(text) { message.textContent = text; }

  // The largest 4:3 box of whole pixels that fits the space below the bar.
  function fit() {
    var width = box.clientWidth, height = box.clientHeight;
    if (width * 3 >= height * 4) width = Math.floor(height * 4 / 3);
    else height = Math.floor(width * 3 / 4);
    canvas.style.width = Math.max(width, 1) + 'px';
    canvas.style.height = Math.max(height, 1) + 'px';
  }
  window.addEventListener('resize', fit);
  fit();

  function disk() { return window.Module && Module.orvaleDisk; }

  function uploadFiles(files) {
    var d = disk();
    if (!d || !Module.calledRun) {
      say('The program is not running yet.');
      return;
    }
    var chain = Promise.resolve();
    Array.prototype.forEach.call(files, function(file) {
      chain = chain.then(function() {
        var refused = d.refusal(file.name, file.size);
        if (refused) return refused;
        var existing = d.existing(file.name);
        if (existing && !window.confirm(existing + ' is already in ' + d.currentFolder() + '. Replace it?'))
          return file.name + ' was not uploaded.';
        return file.arrayBuffer().then(function(bytes) {
          return d.upload(file.name, new Uint8Array(bytes));
        }, function() { return file.name + ' could not be read.'; });
      }).then(say);
    });
    return chain;
  }

  document.getElementById('upload').addEventListener('click', function() { uploadInput.click(); });
  uploadInput.addEventListener('change', function() {
    uploadFiles(uploadInput.files);
    uploadInput.value = '';
  });

  // Files dropped anywhere on the page are uploads too.
  document.addEventListener('dragover', function(e) {
    e.preventDefault();
    box.classList.add('dropping');
  });
  document.addEventListener('dragleave', function() { box.classList.remove('dropping'); });
  document.addEventListener('drop', function(e) {
    e.preventDefault();
    box.classList.remove('dropping');
    if (e.dataTransfer && e.dataTransfer.files.length) uploadFiles(e.dataTransfer.files);
  });

  function listFiles() {
    var d = disk();
    if (!d || !Module.calledRun) return;
    var chosen = downloadList.value;
    while (downloadList.options.length > 1) downloadList.remove(1);
    d.files().forEach(function(f) {
      var option = new Option(f.name, f.path);
      downloadList.add(option);
      if (f.path === chosen) option.selected = true;
    });
  }
  downloadList.addEventListener('focus', listFiles);
  downloadList.addEventListener('mousedown', listFiles);

  document.getElementById('download').addEventListener('click', function() {
    var d = disk();
    var path = downloadList.value;
    if (!d || !path) {
      say('Choose a file of drive C: first.');
      return;
    }
    var bytes;
    try {
      bytes = d.read(path);
    } catch (e) {
      say('That file is no longer there.');
      listFiles();
      return;
    }
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    link.download = path.slice(path.lastIndexOf('/') + 1);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
  });

  function ended(text) {
    canvas.hidden = true;
    document.getElementById('ended-text').textContent = text;
    document.getElementById('ended').hidden = false;
    var again = document.getElementById('start-again');
    again.focus();
    again.onclick = function() { location.reload(); };
  }

  window.Module = {
    canvas: canvas,
    arguments: ['SAMPLE.TIL'],
    print: function(text) { console.log(text); },
    printErr: function(text) { console.warn(text); },
    onDiskReady: function(persistent) {
      document.getElementById('note').hidden = persistent;
      listFiles();
    },
    onDiskFailed: function(reason) {
      say('Drive C: is not complete: ' + reason + '.');
    },
    // The program ends only through exit: a confirmed Quit (0), or a
    // graphics start that failed (1).
    onEnd: function(status) {
      ended(status === 0 ? 'Orvale has ended.' : 'Orvale could not start (status ' + status + ').');
    },
    onAbort: function() { ended('Orvale stopped because of an error.'); },
  };
})();
