// The browser side of the web back-end (platform/web_display.cpp): the
// screen on the page's canvas, keyboard and pointer events queued for the
// program's polls, Web Audio for the speaker, the four waits that give the
// browser control (idle, delay, taking in and storing files), and what the
// program says of the work in hand (unsaved changes, a typed prompt).
//
// The page provides Module.canvas, Module.typingInput (a text input for an
// on-screen keyboard), and Module.refreshFiles() and Module.persistFiles()
// when it keeps files (promises of a DOS error code, and of true when the
// files are stored).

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
    typingInput: null,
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
    unsaved: false,     // the program has work not yet saved
    typing: false,      // the program waits for typed text
    afterEscape: false, // the last key on the screen was Esc: Tab leaves it
    lastPointerType: '',

    publish: function() {
      // The program's exit (a confirmed Quit, a failed start) ends up here;
      // so does the return of main whenever the program first pauses,
      // which is no end at all: the paused program is still there.
      var quit = quit_;
      quit_ = function(status, toThrow) {
        if (!Asyncify.currData) OrvaleBrowser.unsaved = false;  // nothing is left to save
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

    // Pauses the program until the page's `service` (a promise) is done,
    // and resumes it with the number `answer` makes of the result (or
    // `failed`). No service: no pause, 0.
    pauseFor: function(service, answer, failed) {
      if (!service) return 0;
      return Asyncify.handleSleep(function(wakeUp) {
        service().then(function(result) { OrvaleBrowser.resume(wakeUp, answer(result)); },
                       function() { OrvaleBrowser.resume(wakeUp, failed); });
      });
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

    // Keys are the program's while the screen has the focus, or nothing on
    // the page has; a key typed into one of the page's own controls is the
    // control's.
    forProgram: function(target) {
      return target === OrvaleBrowser.canvas || target === document.body || target === document.documentElement ||
             target === document || target === window;
    },

    // The position of a pointer event over the screen, in whole page pixels,
    // and the screen's size on the page.
    where: function(e, r) {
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
      if (!B.forProgram(e.target) || e.isComposing) return;
      // Tab and Shift+Tab are the program's only on the screen, and not
      // right after Esc: then they move on through the page, so the page's
      // buttons can be reached from the keyboard alone.
      var leaving = e.key === 'Tab' && (e.target !== B.canvas || B.afterEscape);
      B.afterEscape = e.key === 'Escape';
      if (leaving) return;
      B.takeKey(e);
    },

    // Hands a key event to the program when it is one of its keys, and
    // keeps it from the browser then.
    takeKey: function(e) {
      var B = OrvaleBrowser;
      B.startAudio();
      var modifiers = (e.ctrlKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.shiftKey ? 4 : 0) |
                      (e.getModifierState && e.getModifierState('AltGraph') ? 8 : 0) | (e.metaKey ? 16 : 0);
      var t = B.translate(e.key || '', e.code || '', modifiers);
      var kind = t & 255;
      if (kind === 0) return false;  // the browser's
      e.preventDefault();
      if (kind === 3) {
        B.toggleFullScreen();
        return true;
      }
      B.push([B.Key, kind === 1 ? (t >> 8) & 255 : 0, (t >> 16) & 255]);
      return true;
    },

    translate: function(key, code, modifiers) {
      stringToUTF8(key, _orvale_key_text(), 64);
      stringToUTF8(code, _orvale_key_code(), 64);
      return _orvale_translate_key(modifiers);
    },

    // The typing field: an on-screen keyboard types into it while the
    // program waits for text. Keys with a name go as they would on the
    // screen; text (from an on-screen keyboard or an input method) comes as
    // input, character by character. The field keeps one space so that the
    // keyboard always has something to delete: a deletion is a Backspace.
    TypingSentinel: ' ',
    onTypingKey: function(e) {
      var B = OrvaleBrowser;
      if (e.isComposing || e.key === 'Unidentified' || e.key === 'Process') return;
      if (e.key.length === 1 && !e.ctrlKey && !e.altKey && !e.metaKey) return;  // comes as input
      B.takeKey(e);
    },

    onTypingInput: function(e) {
      var B = OrvaleBrowser, field = B.typingInput;
      if (e.isComposing) return;
      if (e.inputType && e.inputType.indexOf('delete') === 0) {
        B.takeKey({key: 'Backspace', code: 'Backspace', preventDefault: function() {}});
      } else {
        var text = field.value.replace(B.TypingSentinel, '');
        Array.from(text).forEach(function(c) {
          B.takeKey({key: c, code: '', preventDefault: function() {}});
        });
      }
      field.value = B.TypingSentinel;
    },

    // Shows the typing field and gives it the focus while a typed prompt
    // waits, when the prompt was reached by touch (a touch screen has no
    // keyboard until a field asks for one).
    showTyping: function() {
      var B = OrvaleBrowser, field = B.typingInput;
      if (!field) return;
      var wanted = B.typing && B.lastPointerType === 'touch';
      if (wanted && field.hidden) {
        field.hidden = false;
        field.value = B.TypingSentinel;
        field.focus({preventScroll: true});
      } else if (!wanted && !field.hidden) {
        var hadFocus = document.activeElement === field;
        field.hidden = true;
        if (hadFocus) B.canvas.focus({preventScroll: true});
      }
    },

    toggleFullScreen: function() {
      var box = OrvaleBrowser.canvas.parentElement || OrvaleBrowser.canvas;
      if (document.fullscreenElement) document.exitFullscreen();
      else if (box.requestFullscreen) box.requestFullscreen().catch(function() {});
    },

    onPointer: function(e) {
      var B = OrvaleBrowser;
      if (e.pointerType === 'touch' && !e.isPrimary) return;
      B.lastPointerType = e.pointerType;
      var r = B.canvas.getBoundingClientRect();
      var w = B.where(e, r);
      if (e.type === 'pointerdown') {
        B.startAudio();
        B.canvas.focus({preventScroll: true});
        // A drag that leaves the screen still belongs to it.
        try { B.canvas.setPointerCapture(e.pointerId); } catch (ignored) {}
        e.preventDefault();
      }
      // The browser hands over one move a frame; while a button is held the
      // positions it merged into it are all the program's, so a fast
      // stroke paints them all. Without a button only the latest counts.
      if (e.type === 'pointermove') {
        var moves = ((e.buttons & 7) && e.getCoalescedEvents && e.getCoalescedEvents()) || [];
        if (!moves.length) moves = [e];
        moves.forEach(function(m) {
          var p = B.where(m, r);
          B.push([B.Move, p[0], p[1], p[2], p[3], Math.round(m.timeStamp)]);
        });
      }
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
      // Closing or reloading the page with work not saved asks first, as
      // Quit asks in the program.
      B.listen(window, 'beforeunload', function(e) {
        if (!B.unsaved) return;
        e.preventDefault();
        e.returnValue = '';
      });
      var field = B.typingInput;
      if (field) {
        B.listen(field, 'keydown', B.onTypingKey);
        B.listen(field, 'input', B.onTypingInput);
      }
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
    B.typingInput = Module['typingInput'] || null;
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
    B.unsaved = false;
    B.typing = false;
    B.showTyping();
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

  // A page without storage has neither service: nothing to wait for.
  orvale_browser_refresh__deps: ['$OrvaleBrowser'],
  orvale_browser_refresh: function() {
    return OrvaleBrowser.pauseFor(Module['refreshFiles'], function(code) { return code; }, 0);
  },

  orvale_browser_persist__deps: ['$OrvaleBrowser'],
  orvale_browser_persist: function() {
    var StoreFailed = 101;  // the DOS error the program shows for a refused write
    return OrvaleBrowser.pauseFor(Module['persistFiles'], function(stored) { return stored ? 0 : StoreFailed; },
                                  StoreFailed);
  },

  orvale_browser_unsaved_changes__deps: ['$OrvaleBrowser'],
  orvale_browser_unsaved_changes: function(unsaved) { OrvaleBrowser.unsaved = unsaved !== 0; },

  orvale_browser_typing__deps: ['$OrvaleBrowser'],
  orvale_browser_typing: function(typing) {
    OrvaleBrowser.typing = typing !== 0;
    OrvaleBrowser.showTyping();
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
