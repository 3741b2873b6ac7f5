// The seed of a run: typed as a decimal number, or taken from the clock.
// The same seed and settings give the same sector, as with orvandel-cli's
// --seed.
const mostSeed = (1n << 64n) - 1n;

// The seed a text names, or null when it is no decimal number within
// 0..2^64-1 (no sign, no blanks, no exponent; leading zeros are fine).
function typedSeed(text) {
  if (!/^[0-9]+$/.test(text)) return null;
  const seed = BigInt(text);
  return seed <= mostSeed ? seed : null;
}

// Nanoseconds since the epoch: the clock's milliseconds, refined by the
// fraction of a millisecond that the page's own timer gives.
function clockSeed() {
  const fraction = performance.now() % 1;
  return BigInt.asUintN(64, BigInt(Date.now()) * 1000000n + BigInt(Math.round(fraction * 1e6)));
}

const seedRefusal = (text) => ({
  title: "Invalid Seed",
  message: `"${text}" is not a decimal number from 0 to ${mostSeed}.`,
});
