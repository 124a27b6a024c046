// The page around the program: the screen's size, uploads and downloads,
// messages, what is shown when the program has ended or cannot start, and
// the service worker that keeps the site for offline use.
//
// It runs from the page's head, so that the program's code starts loading
// and compiling at once; the parts that need the page's elements wait
// until the page has been read, and so does the program's start.

(function() {
  'use strict';

  var ScreenWidth = 640, ScreenHeight = 350;
  // The EGA screen's 4:3 shape: a pixel is this much taller than wide.
  var PixelAspect = (3 / 4) * (ScreenWidth / ScreenHeight);
  var WholeScaleSetting = 'orvale-whole-scale';

  // Where WebAssembly is missing, the page says so once it is read, and the
  // program is never loaded.
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    whenRead(function() {
      setUpPage();
      ended('This browser cannot run Orvale: it has no WebAssembly, which Orvale is built on. ' +
            'A current Firefox, Chrome, Edge or Safari runs it, as do most browsers made since 2017. ' +
            'Where WebAssembly has been turned off, turning it on again is enough.', false);
    });
    return;
  }

  window.Module = {
    arguments: ['SAMPLE.TIL'],
    print: function(text) { console.log(text); },
    printErr: function(text) { console.warn(text); },
    // The program starts once the page has been read: it draws on its canvas.
    preRun: [function() {
      addRunDependency('page');
      whenRead(function() { removeRunDependency('page'); });
    }],
    onDiskReady: function(persistent) {
      whenRead(function() {
        document.getElementById('note').hidden = persistent;
        fit();
        listFiles();
      });
    },
    onDiskFailed: function(reason) {
      whenRead(function() { say('Drive C: is not complete: ' + reason + '.'); });
    },
    // The program ends only through exit: a confirmed Quit (0), or a
    // graphics start that failed (1).
    onEnd: function(status) {
      ended(status === 0 ? 'Orvale has ended.' : 'Orvale could not start (status ' + status + ').', true);
    },
    onAbort: function() {
      whenRead(function() { ended('Orvale stopped because of an error.', true); });
    },
  };
  var program = document.createElement('script');
  program.src = 'orvale.js';
  program.async = true;
  document.head.appendChild(program);

  // Once the page has loaded, the browser keeps the site's files, for
  // offline use and a quicker start next time.
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function() {
      navigator.serviceWorker.register('sw.js').catch(function() {});
    });
  }

  whenRead(setUpPage);

  function whenRead(work) {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', work);
    else work();
  }

  var canvas, box, message, uploadInput, downloadList, wholeScale;

  function setUpPage() {
    if (canvas) return;
    canvas = document.getElementById('screen');
    box = document.getElementById('screen-box');
    message = document.getElementById('message');
    uploadInput = document.getElementById('upload-file');
    downloadList = document.getElementById('download-file');
    wholeScale = document.getElementById('whole-scale');
    if (window.Module) {
      Module.canvas = canvas;
      Module.typingInput = document.getElementById('typing');
    }
    wholeScale.checked = storedSetting();
    wholeScale.addEventListener('change', function() {
      storeSetting(wholeScale.checked);
      fit();
    });
    window.addEventListener('resize', fit);
    fit();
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
    downloadList.addEventListener('focus', listFiles);
    downloadList.addEventListener('mousedown', listFiles);
    document.getElementById('download').addEventListener('click', download);
  }

  function say(text) { message.textContent = text; }

  function storedSetting() {
    try { return localStorage.getItem(WholeScaleSetting) === 'on'; } catch (e) { return false; }
  }
  function storeSetting(on) {
    try { localStorage.setItem(WholeScaleSetting, on ? 'on' : 'off'); } catch (e) {}
  }

  // The screen's size in CSS pixels for the space it has. Fitted: the
  // largest 4:3 box. Whole-number: every screen pixel the same whole
  // number of device pixels wide, and as many tall as keeps the shape
  // nearest, so every canvas cell is the same size. Below 640x350 either
  // way, the screen is shown 1:1 and the page scrolls: no pixel row is
  // ever dropped.
  function screenSize(width, height, whole) {
    var ratio = window.devicePixelRatio || 1;
    var size = null;
    if (whole) {
      for (var across = Math.floor(width * ratio / ScreenWidth); across >= 1 && !size; across--) {
        var down = Math.max(1, Math.round(across * PixelAspect));
        if (ScreenHeight * down <= height * ratio) size = [ScreenWidth * across / ratio, ScreenHeight * down / ratio];
      }
    } else {
      if (width * 3 >= height * 4) width = Math.floor(height * 4 / 3);
      else height = Math.floor(width * 3 / 4);
      size = [width, height];
    }
    if (!size || size[0] < ScreenWidth || size[1] < ScreenHeight) size = [ScreenWidth, ScreenHeight];
    return size;
  }

  // The first view is the screen: the box fills the window below the bar.
  function fit() {
    var top = box.getBoundingClientRect().top + window.scrollY;
    var height = Math.max(window.innerHeight - top, 1);
    var width = document.documentElement.clientWidth;
    var size = screenSize(width, height, wholeScale.checked);
    box.style.height = Math.max(height, size[1]) + 'px';
    canvas.style.width = size[0] + 'px';
    canvas.style.height = size[1] + 'px';
  }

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
        // Another tab may have stored a file of that name meanwhile.
        return d.refresh().then(function() {
          var existing = d.existing(file.name);
          if (existing && !window.confirm(existing + ' is already in ' + d.currentFolder() + '. Replace it?'))
            return file.name + ' was not uploaded.';
          return file.arrayBuffer().then(function(bytes) {
            return d.upload(file.name, new Uint8Array(bytes));
          }, function() { return file.name + ' could not be read.'; });
        });
      }).then(say);
    });
    return chain;
  }

  function showFiles() {
    var d = disk();
    var chosen = downloadList.value;
    while (downloadList.options.length > 1) downloadList.remove(1);
    d.files().forEach(function(f) {
      var option = new Option(f.name, f.path);
      downloadList.add(option);
      if (f.path === chosen) option.selected = true;
    });
  }

  // The list shows what the disk holds, other tabs' files included. A
  // click on the list both focuses it and presses on it: one look at the
  // other tabs' files serves both.
  var listing = null;
  function listFiles() {
    var d = disk();
    if (!d || !Module.calledRun) return;
    showFiles();
    if (!listing) listing = d.refresh().then(function() { listing = null; showFiles(); });
  }

  function download() {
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
  }

  // In place of the screen: why the program is not there, and "Start
  // again" only when starting again can help.
  function ended(text, canStartAgain) {
    canvas.hidden = true;
    document.getElementById('ended-text').textContent = text;
    document.getElementById('ended').hidden = false;
    var again = document.getElementById('start-again');
    again.hidden = !canStartAgain;
    if (!canStartAgain) return;
    again.focus();
    again.onclick = function() { location.reload(); };
  }
})();
