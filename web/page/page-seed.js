// The seed of a run when none is typed: nanoseconds since the epoch, the
// clock's milliseconds refined by the fraction of a millisecond that the
// page's own timer gives. A typed seed is read by the generator, by
// orvandel-cli's rule.
export function clockSeed() {
  const fraction = performance.now() % 1;
  return BigInt.asUintN(64, BigInt(Date.now()) * 1000000n + BigInt(Math.round(fraction * 1e6)));
}
