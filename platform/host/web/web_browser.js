// The browser side of the web back-end (platform/web_display.cpp): the
// screen on the page's canvas, keyboard and pointer events queued for the
// program's polls, Web Audio for the speaker, and the three waits that
// give the browser control (idle, delay, storing files).
//
// The page provides Module.canvas, and Module.persistFiles() when it keeps
// files (a promise of true when they are stored).

var OrvaleBrowserLibrary = {
  $OrvaleBrowser__deps: ['$Asyncify'],
  $OrvaleBrowser__postset: 'OrvaleBrowser.publish();',
  $OrvaleBrowser: {
    ScreenWidth: 640,
    ScreenHeight: 350,
    Level: 0.15,  // about -16 dB: a beep, not a blast
    ClickSeconds: 0.002,
    // Input event kinds, as platform/web_browser.h numbers them.
    Key: 1, Move: 2, Buttons: 3, FocusGained: 4, FocusLost: 5, Redraw: 6,

    canvas: null,
    context: null,
    image: null,
    open: false,
    queue: [],
    wake: null,       // ends the program's idle wait
    waiting: false,
    settled: false,
    listeners: [],
    audio: null,
    oscillator: null,  // while a tone is on
    gain: null,
    clickBuffer: null,

    publish: function() {
      // The program's exit (a confirmed Quit, a failed start) ends up here;
      // so does the return of main whenever the program first pauses,
      // which is no end at all: the paused program is still there.
      var quit = quit_;
      quit_ = function(status, toThrow) {
        if (!Asyncify.currData && Module['onEnd']) Module['onEnd'](status);
        quit(status, toThrow);
      };
      // Tests ask whether the program has taken up all input and waits
      // with its latest screen shown.
      Module['orvaleSettled'] = function() {
        return OrvaleBrowser.open && OrvaleBrowser.waiting && OrvaleBrowser.settled &&
               OrvaleBrowser.queue.length === 0;
      };
    },

    // Resumes the paused program. Its exit, when it comes while resuming,
    // ends it here: the program is over, and the page has been told.
    resume: function(wakeUp, value) {
      try {
        wakeUp(value);
      } catch (e) {
        if (!(e instanceof ExitStatus)) throw e;
      }
    },

    push: function(event) {
      OrvaleBrowser.queue.push(event);
      var wake = OrvaleBrowser.wake;
      if (wake) wake();
    },

    listen: function(target, type, handler, options) {
      target.addEventListener(type, handler, options);
      OrvaleBrowser.listeners.push([target, type, handler, options]);
    },

    // Keys typed into the page's own controls are theirs.
    forForm: function(target) {
      return target && target !== OrvaleBrowser.canvas && target.closest &&
             target.closest('input, select, textarea, button, a, [contenteditable]') !== null;
    },

    // The position of a pointer event over the screen, in whole page pixels,
    // and the screen's size on the page.
    where: function(e) {
      var r = OrvaleBrowser.canvas.getBoundingClientRect();
      return [Math.floor(e.clientX - r.left), Math.floor(e.clientY - r.top),
              Math.round(r.width), Math.round(r.height)];
    },

    // The audio context is made at the first key or click (browsers let
    // a page sound only after one) and kept suspended while silent, so a
    // quiet program costs the audio thread nothing.
    startAudio: function() {
      var B = OrvaleBrowser;
      if (B.audio) return;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      try {
        var audio = new Context();
        var gain = audio.createGain();
        gain.gain.value = B.Level;
        gain.connect(audio.destination);
        var samples = Math.max(1, Math.round(audio.sampleRate * B.ClickSeconds));
        var click = audio.createBuffer(1, samples, audio.sampleRate);
        click.getChannelData(0).fill(B.Level);
        B.audio = audio;
        B.gain = gain;
        B.clickBuffer = click;
        B.sounding = 0;
        B.quietLater();
      } catch (e) {
        B.audio = null;  // no sound: the speaker stays silent
      }
    },

    sound: function() {
      var B = OrvaleBrowser;
      clearTimeout(B.quietTimer);
      B.sounding++;
      if (B.audio.state === 'suspended') B.audio.resume();
    },

    // Something stopped sounding; when nothing has for a moment, the
    // context is suspended.
    quietLater: function() {
      var B = OrvaleBrowser;
      B.sounding = Math.max(0, B.sounding - 1);
      clearTimeout(B.quietTimer);
      if (B.sounding === 0) {
        B.quietTimer = setTimeout(function() {
          if (B.sounding === 0 && B.audio.state === 'running') B.audio.suspend();
        }, B.QuietMilliseconds);
      }
    },
    sounding: 0,
    quietTimer: 0,
    QuietMilliseconds: 500,

    onKeyDown: function(e) {
      var B = OrvaleBrowser;
      if (B.forForm(e.target) || e.isComposing) return;
      B.startAudio();
      stringToUTF8(e.key || '', _orvale_key_text(), 64);
      stringToUTF8(e.code || '', _orvale_key_code(), 64);
      var modifiers = (e.ctrlKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.shiftKey ? 4 : 0) |
                      (e.getModifierState && e.getModifierState('AltGraph') ? 8 : 0) | (e.metaKey ? 16 : 0);
      var t = _orvale_translate_key(modifiers);
      var kind = t & 255;
      if (kind === 0) return;  // the browser's
      e.preventDefault();
      if (kind === 3) {
        B.toggleFullScreen();
        return;
      }
      B.push([B.Key, kind === 1 ? (t >> 8) & 255 : 0, (t >> 16) & 255]);
    },

    toggleFullScreen: function() {
      var box = OrvaleBrowser.canvas.parentElement || OrvaleBrowser.canvas;
      if (document.fullscreenElement) document.exitFullscreen();
      else if (box.requestFullscreen) box.requestFullscreen().catch(function() {});
    },

    onPointer: function(e) {
      var B = OrvaleBrowser;
      if (e.pointerType === 'touch' && !e.isPrimary) return;
      var w = B.where(e);
      if (e.type === 'pointerdown') {
        B.startAudio();
        B.canvas.focus({preventScroll: true});
        // A drag that leaves the screen still belongs to it.
        try { B.canvas.setPointerCapture(e.pointerId); } catch (ignored) {}
        e.preventDefault();
      }
      if (e.type === 'pointermove') B.push([B.Move, w[0], w[1], w[2], w[3]]);
      // Pointer events give all buttons at once, also for a second button
      // pressed while the first is held.
      var buttons = e.buttons & 7;
      if (e.type !== 'pointermove' || buttons !== B.lastButtons) {
        B.push([B.Buttons, buttons, w[0], w[1], w[2], w[3], Math.round(performance.now())]);
      }
      B.lastButtons = buttons;
    },
    lastButtons: 0,

    attach: function() {
      var B = OrvaleBrowser, c = B.canvas;
      B.listen(window, 'keydown', B.onKeyDown, true);
      ['pointerdown', 'pointerup', 'pointermove', 'pointercancel'].forEach(function(type) {
        B.listen(c, type, B.onPointer);
      });
      B.listen(c, 'contextmenu', function(e) { e.preventDefault(); });
      // The middle button would start the browser's scrolling.
      B.listen(c, 'mousedown', function(e) { if (e.button === 1) e.preventDefault(); });
      B.listen(window, 'focus', function() {
        B.push([B.FocusGained, Math.round(performance.now())]);
      });
      B.listen(window, 'blur', function() {
        B.lastButtons = 0;
        B.push([B.FocusLost]);
      });
      B.listen(document, 'visibilitychange', function() {
        if (!document.hidden) B.push([B.Redraw]);
      });
    },
  },

  orvale_browser_open__deps: ['$OrvaleBrowser'],
  orvale_browser_open: function() {
    var B = OrvaleBrowser;
    var canvas = Module['canvas'];
    var context = canvas && canvas.getContext && canvas.getContext('2d', {alpha: false});
    if (!context) return -1;
    canvas.width = B.ScreenWidth;
    canvas.height = B.ScreenHeight;
    B.canvas = canvas;
    B.context = context;
    B.image = context.createImageData(B.ScreenWidth, B.ScreenHeight);
    B.queue = [];
    B.lastButtons = 0;
    B.attach();
    B.open = true;
    return document.hasFocus() ? 1 : 0;
  },

  orvale_browser_close__deps: ['$OrvaleBrowser'],
  orvale_browser_close: function() {
    var B = OrvaleBrowser;
    B.listeners.forEach(function(l) { l[0].removeEventListener(l[1], l[2], l[3]); });
    B.listeners = [];
    B.open = false;
    B.queue = [];
  },

  orvale_browser_present__deps: ['$OrvaleBrowser'],
  orvale_browser_present: function(rgba, x, y, width, height) {
    var B = OrvaleBrowser;
    var rowBytes = B.ScreenWidth * 4;
    for (var row = y; row < y + height; row++) {
      var start = rgba + row * rowBytes + x * 4;
      B.image.data.set(HEAPU8.subarray(start, start + width * 4), row * rowBytes + x * 4);
    }
    B.context.putImageData(B.image, 0, 0, x, y, width, height);
    // For the benchmarks: when the first and the latest frame were shown
    // (milliseconds since the navigation started).
    var now = performance.now();
    if (!Module['firstFrameAt']) Module['firstFrameAt'] = now;
    Module['lastFrameAt'] = now;
  },

  orvale_browser_next_event__deps: ['$OrvaleBrowser'],
  orvale_browser_next_event: function(out) {
    var e = OrvaleBrowser.queue.shift();
    if (!e) return 0;
    for (var i = 0; i < 8; i++) HEAP32[(out >> 2) + i] = e[i] || 0;
    return 1;
  },

  orvale_browser_drop_moves__deps: ['$OrvaleBrowser'],
  orvale_browser_drop_moves: function() {
    var B = OrvaleBrowser;
    B.queue = B.queue.filter(function(e) { return e[0] !== B.Move; });
  },

  orvale_browser_hidden: function() { return document.hidden ? 1 : 0; },

  orvale_browser_now: function() { return performance.now(); },

  orvale_browser_wait__deps: ['$OrvaleBrowser'],
  orvale_browser_wait: function(milliseconds, settled) {
    var B = OrvaleBrowser;
    return Asyncify.handleSleep(function(wakeUp) {
      if (B.queue.length) {
        wakeUp();
        return;
      }
      var timer = 0;
      var done = function() {
        clearTimeout(timer);
        B.wake = null;
        B.waiting = false;
        B.resume(wakeUp);
      };
      timer = setTimeout(done, milliseconds);
      B.wake = done;
      B.settled = settled !== 0;
      B.waiting = true;
    });
  },

  orvale_browser_sleep__deps: ['$Asyncify', '$OrvaleBrowser'],
  orvale_browser_sleep: function(milliseconds) {
    return Asyncify.handleSleep(function(wakeUp) {
      setTimeout(function() { OrvaleBrowser.resume(wakeUp); }, milliseconds);
    });
  },

  orvale_browser_persist__deps: ['$Asyncify', '$OrvaleBrowser'],
  orvale_browser_persist: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      var persist = Module['persistFiles'];
      if (!persist) {
        wakeUp(0);
        return;
      }
      persist().then(function(stored) { OrvaleBrowser.resume(wakeUp, stored ? 0 : 101); },
                     function() { OrvaleBrowser.resume(wakeUp, 101); });
    });
  },

  orvale_browser_tone_on__deps: ['$OrvaleBrowser'],
  orvale_browser_tone_on: function(hertz) {
    var B = OrvaleBrowser;
    if (!B.audio) return;
    if (B.oscillator) {
      B.oscillator.frequency.setValueAtTime(hertz, B.audio.currentTime);
      return;
    }
    B.sound();
    var oscillator = B.audio.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = hertz;
    oscillator.connect(B.gain);
    oscillator.start();
    B.oscillator = oscillator;
  },

  orvale_browser_tone_off__deps: ['$OrvaleBrowser'],
  orvale_browser_tone_off: function() {
    var B = OrvaleBrowser;
    if (!B.oscillator) return;
    B.oscillator.stop();
    B.oscillator.disconnect();
    B.oscillator = null;
    B.quietLater();
  },

  orvale_browser_click__deps: ['$OrvaleBrowser'],
  orvale_browser_click: function() {
    var B = OrvaleBrowser;
    if (!B.audio) return;
    B.sound();
    var source = B.audio.createBufferSource();
    source.buffer = B.clickBuffer;
    source.connect(B.audio.destination);
    source.onended = B.quietLater;
    source.start();
  },
};

mergeInto(LibraryManager.library, OrvaleBrowserLibrary);
