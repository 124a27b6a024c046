// The program's drive C: in the browser: a folder of Emscripten's file
// system kept in IndexedDB, filled with the samples on the first visit,
// and stored again after every finished write. Built into orvale.js ahead
// of the program (--pre-js), so it sees the file system directly; the page
// (page.js) uses it through Module.orvaleDisk.

var OrvaleDisk = {
  Root: '/C',
  // The program starts here with SAMPLE.TIL, as scripts/run.sh starts it.
  StartFolder: '/C/ORVALE',
  SampleFiles: ['SAMPLE.TIL', 'SAMPLE.PCX', 'orvale.hlp'],
  // Larger files cannot be tile sets (33,600 bytes) or pictures the
  // program reads (65,520 bytes): the page refuses them.
  MaxUploadBytes: 1024 * 1024,
  UploadPattern: /\.(til|pcx)$/i,

  persistent: false,  // the browser's storage answered at start
  queue: Promise.resolve(),

  // Runs one file system sync after the other: the program's and the
  // uploads' writes never overlap.
  serially: function(work) {
    var result = OrvaleDisk.queue.then(work);
    OrvaleDisk.queue = result.then(function() {}, function() {});
    return result;
  },

  // One sync between the disk and the storage; a promise of success. A
  // storage that has gone may throw at once instead of calling back.
  syncfs: function(populate) {
    return new Promise(function(resolve) {
      try {
        FS.syncfs(populate, function(error) { resolve(!error); });
      } catch (e) {
        resolve(false);
      }
    });
  },

  // Stores every change; true when the storage took it. When it did not
  // (full, or gone), the disk is put back to what the storage holds, so
  // what the program reads back is what a reload would find, and no file
  // that was stored before is lost.
  persist: function() {
    if (!OrvaleDisk.persistent) return Promise.resolve(true);
    return OrvaleDisk.serially(function() {
      return OrvaleDisk.syncfs(false).then(function(stored) {
        if (stored) return true;
        return OrvaleDisk.syncfs(true).then(function() { return false; });
      });
    });
  },

  isFile: function(path) {
    try { return FS.isFile(FS.stat(path).mode); } catch (e) { return false; }
  },

  isFolder: function(path) {
    try { return FS.isDir(FS.stat(path).mode); } catch (e) { return false; }
  },

  fetchSamples: function() {
    return Promise.all(OrvaleDisk.SampleFiles.map(function(name) {
      return fetch(name).then(function(response) {
        if (!response.ok) throw new Error(name + ': ' + response.status);
        return response.arrayBuffer();
      }).then(function(bytes) {
        FS.writeFile(OrvaleDisk.StartFolder + '/' + name, new Uint8Array(bytes));
      });
    }));
  },

  // Whether this browser offers IndexedDB at all (some refuse even a look
  // when storage is turned off).
  storageOffered: function() {
    try {
      return typeof indexedDB !== 'undefined' && !!indexedDB;
    } catch (e) {
      return false;
    }
  },

  start: function() {
    var D = OrvaleDisk;
    var offered = D.storageOffered();
    FS.mkdir(D.Root);
    FS.mount(offered ? IDBFS : MEMFS, {}, D.Root);
    ENV['ORVALE_DRIVE_ROOT'] = D.Root;  // what the program's drive C: is
    // The help file is looked for along PATH when the user has wandered
    // off to another folder, as a DOS user kept the program's folder there.
    ENV['PATH'] = D.StartFolder;
    return (offered ? D.syncfs(true) : Promise.resolve(false)).then(function(stored) {
      D.persistent = stored;
      if (D.isFolder(D.StartFolder)) return;
      FS.mkdir(D.StartFolder);
      // The program need not wait while the samples are stored: its own
      // writes queue up behind them. Samples that cannot be fetched are
      // missing, as a file can be on any disk; the program says so itself.
      return D.fetchSamples().then(function() { D.persist(); }, function(error) {
        if (Module['onDiskFailed']) Module['onDiskFailed']('the samples could not be fetched (' + error + ')');
      });
    }).then(function() {
      FS.chdir(D.StartFolder);
    });
  },

  // The program's current folder as it names it: "C:\ORVALE".
  currentFolder: function() {
    var path = FS.cwd();
    if (path.indexOf(OrvaleDisk.Root) !== 0) return 'C:\\';
    return 'C:' + (path.slice(OrvaleDisk.Root.length) || '/').replace(/\//g, '\\').toUpperCase();
  },

  // Every file on drive C:, as {path, name: "C:\ORVALE\SAMPLE.TIL"}.
  files: function() {
    var out = [];
    var walk = function(folder) {
      FS.readdir(folder).sort().forEach(function(entry) {
        if (entry === '.' || entry === '..') return;
        var path = folder + '/' + entry;
        if (OrvaleDisk.isFolder(path)) walk(path);
        else if (OrvaleDisk.isFile(path)) out.push({path: path, name: 'C:' + path.slice(OrvaleDisk.Root.length).replace(/\//g, '\\')});
      });
    };
    walk(OrvaleDisk.Root);
    return out;
  },

  read: function(path) { return FS.readFile(path); },

  // Checks an upload before it is read: a message for the page when it is
  // refused, else null.
  refusal: function(name, size) {
    if (!OrvaleDisk.UploadPattern.test(name)) return name + ' was not uploaded: only tile sets (.TIL) and pictures (.PCX) can be.';
    if (size > OrvaleDisk.MaxUploadBytes) return name + ' was not uploaded: at ' + size + ' bytes it is too large to be a tile set or picture (over 1 MB).';
    return null;
  },

  // The name an upload would replace in the current folder (any case), or null.
  existing: function(name) {
    var folder = FS.cwd();
    var upper = name.toUpperCase();
    var found = FS.readdir(folder).filter(function(entry) {
      return entry.toUpperCase() === upper && OrvaleDisk.isFile(folder + '/' + entry);
    });
    return found.length ? found[0] : null;
  },

  // Puts an upload into the program's current folder; a promise of a
  // message for the page.
  upload: function(name, bytes) {
    var D = OrvaleDisk;
    var target = D.existing(name);
    var path = FS.cwd() + '/' + (target || name);
    var where = D.currentFolder();
    var previous = null;
    try {
      if (target) previous = FS.readFile(path);
      FS.writeFile(path, bytes);
    } catch (e) {
      return Promise.resolve(name + ' was not uploaded: ' + e);
    }
    return D.persist().then(function(stored) {
      if (stored) return name + ' uploaded to ' + where + (target && target !== name ? ' as ' + target : '') + '.';
      // What was there before comes back, even when the storage cannot
      // even be read to say what it held.
      try {
        if (previous) FS.writeFile(path, previous);
        else if (D.isFile(path)) FS.unlink(path);
      } catch (e) {}
      return name + ' was not uploaded: the browser\'s storage is full or unavailable. Nothing on the disk was changed.';
    });
  },
};

Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  addRunDependency('orvale-disk');
  OrvaleDisk.start().then(function() {
    if (Module['onDiskReady']) Module['onDiskReady'](OrvaleDisk.persistent);
    removeRunDependency('orvale-disk');
  }, function(error) {
    // The program starts all the same, on whatever the disk holds.
    if (Module['onDiskFailed']) Module['onDiskFailed'](String(error));
    removeRunDependency('orvale-disk');
  });
});
Module['persistFiles'] = OrvaleDisk.persist;
Module['orvaleDisk'] = OrvaleDisk;
