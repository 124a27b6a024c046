// The program's drive C: in the browser. The program works on a folder of
// Emscripten's in-memory file system; every file and folder of it is also
// a record of its own in IndexedDB, keyed by its path. All tabs of the page
// share those records, so each tab
//  - stores only the files it changed, and deletes only the files it
//    deleted itself;
//  - takes in what other tabs stored before the program looks at the disk
//    (refresh: the DOS layer asks before every open, listing and search);
//  - stores under a Web Lock, one tab at a time. A file another tab stored
//    since this one read it gets only the bytes this tab changed written
//    over it, as two programs writing parts of one file on a shared disk
//    leave it: one tab's tile 3 and another's tile 4 both stay.
// Built into orvale.js ahead of the program (--pre-js), so it sees the file
// system directly; the page (page.js) uses it through Module.orvaleDisk.

var OrvaleDisk = {
  Root: '/C',
  // The program starts here with SAMPLE.TIL, as scripts/run.sh starts it.
  StartFolder: '/C/ORVALE',
  SampleFiles: ['SAMPLE.TIL', 'SAMPLE.PCX', 'orvale.hlp'],
  // Larger files cannot be tile sets (33,600 bytes) or pictures the
  // program reads (65,520 bytes): the page refuses them.
  MaxUploadBytes: 1024 * 1024,
  UploadKinds: [{pattern: /\.til$/i, picture: 0}, {pattern: /\.pcx$/i, picture: 1}],
  // Where the records are, and their shape ({timestamp: Date, mode,
  // contents}, a folder without contents): as the page has always kept
  // them, so a visitor's files are found where they were left.
  DatabaseName: '/C',
  DatabaseVersion: 21,
  StoreName: 'FILE_DATA',
  StampIndex: 'timestamp',
  LockName: 'orvale-drive-c',
  // A tab that holds the lock longer than this (it never does) is not
  // waited for: the write fails as a full disk would, and can be retried.
  LockWaitMilliseconds: 10000,

  persistent: false,  // the records were read at start
  db: null,
  queue: Promise.resolve(),
  // What this tab knows the storage to hold, by path: {stamp (the record's
  // time in milliseconds), mode, bytes (null for a folder)}.
  stored: new Map(),

  // Runs one piece of disk work after the other: the program's and the
  // page's never overlap within a tab.
  serially: function(work) {
    var result = OrvaleDisk.queue.then(work);
    OrvaleDisk.queue = result.then(function() {}, function() {});
    return result;
  },

  isFile: function(path) {
    try { return FS.isFile(FS.stat(path).mode); } catch (e) { return false; }
  },

  isFolder: function(path) {
    try { return FS.isDir(FS.stat(path).mode); } catch (e) { return false; }
  },

  onDrive: function(path) {
    return typeof path === 'string' && path.indexOf(OrvaleDisk.Root + '/') === 0;
  },

  stampOf: function(record) { return +record.timestamp; },

  sameBytes: function(a, b) {
    if (a.length !== b.length) return false;
    for (var i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
    return true;
  },

  // --- the disk in memory -------------------------------------------------

  // Every file and folder below the root: path -> {mode, bytes (a view of
  // the file's memory, null for a folder)}.
  localEntries: function() {
    var out = new Map();
    var walk = function(folder) {
      FS.readdir(folder).forEach(function(name) {
        if (name === '.' || name === '..') return;
        var path = folder + '/' + name;
        var node = FS.lookupPath(path).node;
        if (FS.isDir(node.mode)) {
          out.set(path, {mode: node.mode, bytes: null});
          walk(path);
        } else if (FS.isFile(node.mode)) {
          out.set(path, {mode: node.mode, bytes: MEMFS.getFileDataAsTypedArray(node)});
        }
      });
    };
    walk(OrvaleDisk.Root);
    return out;
  },

  // Makes the disk hold an entry as the storage has it.
  putLocal: function(path, entry) {
    if (entry.bytes === null) {
      if (!OrvaleDisk.isFolder(path)) FS.mkdirTree(path, entry.mode & 4095);
      return;
    }
    var folder = path.slice(0, path.lastIndexOf('/'));
    if (!OrvaleDisk.isFolder(folder)) FS.mkdirTree(folder);
    FS.writeFile(path, entry.bytes);
    FS.chmod(path, entry.mode);
  },

  removeLocal: function(path) {
    try {
      if (OrvaleDisk.isFolder(path)) FS.rmdir(path);  // only when empty
      else FS.unlink(path);
    } catch (e) {}
  },

  // Whether the disk's entry differs from what this tab knows is stored.
  differs: function(local, known) {
    if (!local || !known) return local !== known;
    if ((local.bytes === null) !== (known.bytes === null)) return true;
    return local.bytes !== null && (local.mode !== known.mode || !OrvaleDisk.sameBytes(local.bytes, known.bytes));
  },

  knownOf: function(record) {
    var bytes = record.contents ? new Uint8Array(record.contents) : null;
    return {stamp: OrvaleDisk.stampOf(record), mode: record.mode, bytes: bytes};
  },

  // --- IndexedDB ----------------------------------------------------------

  openDatabase: function() {
    var D = OrvaleDisk;
    return new Promise(function(resolve, reject) {
      var request = indexedDB.open(D.DatabaseName, D.DatabaseVersion);
      request.onupgradeneeded = function() {
        var db = request.result;
        var store = db.objectStoreNames.contains(D.StoreName) ? request.transaction.objectStore(D.StoreName)
                                                                 : db.createObjectStore(D.StoreName);
        if (!store.indexNames.contains(D.StampIndex)) store.createIndex(D.StampIndex, D.StampIndex, {unique: false});
      };
      request.onsuccess = function() {
        var db = request.result;
        // A newer page that needs another layout takes over the database.
        db.onversionchange = function() { db.close(); };
        resolve(db);
      };
      request.onerror = function(e) {
        e.preventDefault();
        reject(request.error);
      };
      request.onblocked = function() { reject(new Error('the storage is in use by an older page')); };
    });
  },

  // Runs `work(store, transaction)` in one transaction; a promise of its
  // completion (rejected when it fails or is aborted).
  transaction: function(mode, work) {
    var D = OrvaleDisk;
    return new Promise(function(resolve, reject) {
      var tx = D.db.transaction(D.StoreName, mode);
      tx.oncomplete = function() { resolve(); };
      tx.onabort = tx.onerror = function() { reject(tx.error || new Error('the storage refused')); };
      try {
        work(tx.objectStore(D.StoreName), tx);
      } catch (e) {
        tx.abort();
      }
    });
  },

  // Every record of drive C:, as [path, record], folders before the files
  // in them.
  readAll: function() {
    var D = OrvaleDisk;
    var records = [];
    return D.transaction('readonly', function(store) {
      store.openCursor().onsuccess = function(e) {
        var cursor = e.target.result;
        if (!cursor) return;
        if (D.onDrive(cursor.key)) records.push([cursor.key, cursor.value]);
        cursor.continue();
      };
    }).then(function() {
      return records.sort(function(a, b) { return a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0; });
    });
  },

  // Opens the storage and reads it as soon as this script runs, and on a
  // first visit fetches the samples: the program's code is compiled
  // meanwhile. A promise of {records (null when the browser keeps no
  // files), samples (a promise, on a first visit)}.
  reading: null,
  startReading: function() {
    var D = OrvaleDisk;
    var read = D.storageOffered() ? D.openDatabase().then(function(db) {
      D.db = db;
      return D.readAll();
    }).catch(function() { return null; }) : Promise.resolve(null);
    return read.then(function(records) {
      var visited = (records || []).some(function(r) { return r[0] === D.StartFolder; });
      var samples = visited ? null : D.fetchSamples();
      if (samples) samples.catch(function() {});  // reported when the disk is filled
      return {records: records, samples: samples};
    });
  },

  // Takes in what other tabs stored or deleted since this tab last looked:
  // only the stamps are read, and the records whose stamp changed. An
  // entry this tab has changed and not yet stored keeps its changes (they
  // are written over the other tab's at the next store).
  refresh: function() {
    var D = OrvaleDisk;
    if (!D.persistent) return Promise.resolve(0);
    return D.serially(function() {
      var changed = new Map(), present = new Set();
      return D.transaction('readonly', function(store) {
        store.index(D.StampIndex).openKeyCursor().onsuccess = function(e) {
          var cursor = e.target.result;
          if (!cursor) return;
          var path = cursor.primaryKey;
          present.add(path);
          var known = D.stored.get(path);
          if (D.onDrive(path) && (!known || known.stamp !== +cursor.key)) {
            store.get(path).onsuccess = function(g) {
              if (g.target.result) changed.set(path, g.target.result);
            };
          }
          cursor.continue();
        };
      }).then(function() {
        var local = D.localEntries();
        var untouched = function(path) { return !D.differs(local.get(path), D.stored.get(path)); };
        Array.from(changed.keys()).sort().forEach(function(path) {
          if (!untouched(path)) return;
          var known = D.knownOf(changed.get(path));
          D.putLocal(path, known);
          D.stored.set(path, known);
        });
        // Deleted by another tab: files first, then their emptied folders.
        Array.from(D.stored.keys()).sort().reverse().forEach(function(path) {
          if (present.has(path)) return;
          if (untouched(path)) D.removeLocal(path);
          D.stored.delete(path);
        });
        return 0;
      }, function() {
        return 0;  // storage that cannot be read now: the disk stays as it is
      });
    });
  },

  // This tab's changes to a file (where `local` differs from `base`) made
  // to the bytes `current` another tab stored meanwhile. The length is this
  // tab's when it changed it, else the other tab's.
  merged: function(base, local, current) {
    var length = local.length !== base.length ? local.length : current.length;
    var out = new Uint8Array(length);
    out.set(current.subarray(0, Math.min(current.length, length)));
    for (var i = 0; i < Math.min(local.length, length); i++) {
      if (i >= base.length || local[i] !== base[i] || i >= current.length) out[i] = local[i];
    }
    return out;
  },

  // Holds the lock every tab stores under while `work` runs.
  locked: function(work) {
    var D = OrvaleDisk;
    if (!navigator.locks) return work();  // a page not served securely: storing is still one transaction
    var giveUp = new AbortController();
    var timer = setTimeout(function() { giveUp.abort(); }, D.LockWaitMilliseconds);
    return navigator.locks.request(D.LockName, {signal: giveUp.signal}, function() {
      clearTimeout(timer);
      return work();
    });
  },

  // Stores every change this tab made; true when the storage took it. When
  // it did not (full, gone, or another tab never let go), the disk is put
  // back to what the storage holds, so what the program reads back is what
  // a reload would find, and no file that was stored before is lost.
  persist: function() {
    var D = OrvaleDisk;
    if (!D.persistent) return Promise.resolve(true);
    return D.serially(function() {
      var local = D.localEntries();
      var changes = [];
      local.forEach(function(entry, path) {
        if (D.differs(entry, D.stored.get(path))) changes.push(path);
      });
      D.stored.forEach(function(known, path) {
        if (!local.has(path)) changes.push(path);
      });
      if (!changes.length) return true;
      return D.locked(function() { return D.store(changes, local); }).catch(function() {
        changes.forEach(function(path) {
          var known = D.stored.get(path);
          if (known) D.putLocal(path, known);
          else D.removeLocal(path);
        });
        return false;
      });
    });
  },

  store: function(changes, local) {
    var D = OrvaleDisk;
    var after = new Map();  // path -> what the storage holds once this completes (null: nothing)
    return D.transaction('readwrite', function(store) {
      changes.forEach(function(path) {
        var entry = local.get(path);
        if (!entry) {
          store.delete(path);
          after.set(path, null);
          return;
        }
        store.get(path).onsuccess = function(e) {
          var current = e.target.result;
          var base = D.stored.get(path);
          var bytes = entry.bytes && entry.bytes.slice();
          if (bytes && current && current.contents && base && base.bytes && D.stampOf(current) !== base.stamp)
            bytes = D.merged(base.bytes, bytes, new Uint8Array(current.contents));
          var stamp = Math.max(Date.now(), current ? D.stampOf(current) + 1 : 0, base ? base.stamp + 1 : 0);
          var record = {timestamp: new Date(stamp), mode: entry.mode};
          if (bytes) record.contents = bytes;
          try {
            store.put(record, path);
          } catch (error) {
            e.target.transaction.abort();
            return;
          }
          after.set(path, {stamp: stamp, mode: entry.mode, bytes: bytes});
        };
      });
    }).then(function() {
      after.forEach(function(known, path) {
        if (!known) {
          D.stored.delete(path);
          return;
        }
        // Merged bytes are what the disk shows from now on.
        if (known.bytes && !D.sameBytes(known.bytes, local.get(path).bytes)) D.putLocal(path, known);
        D.stored.set(path, known);
      });
      return true;
    });
  },

  // A promise of the samples' bytes, by name.
  fetchSamples: function() {
    return Promise.all(OrvaleDisk.SampleFiles.map(function(name) {
      return fetch(name).then(function(response) {
        if (!response.ok) throw new Error(name + ': ' + response.status);
        return response.arrayBuffer();
      }).then(function(bytes) { return [name, new Uint8Array(bytes)]; });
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

  // Fills the disk from the records (into what this tab knows, too), or
  // with the samples on a first visit.
  start: function() {
    var D = OrvaleDisk;
    FS.mkdir(D.Root);
    ENV['ORVALE_DRIVE_ROOT'] = D.Root;  // what the program's drive C: is
    // The help file is looked for along PATH when the user has wandered
    // off to another folder, as a DOS user kept the program's folder there.
    ENV['PATH'] = D.StartFolder;
    return D.reading.then(function(read) {
      D.persistent = read.records !== null;
      // The program pauses for these services; a page whose browser keeps
      // no files offers none, so nothing pauses for an answer known already.
      if (D.persistent) {
        Module['persistFiles'] = D.persist;
        Module['refreshFiles'] = D.refresh;
      }
      (read.records || []).forEach(function(r) {
        var known = D.knownOf(r[1]);
        D.putLocal(r[0], known);
        D.stored.set(r[0], known);
      });
      if (D.isFolder(D.StartFolder)) return;
      FS.mkdir(D.StartFolder);
      // The program need not wait while the samples are stored: its own
      // writes queue up behind them. Samples that cannot be fetched are
      // missing, as a file can be on any disk; the program says so itself.
      return (read.samples || D.fetchSamples()).then(function(samples) {
        samples.forEach(function(sample) { FS.writeFile(D.StartFolder + '/' + sample[0], sample[1]); });
        D.persist();
      }, function(error) {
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
    OrvaleDisk.localEntries().forEach(function(entry, path) {
      if (entry.bytes !== null) out.push({path: path, name: 'C:' + path.slice(OrvaleDisk.Root.length).replace(/\//g, '\\')});
    });
    return out.sort(function(a, b) { return a.path < b.path ? -1 : 1; });
  },

  read: function(path) { return FS.readFile(path); },

  // --- uploads ------------------------------------------------------------

  // The program's answer in the text it returned.
  answer: function(pointer) { return UTF8ToString(pointer); },

  // Checks an upload before it is read: a message for the page when it is
  // refused, else null.
  refusal: function(name, size) {
    var D = OrvaleDisk;
    if (!D.kindOf(name)) return name + ' was not uploaded: only tile sets (.TIL) and pictures (.PCX) can be.';
    if (size > D.MaxUploadBytes) return name + ' was not uploaded: at ' + size + ' bytes it is too large to be a tile set or picture (over 1 MB).';
    return null;
  },

  kindOf: function(name) {
    return OrvaleDisk.UploadKinds.filter(function(k) { return k.pattern.test(name); })[0] || null;
  },

  // Checks an upload's bytes by the program's own rules (the ones tilset
  // and the import follow): a message for the page when it is refused.
  contentRefusal: function(name, bytes) {
    var head = Module['_orvale_page_head']();
    var room = Module['_orvale_page_head_size']();
    HEAPU8.set(bytes.subarray(0, room), head);
    var problem = OrvaleDisk.answer(Module['_orvale_upload_problem'](OrvaleDisk.kindOf(name).picture, bytes.length));
    return problem ? name + ' was not uploaded: it ' + problem + '.' : null;
  },

  // The name the program lists an entry of a host folder under.
  listedName: function(folder, name) {
    stringToUTF8(folder, Module['_orvale_page_first_name'](), 1024);
    stringToUTF8(name, Module['_orvale_page_second_name'](), 1024);
    return OrvaleDisk.answer(Module['_orvale_listed_name']());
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
  // message for the page, which names the file as the program lists it.
  upload: function(name, bytes) {
    var D = OrvaleDisk;
    var refused = D.contentRefusal(name, bytes);
    if (refused) return Promise.resolve(refused);
    var folder = FS.cwd();
    var target = D.existing(name) || name;
    var where = D.currentFolder();
    try {
      FS.writeFile(folder + '/' + target, bytes);
    } catch (e) {
      return Promise.resolve(name + ' was not uploaded: ' + e);
    }
    return D.persist().then(function(stored) {
      // When the storage refused, the disk was put back as it was.
      if (!stored) return name + ' was not uploaded: the browser\'s storage is full or unavailable. Nothing on the disk was changed.';
      var listed = D.listedName(folder, target);
      return name + ' uploaded to ' + where + (listed && listed !== name ? ' as ' + listed : '') + '.';
    });
  },
};

OrvaleDisk.reading = OrvaleDisk.startReading();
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
Module['orvaleDisk'] = OrvaleDisk;
