// A run appended to a report file the user picked. The browser writes to a
// copy of the file and puts the copy in the file's place on close, so a run
// that another program (orvandel-cli, the window) appends meanwhile would be
// lost with the old copy. So the file is looked at again just before the
// close: when its size or its time of last change is no longer what they
// were when the run began, the copy is dropped, the file keeps the other
// run, and the run is written again from its first cell onto the file's new
// end. A file that keeps changing is given up after a few tries, with
// nothing added to it.
//
// The page cannot take the lock orvandel-cli takes, but the tabs of one
// browser take turns through a Web Lock named after the file: a picked file
// has no identity that every tab can see, so two files of one name in
// different folders take turns too, which costs only a wait.

// How many times a run is written before a file that keeps changing is
// given up.
const mostTries = 3;

const lineFeed = 0x0a;
const carriageReturn = 0x0d;

// What orvandel-cli writes before its run onto a file whose last line was
// broken off (a run stopped hard): the end of that line, so that the run's
// "-----" begins a line of its own.
async function missingLineEnd(file) {
  if (file.size === 0) return "";
  const [last] = new Uint8Array(await file.slice(-1).arrayBuffer());
  return last === lineFeed ? "" : last === carriageReturn ? "\n" : "\r\n";
}

const unchanged = (before, now) => now.size === before.size && now.lastModified === before.lastModified;

export function appendingDestination(handle) {
  const lockName = `orvandel append ${handle.name}`;
  let tries = 0;
  return {
    name: handle.name,
    cancelledText: `Cancelled: ${handle.name} is as it was.`,
    whole: () => handle.getFile(),

    // The run's turn among the tabs of this browser; `waiting` is told
    // when another tab is appending to a file of this name.
    inTurn: (work, { signal, waiting }) => navigator.locks.request(lockName, { ifAvailable: true }, (lock) => {
      if (lock) return work();
      waiting(`Waiting for another tab to finish adding its run to ${handle.name}…`);
      return navigator.locks.request(lockName, { signal }, work);
    }),

    // The file's copy, to be written on after the file's last byte. Its
    // close puts the run into the file and is true, or, when the file has
    // changed since, drops the copy and is false.
    async open() {
      const before = await handle.getFile();
      const writable = await handle.createWritable({ keepExistingData: true });
      await writable.seek(before.size);
      const lineEnd = await missingLineEnd(before);
      if (lineEnd) await writable.write(lineEnd);
      tries += 1;
      return {
        write: (piece) => writable.write(piece),
        abort: () => writable.abort(),
        async close() {
          if (unchanged(before, await handle.getFile())) {
            await writable.close();
            return true;
          }
          await writable.abort();
          if (tries === mostTries)
            throw new Error(`Nothing was added to ${handle.name}: it was changed elsewhere while this run was being added to it, ${mostTries} times in a row.`);
          return false;
        },
      };
    },
  };
}
